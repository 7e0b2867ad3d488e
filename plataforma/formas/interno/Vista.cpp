#include "plataforma/formas/interno/Vista.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>

#include "plataforma/Cadenas.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/interno/Teclas.h"

namespace plataforma::formas::interno {
namespace {

int16_t Boton(Qt::MouseButtons b) {
  int16_t r = 0;
  if (b & Qt::LeftButton) r |= vbLeftButton;
  if (b & Qt::RightButton) r |= vbRightButton;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}

// The control whose form sees a key first: a user control's child passes
// its keys to the user control, on the window's form.
Control& Exterior(Control& control) {
  Control* c = &control;
  while (c->Parent().Anfitrion() != nullptr) c = c->Parent().Anfitrion();
  return *c;
}

// A key that makes a character of its own: no Ctrl or Alt held, or both
// (AltGr as some keyboards send it: "@", "#", "€").
bool EsCaracter(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m =
      e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (m != Qt::NoModifier && m != (Qt::ControlModifier | Qt::AltModifier)) return false;
  const QString t = e->text();
  return !t.isEmpty() && t[0] >= u' ' && t[0] != QChar(0x7f);
}

// The letter of a key for access keys ("a" for Alt+A).
std::string LetraDeTecla(int16_t codigo) {
  if (codigo >= 'A' && codigo <= 'Z') return std::string(1, static_cast<char>(codigo - 'A' + 'a'));
  if (codigo >= '0' && codigo <= '9') return std::string(1, static_cast<char>(codigo));
  return {};
}

// The characters of a typed key, one KeyPress each; those Windows-1252
// cannot hold are refused as typed.
void TeclearTexto(Form& form, const QString& texto) {
  for (char32_t punto : texto.toUcs4()) {
    const int16_t ascii = CodigoAnsi(punto);
    if (ascii >= 0) form.ProcesarCaracter(form.ActiveControl(), ascii);
  }
}

// Sends a key of the runtime's code to `w` in place of the one pressed.
void EnviarTecla(QWidget* w, int16_t codigo, Qt::KeyboardModifiers m) {
  QKeyEvent e(QEvent::KeyPress, TeclaQt(codigo), m);
  QCoreApplication::sendEvent(w, &e);
}

// The text editor a widget of a control is, or stands in (the page of a
// multi-line box).
QWidget* Editor(QObject* objeto) {
  for (QObject* o = objeto; o != nullptr; o = o->parent()) {
    if (qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)) {
      return static_cast<QWidget*>(o);
    }
    if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
  }
  return nullptr;
}

// The paste of an editor's own menu: named so by newer Qt, known by its
// shortcut shown after a tab by older.
bool EsPegar(const QAction& a) {
  if (a.objectName() == QLatin1String("edit-paste")) return true;
  const QString atajo = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  return !atajo.isEmpty() && a.text().endsWith(u'\t' + atajo);
}

class Vigia : public QObject {
 public:
  Vigia(QObject* padre, Control& control) : QObject(padre), control_(control) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (reenviando_) return false;
    switch (evento->type()) {
      case QEvent::FocusIn:
        if (control_.Parent().ActiveControl() != &control_) control_.Parent().MoverFoco(&control_);
        return false;
      case QEvent::KeyPress:
        return Tecla(static_cast<QWidget*>(objeto), static_cast<QKeyEvent*>(evento));
      case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(evento);
        const int16_t codigo = CodigoTecla(e->key());
        if (codigo != 0 && !e->isAutoRepeat()) {
          Control& destino = Exterior(control_);
          destino.Parent().ProcesarTeclaSoltada(&destino, codigo, Mayusculas(e->modifiers()));
        }
        return false;
      }
      case QEvent::InputMethod:
        return MetodoDeEntrada(static_cast<QWidget*>(objeto),
                               static_cast<QInputMethodEvent*>(evento));
      case QEvent::Drop:
        return Soltar(objeto, static_cast<QDropEvent*>(evento));
      case QEvent::ContextMenu:
        return MenuContextual(objeto, static_cast<QContextMenuEvent*>(evento));
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QPoint p = Punto(objeto, m);
        control_.MoverRaton(ATwips(p.x()), ATwips(p.y()), Boton(m->buttons()),
                            Mayusculas(m->modifiers()));
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return Raton(objeto, static_cast<QMouseEvent*>(evento));
      default:
        return false;
    }
  }

 private:
  // A key goes through KeyDown and KeyPress first; Qt's editor acts on it
  // only when they let it, and typed characters enter by the runtime's
  // path, so that MaxLength and the key filters apply.
  bool Tecla(QWidget* w, QKeyEvent* e) {
    Control& destino = Exterior(control_);
    Form& form = destino.Parent();
    const int16_t shift = Mayusculas(e->modifiers());
    int16_t codigo = CodigoTecla(e->key());
    const int16_t pulsado = codigo;
    if (e->matches(QKeySequence::Paste)) {
      if (codigo != 0 && form.ProcesarTecla(&destino, codigo, shift) == DestinoTecla::Usada) {
        return true;
      }
      IntroducirTexto(control_, QGuiApplication::clipboard()->text());
      return true;
    }
    if (EsCaracter(e)) {
      if (codigo != 0 && form.ProcesarTecla(&destino, codigo, shift) == DestinoTecla::Usada) {
        return true;
      }
      // In a window without text boxes a letter alone is an access key.
      if (!form.EntraTexto() && e->text().size() == 1 &&
          form.PulsarAcceso(Texto(e->text().toLower()))) {
        return true;
      }
      TeclearTexto(form, e->text());
      return true;
    }
    if (codigo == 0) return false;
    const bool alt = (shift & vbAltMask) != 0 && (shift & vbCtrlMask) == 0;
    const DestinoTecla d = form.ProcesarTecla(&destino, codigo, shift);
    if (d == DestinoTecla::Usada) return true;
    if (alt && !LetraDeTecla(pulsado).empty()) {
      form.PulsarAcceso(LetraDeTecla(pulsado));
      return true;
    }
    const bool solo = (shift & (vbCtrlMask | vbAltMask)) == 0;
    if (pulsado == vbKeyReturn || pulsado == vbKeyEscape || (pulsado == vbKeyBack && solo)) {
      if (solo) form.ProcesarCaracter(form.ActiveControl(), pulsado);
      return true;
    }
    if (d == DestinoTecla::Control) return true;
    if (codigo == pulsado) return false;
    Reenviar([&] { EnviarTecla(w, codigo, e->modifiers()); });
    return true;
  }

  // An input method's composed text enters as typed; what it is still
  // composing stays Qt's.
  bool MetodoDeEntrada(QWidget* w, QInputMethodEvent* e) {
    if (e->commitString().isEmpty()) return false;
    QInputMethodEvent resto(e->preeditString(), e->attributes());
    Reenviar([&] { QCoreApplication::sendEvent(w, &resto); });
    IntroducirTexto(control_, e->commitString());
    e->accept();
    return true;
  }

  bool Soltar(QObject* objeto, QDropEvent* e) {
    QWidget* editor = Editor(objeto);
    if (editor == nullptr || !e->mimeData()->hasText()) return false;
    const QPoint p = static_cast<QWidget*>(objeto)->mapTo(editor, e->position().toPoint());
    if (auto* l = qobject_cast<QLineEdit*>(editor)) {
      l->setCursorPosition(l->cursorPositionAt(p));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(editor)) {
      t->setTextCursor(t->cursorForPosition(t->viewport()->mapFrom(editor, p)));
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    IntroducirTexto(control_, e->mimeData()->text());
    return true;
  }

  // The editor's own menu, with its paste going the runtime's way.
  bool MenuContextual(QObject* objeto, QContextMenuEvent* e) {
    QMenu* menu = nullptr;
    if (auto* l = qobject_cast<QLineEdit*>(Editor(objeto))) menu = l->createStandardContextMenu();
    if (auto* t = qobject_cast<QPlainTextEdit*>(Editor(objeto))) {
      menu = t->createStandardContextMenu();
    }
    if (menu == nullptr) return false;
    for (QAction* a : menu->actions()) {
      if (!EsPegar(*a)) continue;
      QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
      QPointer<QObject> vivo(this);
      QObject::connect(a, &QAction::triggered, this, [this, vivo] {
        if (vivo) IntroducirTexto(control_, QGuiApplication::clipboard()->text());
      });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
  }

  // Sends an event that this watcher lets through to Qt; the watcher goes
  // with its widget when a handler unloads the window meanwhile.
  template <class F>
  void Reenviar(F enviar) {
    QPointer<Vigia> vivo(this);
    reenviando_ = true;
    enviar();
    if (vivo) reenviando_ = false;
  }

  QPoint Punto(QObject* objeto, QMouseEvent* m) const {
    QWidget* w = control_.vista().widget;
    return w ? static_cast<QWidget*>(objeto)->mapTo(w, m->position().toPoint())
             : m->position().toPoint();
  }

  bool Raton(QObject* objeto, QMouseEvent* e) {
    const int16_t boton = Boton(e->button());
    const int16_t shift = Mayusculas(e->modifiers());
    const QPoint p = Punto(objeto, e);
    const float x = static_cast<float>(ATwips(p.x()));
    const float y = static_cast<float>(ATwips(p.y()));
    QPointer<QWidget> w = control_.vista().widget;
    if (e->type() == QEvent::MouseButtonPress) control_.BajarRaton(boton, shift, x, y);
    if (e->type() == QEvent::MouseButtonRelease) control_.SubirRaton(boton, shift, x, y);
    if (!w) return true;
    // The selection's paste of the X window system: the same path as any paste.
    if (e->button() == Qt::MiddleButton && Editor(objeto) != nullptr) {
      if (e->type() == QEvent::MouseButtonRelease &&
          QGuiApplication::clipboard()->supportsSelection()) {
        IntroducirTexto(control_, QGuiApplication::clipboard()->text(QClipboard::Selection));
      }
      return true;
    }
    if (!control_.vista().clicPropio || e->button() != Qt::LeftButton) return false;
    if (e->type() == QEvent::MouseButtonRelease) {
      if (w->rect().contains(p)) control_.Clic();
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      control_.DobleClic();
    }
    return true;
  }

  Control& control_;
  bool reenviando_ = false;
};

}  // namespace

