/*
 * Keeps a text box's text and settings in fields and shows them in a Qt editor, one-line or
 * multi-line. Mostrar carries the fields to the editor; the editor's textChanged signal carries
 * edits back through TomarDelEditor, which runs Change. mostrando_ keeps the two directions apart,
 * so that showing a text is not taken for an edit. Typed characters enter by AccionCaracter and
 * Insertar. Line breaks are CR LF in the text read back and one "\n" in the multi-line editor, so
 * positions are converted both ways.
 */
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
#include "plataforma/formas/interno/DeDiseno.h"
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

// The text of a multi-line box as Qt's editor holds it (one "\n" a line
// break), and back as the runtime's text (CR LF).
QString AEditor(const std::string& texto) {
  QString t = interno::QTexto(texto);
  // CR LF goes first: "a\r\nb" becomes "a\nb", while replacing the lone CR first would leave
  // "a\n\nb", two breaks.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

std::string DeEditor(const QString& texto) {
  QString t = texto;
  t.replace(u'\n', QLatin1String("\r\n"));
  return interno::Texto(t);
}

// A position of Qt's multi-line editor as the runtime counts it, and back.
int32_t PosicionRuntime(const QString& texto, int posicion) {
  // Adds one for each break before the position: in "ab\ncd", position 3 (before c) has one break
  // on its left and becomes 4.
  return static_cast<int32_t>(posicion + texto.left(posicion).count(u'\n'));
}

// Walks the text adding each character's runtime width until the next one would pass the position.
// In "ab\ncd", 4 gives 3 (before c); 3, which falls between CR and LF, gives 2, before the break.
// A position past the end gives the text's length.
int PosicionQt(const QString& texto, int32_t posicion) {
  int i = 0;
  for (int32_t r = 0; i < texto.size(); ++i) {
    r += texto[i] == u'\n' ? 2 : 1;
    if (r > posicion) break;
  }
  return i;
}

// How far a one-line box lower than its font's line (13 pixels, the
// procedure screens' boxes) moves the line up: over the room the font keeps
// above its capitals, so that both the capitals and the descenders show.
int Subida(const QLineEdit& l) {
  const QFontMetrics m(l.font());
  const int marco =
      l.hasFrame() ? l.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &l) : 0;
  // With a font line of 16 pixels in a frameless box of 13, 3 pixels are missing; an ascent of 13
  // and capitals of 9 leave 4 to spare, so the margin is -3. When the line fits, the margin is 0.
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
  // Every edit of Qt's editor (typing, paste, cut, undo) becomes the text.
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // The editor is also the connection's context, so Qt drops the handler when the editor is
    // destroyed, for instance after MultiLine replaces the view.
    QObject::connect(l, &QLineEdit::textChanged, l, [this](const QString& t) {
      if (!mostrando_) TomarDelEditor(interno::Texto(t));
    });
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [this, p] {
      if (!mostrando_) TomarDelEditor(DeEditor(p->toPlainText()));
    });
  }
  Mostrar();
}

void TextBox::TomarDelEditor(const std::string& texto) {
  if (texto == texto_) return;
  texto_ = texto;
  eventos().Change(IndiceEvento());
}

void TextBox::Mostrar() {
  QWidget* w = vista().widget;
  if (w == nullptr) return;
  // While this is set, the textChanged handlers ignore the signals of setText and setPlainText.
  // Without it, a text set by code with a lone "\n" would come back from the multi-line editor
  // with CR LF and overwrite texto_.
  mostrando_ = true;
  const Qt::Alignment a = alineacion_ == 1   ? Qt::AlignRight
                          : alineacion_ == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // An equal text is left alone, because setText would move the cursor and clear the undo
    // history on every resize or property change.
    if (l->text() != interno::QTexto(texto_)) l->setText(interno::QTexto(texto_));
    l->setAlignment(a | Qt::AlignVCenter);
    l->setReadOnly(bloqueado_);
    l->setFrame(borde_ != 0);
    // Comes after setFrame, since Subida subtracts the frame from the room for the line.
    l->setTextMargins(0, Subida(*l), 0, 0);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    if (p->toPlainText() != AEditor(texto_)) p->setPlainText(AEditor(texto_));
    p->setReadOnly(bloqueado_);
    // Without a border the text starts at the box's edge, so that a box one
    // line high shows its whole line.
    p->setFrameShape(borde_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    p->document()->setDocumentMargin(borde_ != 0 ? kMargenConBorde : kMargenSinBorde);
    // barras_ holds two bits, 1 for horizontal and 2 for vertical, so 3 shows both. With the
    // horizontal bar lines are not wrapped; without it they wrap at the box's width.
    p->setVerticalScrollBarPolicy((barras_ & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    p->setHorizontalScrollBarPolicy((barras_ & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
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
  // Read before Mostrar, which resets the cursor when it replaces the text.
  const int32_t inicio = SelStart();
  const int32_t largo = SelLength();
  texto_ = texto;
  Mostrar();
  // Text set by code keeps the selection where it was, within the text.
  const int32_t n = Len(texto_);
  // With a selection at 4 of length 3 and a new text of 5 characters, the start stays 4 and the
  // length becomes min(3, 5 - 4) = 1.
  Seleccionar(std::min(inicio, n), std::min(largo, n - std::min(inicio, n)));
  // Runs last, so that a handler sees the text and the selection settled; assigning an equal text
  // runs nothing.
  if (cambia) eventos().Change(IndiceEvento());
}

void TextBox::MaxLength(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  maximo_ = n;
}

int32_t TextBox::SelStart() const {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // selectionStart is -1 when nothing is selected, hence the cursor position.
    return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
  }
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    return PosicionRuntime(p->toPlainText(), p->textCursor().selectionStart());
  }
  return 0;
}

int32_t TextBox::SelLength() const {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->selectionLength();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    const QString t = p->toPlainText();
    const QTextCursor c = p->textCursor();
    // Both ends are converted before subtracting, so that a selected line break counts two.
    return PosicionRuntime(t, c.selectionEnd()) - PosicionRuntime(t, c.selectionStart());
  }
  return 0;
}

void TextBox::Seleccionar(int32_t inicio, int32_t largo) {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    if (largo == 0) {
      l->setCursorPosition(inicio);
    } else {
      l->setSelection(inicio, largo);
    }
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    const QString t = p->toPlainText();
    QTextCursor c = p->textCursor();
    c.setPosition(PosicionQt(t, inicio));
    // The first setPosition drops the old selection and places the anchor; KeepAnchor then leaves
    // it there while the cursor moves to the end.
    c.setPosition(PosicionQt(t, inicio + largo), QTextCursor::KeepAnchor);
    p->setTextCursor(c);
  }
}

void TextBox::SelStart(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  Seleccionar(std::min(n, Len(texto_)), 0);
}

void TextBox::SelLength(int32_t n) {
  if (n < 0) Raise(vbErrValorPropiedad, Name());
  const int32_t inicio = SelStart();
  Seleccionar(inicio, std::max(0, std::min(n, Len(texto_) - inicio)));
}

std::string TextBox::SelText() const { return Mid(texto_, SelStart() + 1, SelLength()); }

void TextBox::SelText(const std::string& texto) { Insertar(texto); }

// Qt's editor replaces the selection, so that undo takes the change back.
void TextBox::Insertar(const std::string& nuevo) {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // mostrando_ is not set here, so textChanged brings the result back to texto_ and runs Change.
    l->insert(interno::QTexto(nuevo));
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = p->textCursor();
    c.insertText(AEditor(nuevo));
    p->setTextCursor(c);
  }
}

