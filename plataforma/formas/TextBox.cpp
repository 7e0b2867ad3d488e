#include "plataforma/formas/TextBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// Pixels between a multi-line box's edge and its text.
constexpr int kMargenConBorde = 4;
constexpr int kMargenSinBorde = 1;

interno::Vista* NuevaVista(bool multiLinea) {
  if (multiLinea) return new interno::Vista(new QPlainTextEdit());
  return new interno::Vista(new QLineEdit());
}

// How far a one-line box lower than its font's line (13 pixels, the
// procedure screens' boxes) moves the line up: over the room the font keeps
// above its capitals, so that both the capitals and the descenders show.
int Subida(const QLineEdit& l) {
  const QFontMetrics m(l.font());
  const int marco = l.hasFrame() ? l.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &l) : 0;
  const int falta = m.height() - (l.height() - 2 * marco);
  return falta > 0 ? -std::min(falta, m.ascent() - m.capHeight()) : 0;
}

}  // namespace

TextBox::TextBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::unique_ptr<interno::Vista>(NuevaVista(false))) {
  CrearVista();
}

void TextBox::CrearVista() {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // Edits the runtime did not make (paste, input methods) become the text.
    QObject::connect(l, &QLineEdit::textEdited, l, [this](const QString& t) {
      if (!mostrando_) Text(interno::Texto(t));
    });
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [this, p] {
      if (!mostrando_) Text(interno::Texto(p->toPlainText()));
    });
  }
  Mostrar();
}