void IntroducirTexto(Control& control, const QString& texto) {
  Control& destino = Exterior(control);
  Form& form = destino.Parent();
  if (form.ActiveControl() != &destino && !form.MoverFoco(&destino)) return;
  if (control.Parent().ActiveControl() != &control && !control.Parent().MoverFoco(&control)) {
    return;
  }
  QString t = texto;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  const bool saltos = control.TomaSaltos();
  for (char32_t punto : t.toUcs4()) {
    // The text stops where the focus leaves the box (a handler moved it).
    if (form.ActiveControl() != &destino || control.Parent().ActiveControl() != &control) return;
    int16_t ascii = punto == u'\n' ? (saltos ? vbKeyReturn : -1) : CodigoAnsi(punto);
    if (punto != u'\n' && punto < 32) ascii = -1;
    if (ascii >= 0) form.ProcesarCaracter(form.ActiveControl(), ascii);
  }
}

bool TeclaDeVentana(Form& form, QKeyEvent* e) {
  const int16_t shift = Mayusculas(e->modifiers());
  int16_t codigo = CodigoTecla(e->key());
  if (EsCaracter(e)) {
    if (codigo != 0 && form.ProcesarTecla(nullptr, codigo, shift) == DestinoTecla::Usada) {
      return true;
    }
    if (e->text().size() == 1 && form.PulsarAcceso(Texto(e->text().toLower()))) return true;
    TeclearTexto(form, e->text());
    return true;
  }
  if (codigo == 0) return false;
  const int16_t pulsado = codigo;
  if (form.ProcesarTecla(nullptr, codigo, shift) == DestinoTecla::Usada) return true;
  if ((shift & vbAltMask) && !LetraDeTecla(pulsado).empty()) {
    form.PulsarAcceso(LetraDeTecla(pulsado));
  } else if (pulsado == vbKeyReturn || pulsado == vbKeyEscape || pulsado == vbKeyBack) {
    form.ProcesarCaracter(nullptr, pulsado);
  }
  return true;
}