void TextBox::Retroceder() {
  QWidget* w = vista().widget;
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->backspace();
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = p->textCursor();
    if (c.hasSelection()) {
      c.removeSelectedText();
    } else {
      c.deletePreviousChar();
    }
    p->setTextCursor(c);
  }
}

void TextBox::MultiLine(bool b) {
  if (b == multiLinea_) return;
  multiLinea_ = b;
  // The new editor starts empty: CrearVista must follow, to connect its signal and fill it from
  // the fields.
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
  // Backspace and Return are below 32, so they are handled before the control characters are
  // dropped.
  if (ascii == vbKeyBack) {
    Retroceder();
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
  // The selection is about to be replaced, so it does not count. With a limit of 5 and 5
  // characters, one more is refused (6), but with 2 selected it enters (5 - 2 + 1 = 4). A line
  // break counts two.
  if (maximo_ > 0 && Len(texto_) - SelLength() + Len(nuevo) > maximo_) return;
  Insertar(nuevo);
}

void TextBox::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  // modelo must be a TextBox, as the cast is not checked. MultiLine comes first to have the right
  // kind of editor; the other fields are copied directly and shown once by Mostrar, with no
  // Change.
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
    t.Propiedad(
         "Text", [](TextBox& c, Argumentos&) { return Variant(c.Text()); },
         [](TextBox& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad(
            "MaxLength", [](TextBox& c, Argumentos&) { return Variant(c.MaxLength()); },
            [](TextBox& c, Argumentos&, const Variant& v) { c.MaxLength(CLng(v)); })
        .Propiedad(
            "SelStart", [](TextBox& c, Argumentos&) { return Variant(c.SelStart()); },
            [](TextBox& c, Argumentos&, const Variant& v) { c.SelStart(CLng(v)); })
        .Propiedad(
            "SelLength", [](TextBox& c, Argumentos&) { return Variant(c.SelLength()); },
            [](TextBox& c, Argumentos&, const Variant& v) { c.SelLength(CLng(v)); })
        .Propiedad(
            "SelText", [](TextBox& c, Argumentos&) { return Variant(c.SelText()); },
            [](TextBox& c, Argumentos&, const Variant& v) { c.SelText(CStr(v)); })
        .Propiedad("MultiLine", [](TextBox& c, Argumentos&) { return Variant(c.MultiLine()); })
        .Propiedad("ScrollBars", [](TextBox& c, Argumentos&) { return Variant(c.ScrollBars()); })
        .Propiedad(
            "Alignment", [](TextBox& c, Argumentos&) { return Variant(c.Alignment()); },
            [](TextBox& c, Argumentos&, const Variant& v) { c.Alignment(CInt(v)); })
        .Propiedad(
            "Locked", [](TextBox& c, Argumentos&) { return Variant(c.Locked()); },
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

bool TextBox::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  // MultiLine and ScrollBars have no setter in Miembros; they are set here, through the public
  // setters with their range checks.
  static constexpr interno::DeDiseno<TextBox> kDeDiseno[] = {
      {"MultiLine", [](TextBox& c, const Variant& v) { c.MultiLine(CBool(v)); }},
      {"ScrollBars", [](TextBox& c, const Variant& v) { c.ScrollBars(CInt(v)); }},
      {"BorderStyle", [](TextBox& c, const Variant& v) { c.BorderStyle(CInt(v)); }},
  };
  return interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor);
}

}  // namespace plataforma::formas