void TextBox::Mostrar() {
  QWidget* w = vista().widget;
  if (w == nullptr) return;
  mostrando_ = true;
  const Qt::Alignment a =
      alineacion_ == 1 ? Qt::AlignRight : alineacion_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    if (interno::Texto(l->text()) != texto_) l->setText(interno::QTexto(texto_));
    l->setAlignment(a | Qt::AlignVCenter);
    l->setReadOnly(bloqueado_);
    l->setFrame(borde_ != 0);
    l->setTextMargins(0, Subida(*l), 0, 0);
    l->setSelection(selInicio_, selLargo_);
    if (selLargo_ == 0) l->setCursorPosition(selInicio_);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    if (interno::Texto(p->toPlainText()) != texto_) p->setPlainText(interno::QTexto(texto_));
    p->setReadOnly(bloqueado_);
    // Without a border the text starts at the box's edge, so that a box one
    // line high shows its whole line.
    p->setFrameShape(borde_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    p->document()->setDocumentMargin(borde_ != 0 ? kMargenConBorde : kMargenSinBorde);
    p->setVerticalScrollBarPolicy((barras_ & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    p->setHorizontalScrollBarPolicy((barras_ & 1) ? Qt::ScrollBarAlwaysOn
                                                  : Qt::ScrollBarAlwaysOff);
    p->setLineWrapMode((barras_ & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // The plain text layout aligns every line by the document's text option.
    QTextOption opcion = p->document()->defaultTextOption();
    if (opcion.alignment() != a) {
      opcion.setAlignment(a);
      p->document()->setDefaultTextOption(opcion);
    }
  }
  mostrando_ = false;
}

void TextBox::Text(const std::string& texto) {
  const bool cambia = texto != texto_;
  texto_ = texto;
  const int32_t n = Len(texto_);
  selInicio_ = std::min(selInicio_, n);
  selLargo_ = std::min(selLargo_, n - selInicio_);
  Mostrar();
  if (cambia) eventos().Change(IndiceEvento());
}

void TextBox::MaxLength(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  maximo_ = n;
}

void TextBox::SelStart(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  selInicio_ = std::min(n, Len(texto_));
  selLargo_ = 0;
  Mostrar();
}

void TextBox::SelLength(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  selLargo_ = std::min(n, Len(texto_) - selInicio_);
  Mostrar();
}

std::string TextBox::SelText() const { return Mid(texto_, selInicio_ + 1, selLargo_); }

void TextBox::SelText(const std::string& texto) { Reemplazar(selInicio_, selLargo_, texto); }

void TextBox::Reemplazar(int32_t inicio, int32_t largo, const std::string& nuevo) {
  const std::string texto =
      plataforma::Left(texto_, inicio) + nuevo + Mid(texto_, inicio + largo + 1);
  selInicio_ = inicio + Len(nuevo);
  selLargo_ = 0;
  Text(texto);
  Mostrar();
}

void TextBox::MultiLine(bool b) {
  if (b == multiLinea_) return;
  multiLinea_ = b;
  ReemplazarVista(std::unique_ptr<interno::Vista>(NuevaVista(b)));
  CrearVista();
}

void TextBox::ScrollBars(int16_t b) {
  if (b < 0 || b > 3) Raise(vbErrValorPropiedad, Name());
  barras_ = b;
  Mostrar();
}

void TextBox::Alignment(int16_t a) {
  if (a < 0 || a > 2) Raise(vbErrValorPropiedad, Name());
  alineacion_ = a;
  Mostrar();
}

void TextBox::Locked(bool b) {
  bloqueado_ = b;
  Mostrar();
}

void TextBox::BorderStyle(int16_t b) {
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Mostrar();
}

void TextBox::AccionCaracter(int16_t ascii) {
  if (bloqueado_) return;
  if (ascii == vbKeyBack) {
    if (selLargo_ > 0) {
      Reemplazar(selInicio_, selLargo_, "");
    } else if (selInicio_ > 0) {
      Reemplazar(selInicio_ - 1, 1, "");
    }
    return;
  }
  std::string nuevo;
  if (ascii == vbKeyReturn) {
    if (!multiLinea_) return;
    nuevo = "\r\n";
  } else if (ascii < 32) {
    return;
  } else {
    nuevo = Chr(ascii);
  }
  if (maximo_ > 0 && Len(texto_) - selLargo_ + Len(nuevo) > maximo_) return;
  Reemplazar(selInicio_, selLargo_, nuevo);
}

void TextBox::AccionTecla(int16_t codigo, int16_t /*shift*/) {
  if (codigo == vbKeyDelete && !bloqueado_) {
    if (selLargo_ > 0) {
      Reemplazar(selInicio_, selLargo_, "");
    } else if (selInicio_ < Len(texto_)) {
      Reemplazar(selInicio_, 1, "");
    }
  } else if (codigo == vbKeyLeft) {
    SelStart(std::max(0, selInicio_ - 1));
  } else if (codigo == vbKeyRight) {
    SelStart(selInicio_ + selLargo_ + (selLargo_ == 0 ? 1 : 0));
  } else if (codigo == 36) {
    SelStart(0);
  } else if (codigo == 35) {
    SelStart(Len(texto_));
  }
}

void TextBox::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  const auto& t = static_cast<const TextBox&>(modelo);
  MultiLine(t.multiLinea_);
  maximo_ = t.maximo_;
  barras_ = t.barras_;
  alineacion_ = t.alineacion_;
  bloqueado_ = t.bloqueado_;
  borde_ = t.borde_;
  texto_ = t.texto_;
  Mostrar();
}

namespace {

const TablaMiembros<TextBox>& Miembros() {
  static const TablaMiembros<TextBox> tabla = [] {
    TablaMiembros<TextBox> t;
    t.Propiedad("Text", [](TextBox& c, Argumentos&) { return Variant(c.Text()); },
                [](TextBox& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad("MaxLength", [](TextBox& c, Argumentos&) { return Variant(c.MaxLength()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.MaxLength(CLng(v)); })
        .Propiedad("SelStart", [](TextBox& c, Argumentos&) { return Variant(c.SelStart()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.SelStart(CLng(v)); })
        .Propiedad("SelLength", [](TextBox& c, Argumentos&) { return Variant(c.SelLength()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.SelLength(CLng(v)); })
        .Propiedad("SelText", [](TextBox& c, Argumentos&) { return Variant(c.SelText()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.SelText(CStr(v)); })
        .Propiedad("MultiLine", [](TextBox& c, Argumentos&) { return Variant(c.MultiLine()); })
        .Propiedad("ScrollBars", [](TextBox& c, Argumentos&) { return Variant(c.ScrollBars()); })
        .Propiedad("Alignment", [](TextBox& c, Argumentos&) { return Variant(c.Alignment()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.Alignment(CInt(v)); })
        .Propiedad("Locked", [](TextBox& c, Argumentos&) { return Variant(c.Locked()); },
                   [](TextBox& c, Argumentos&, const Variant& v) { c.Locked(CBool(v)); });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant TextBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                         const Variant& valor) {
  Variant r;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