QColor ColorQt(int32_t colorVB) {
  const uint32_t c = static_cast<uint32_t>(colorVB);
  if (c & 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (c & 0xFF) {
      case 0x05:
        return p.color(QPalette::Base);
      case 0x08:
        return p.color(QPalette::Text);
      case 0x0D:
        return p.color(QPalette::Highlight);
      case 0x0E:
        return p.color(QPalette::HighlightedText);
      case 0x12:
        return p.color(QPalette::ButtonText);
      default:
        return p.color(QPalette::Button);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

int32_t ColorVB(const QColor& color) {
  return static_cast<int32_t>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QString QTexto(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Texto(const QString& texto) { return texto.toUtf8().toStdString(); }

QString SinAcceso(const std::string& caption) {
  const QString t = QTexto(caption);
  QString r;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == u'&') {
      if (i + 1 < t.size() && t[i + 1] == u'&') {
        r += u'&';
        ++i;
      }
      continue;
    }
    r += t[i];
  }
  return r;
}

void Vigilar(QWidget* widget, Control& control) {
  auto* vigia = new Vigia(widget, control);
  widget->installEventFilter(vigia);
  for (QWidget* hijo : widget->findChildren<QWidget*>()) hijo->installEventFilter(vigia);
  widget->setMouseTracking(true);
}

}  // namespace plataforma::formas::interno
