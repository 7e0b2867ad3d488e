/*
 * Keeps a label's properties and pushes them to a QLabel. Each setter stores its value and calls
 * Ajustar, which rewrites the widget's text, alignment, frame and fill and, with AutoSize on,
 * resizes the control. Calls by name go through a table whose entries use the same setters, so the
 * range checks and the refresh apply there too.
 */
#include "plataforma/formas/Label.h"

#include <QLabel>

#include <algorithm>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

Label::Label(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QLabel(), true)) {
  caption_ = matriz.Name();
  Ajustar();
}

namespace {

// The lines of a caption as shown: CR LF, CR and LF each end a line.
QString Lineas(const std::string& caption) {
  QString t = interno::SinAcceso(caption);
  // CR LF must be folded first: if lone CRs were replaced before it, "a\r\nb" would become
  // "a\n\nb" and show a blank line.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

}  // namespace

void Label::Ajustar() {
  auto* l = static_cast<QLabel*>(vista().widget.data());
  if (l == nullptr) return;
  const QString texto = Lineas(caption_);
  // Plain text keeps QLabel from reading a caption such as "<b>x</b>" as markup and hiding the
  // tags.
  l->setTextFormat(Qt::PlainText);
  l->setText(texto);
  l->setWordWrap(wordWrap_);
  Qt::Alignment a = alineacion_ == 1   ? Qt::AlignRight
                    : alineacion_ == 2 ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
  l->setAlignment(a | Qt::AlignTop);
  l->setFrameShape(borde_ ? QFrame::Box : QFrame::NoFrame);
  l->setAutoFillBackground(fondo_ == 1);
  if (!autoSize_) return;
  // The label's own size hint measures the text as it draws it: line
  // spacing with leading, frame and indent, not a height per line.
  if (wordWrap_) {
    // Only the height follows the text; the width stays as set. Qt measures in pixels, so the
    // width goes in as at least 1 pixel and the height comes back in twips.
    Height(interno::ATwips(l->heightForWidth(std::max(1, interno::APixeles(Width())))));
    return;
  }
  // The hint depends on the text and frame set above, so it is read last. Left and Top are kept,
  // so the label grows right and down whatever its alignment.
  const QSize tam = l->sizeHint();
  Move(Left(), Top(), interno::ATwips(tam.width()), interno::ATwips(tam.height()));
}

void Label::Caption(const std::string& caption) {
  caption_ = caption;
  Ajustar();
}
void Label::AutoSize(bool b) {
  autoSize_ = b;
  Ajustar();
}
void Label::WordWrap(bool b) {
  wordWrap_ = b;
  Ajustar();
}
void Label::Alignment(int16_t a) {
  // Out-of-range values raise before anything is stored.
  if (a < 0 || a > 2) Raise(vbErrValorPropiedad, Name());
  alineacion_ = a;
  Ajustar();
}
void Label::BackStyle(int16_t b) {
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  fondo_ = b;
  Ajustar();
}
void Label::BorderStyle(int16_t b) {
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Ajustar();
}

// modelo must be a Label. The fields are copied directly, not through their setters, so one
// Ajustar, run by the final Caption call, sees them all in place.
void Label::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  const auto& l = static_cast<const Label&>(modelo);
  autoSize_ = l.autoSize_;
  wordWrap_ = l.wordWrap_;
  alineacion_ = l.alineacion_;
  fondo_ = l.fondo_;
  borde_ = l.borde_;
  Caption(l.caption_);
}

namespace {

const TablaMiembros<Label>& Miembros() {
  // Built on the first call; the entries capture nothing and receive the label as an argument, so
  // one table serves all labels.
  static const TablaMiembros<Label> tabla = [] {
    TablaMiembros<Label> t;
    t.Propiedad(
         "Caption", [](Label& c, Argumentos&) { return Variant(c.Caption()); },
         [](Label& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "AutoSize", [](Label& c, Argumentos&) { return Variant(c.AutoSize()); },
            [](Label& c, Argumentos&, const Variant& v) { c.AutoSize(CBool(v)); })
        .Propiedad(
            "WordWrap", [](Label& c, Argumentos&) { return Variant(c.WordWrap()); },
            [](Label& c, Argumentos&, const Variant& v) { c.WordWrap(CBool(v)); })
        .Propiedad(
            "Alignment", [](Label& c, Argumentos&) { return Variant(c.Alignment()); },
            [](Label& c, Argumentos&, const Variant& v) { c.Alignment(CInt(v)); })
        .Propiedad(
            "BackStyle", [](Label& c, Argumentos&) { return Variant(c.BackStyle()); },
            [](Label& c, Argumentos&, const Variant& v) { c.BackStyle(CInt(v)); })
        .Propiedad(
            "BorderStyle", [](Label& c, Argumentos&) { return Variant(c.BorderStyle()); },
            [](Label& c, Argumentos&, const Variant& v) { c.BorderStyle(CInt(v)); });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant Label::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                       const Variant& valor) {
  Variant r;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
