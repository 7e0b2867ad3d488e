#include "plataforma/formas/interno/Vista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "plataforma/Cadenas.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"

namespace plataforma::formas::interno {
namespace {

// The runtime's key code of a Qt key; 0 for keys it has no code for.
int16_t CodigoTecla(int tecla) {
  if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return static_cast<int16_t>(tecla);
  if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return static_cast<int16_t>(tecla);
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) {
    return static_cast<int16_t>(112 + (tecla - Qt::Key_F1));
  }
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
  }
  return 0;
}

int16_t Mayusculas(Qt::KeyboardModifiers m) {
  int16_t s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

int16_t Boton(Qt::MouseButtons b) {
  int16_t r = 0;
  if (b & Qt::LeftButton) r |= 1;
  if (b & Qt::RightButton) r |= 2;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}

class Vigia : public QObject {
 public:
  Vigia(QObject* padre, Control& control) : QObject(padre), control_(control) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::FocusIn:
        if (control_.Parent().ActiveControl() != &control_) control_.Parent().MoverFoco(&control_);
        return false;
      case QEvent::KeyPress:
        return Tecla(static_cast<QKeyEvent*>(evento));
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QPoint p = static_cast<QWidget*>(objeto)->mapTo(control_.vista().widget, m->pos());
        control_.MoverRaton(ATwips(p.x()), ATwips(p.y()), Boton(m->buttons()),
                            Mayusculas(m->modifiers()));
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return Raton(static_cast<QMouseEvent*>(evento));
      default:
        return false;
    }
  }

 private:
  bool Tecla(QKeyEvent* e) {
    // A key for a user control's child goes to the user control first, on
    // the window's form, which passes it on.
    Control* destino = &control_;
    while (destino->Parent().Anfitrion() != nullptr) destino = destino->Parent().Anfitrion();
    const int16_t codigo = CodigoTecla(e->key());
    const std::string texto = Texto(e->text());
    const bool caracter = !texto.empty() && static_cast<unsigned char>(texto[0]) >= 32 &&
                          texto != "\x7f";
    if (caracter && codigo != 32) {
      Form& form = destino->Parent();
      if (codigo == 0 || form.ProcesarTecla(destino, codigo, Mayusculas(e->modifiers()))) {
        form.ProcesarCaracter(form.ActiveControl(), static_cast<int16_t>(Asc(texto)));
      }
      return true;
    }
    if (codigo == 0) return false;
    destino->PulsarTecla(codigo, Mayusculas(e->modifiers()));
    return true;
  }

  bool Raton(QMouseEvent* e) {
    if (!control_.vista().clicPropio || e->button() != Qt::LeftButton) {
      if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::RightButton) {
        control_.ClicDerecho();
      }
      return false;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      if (control_.vista().widget && control_.vista().widget->rect().contains(e->pos())) {
        control_.Clic();
      }
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      control_.DobleClic();
    }
    return true;
  }

  Control& control_;
};

}  // namespace

QColor ColorQt(int32_t colorVB) {
  const uint32_t c = static_cast<uint32_t>(colorVB);
  if (c & 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (c & 0xFF) {
      case 0x05: return p.color(QPalette::Base);
      case 0x08: return p.color(QPalette::Text);
      case 0x0D: return p.color(QPalette::Highlight);
      case 0x0E: return p.color(QPalette::HighlightedText);
      case 0x12: return p.color(QPalette::ButtonText);
      default: return p.color(QPalette::Button);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

int32_t ColorVB(const QColor& color) {
  return static_cast<int32_t>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QString QTexto(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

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
