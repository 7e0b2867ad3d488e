/*
 * Keeps a button's properties in fields and pushes them to a QPushButton in a single painting step
 * that the constructor, most setters and the copy run after storing. Clicks signalled by Qt go
 * through Clic, which settles the focus first, while Enter, Space and setting Value to True go
 * straight to AccionClic. Access by name tries this class's table before the one in Control.
 */
#include "plataforma/formas/CommandButton.h"

#include <QKeySequence>
#include <QPushButton>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

// The caption starts as the control's name. The click connection has the widget as its context, so
// Qt drops it when the widget is destroyed.
CommandButton::CommandButton(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QPushButton(), true)) {
  caption_ = matriz.Name();
  // A click that reaches the button other than by the runtime's mouse and
  // keys (accessibility tools) is the button's Click too.
  QObject::connect(static_cast<QPushButton*>(vista().widget.data()), &QPushButton::clicked,
                   vista().widget, [this] { Clic(); });
  Pintar();
}

void CommandButton::Pintar() {
  auto* b = static_cast<QPushButton*>(vista().widget.data());
  // The widget may already have been deleted by Descargar; the fields can still be set then, with
  // nothing to paint.
  if (b == nullptr) return;
  // QPushButton makes a shortcut from an & in its text, so the shortcut has to be cleared after
  // setText, at each repaint.
  b->setText(interno::QTexto(caption_));
  // The runtime presses the button on its access key, after KeyDown.
  b->setShortcut(QKeySequence());
  // The picture is kept while Style is 0 and appears once Style becomes 1. The icon size is set to
  // the pixmap's own, or Qt would shrink a large picture to its default icon size.
  if (estilo_ == 1 && picture_) {
    b->setIcon(QIcon(picture_->pixeles().pixmap));
    b->setIconSize(picture_->pixeles().pixmap.size());
  } else {
    b->setIcon(QIcon());
  }
  b->setDefault(default_);
}

void CommandButton::Caption(const std::string& caption) {
  caption_ = caption;
  Pintar();
}

// Setting False touches this button alone, so a form can be left with no default button.
void CommandButton::Default(bool b) {
  // Only one button of a form is its default button (and one its cancel).
  if (b) {
    for (Control* c : Parent().Controls()) {
      if (auto* otro = dynamic_cast<CommandButton*>(c); otro != nullptr && otro != this) {
        otro->default_ = false;
        otro->Pintar();
      }
    }
  }
  default_ = b;
  Pintar();
}

void CommandButton::Cancel(bool b) {
  if (b) {
    for (Control* c : Parent().Controls()) {
      // This loop clears the current button too, which is harmless because cancel_ is assigned
      // after it. No repaint is needed, as Pintar does not use cancel_.
      if (auto* otro = dynamic_cast<CommandButton*>(c); otro != nullptr) otro->cancel_ = false;
    }
  }
  cancel_ = b;
}

void CommandButton::Style(int16_t estilo) {
  if (estilo != 0 && estilo != 1) Raise(vbErrValorPropiedad, Name());
  estilo_ = estilo;
  Pintar();
}

void CommandButton::Picture_(std::shared_ptr<Picture> picture) {
  picture_ = std::move(picture);
  Pintar();
}

// False does nothing, and the property reads back as False.
void CommandButton::Value(bool pulsar) {
  if (pulsar) AccionClic();
}

void CommandButton::AccionCaracter(int16_t ascii) {
  if (ascii == vbKeyReturn || ascii == vbKeySpace) AccionClic();
}

// The model must be a CommandButton, since the cast is unchecked. Caption comes last because it
// repaints, and by then the style and picture are in place.
void CommandButton::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  const auto& b = static_cast<const CommandButton&>(modelo);
  estilo_ = b.estilo_;
  picture_ = b.picture_;
  Caption(b.caption_);
}

namespace {

const TablaMiembros<CommandButton>& Miembros() {
  static const TablaMiembros<CommandButton> tabla = [] {
    TablaMiembros<CommandButton> t;
    t.Propiedad(
         "Caption", [](CommandButton& c, Argumentos&) { return Variant(c.Caption()); },
         [](CommandButton& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "Default", [](CommandButton& c, Argumentos&) { return Variant(c.Default()); },
            [](CommandButton& c, Argumentos&, const Variant& v) { c.Default(CBool(v)); })
        .Propiedad(
            "Cancel", [](CommandButton& c, Argumentos&) { return Variant(c.Cancel()); },
            [](CommandButton& c, Argumentos&, const Variant& v) { c.Cancel(CBool(v)); })
        .Propiedad(
            "Style", [](CommandButton& c, Argumentos&) { return Variant(c.Style()); },
            [](CommandButton& c, Argumentos&, const Variant& v) { c.Style(CInt(v)); })
        .Propiedad(
            "Value", [](CommandButton&, Argumentos&) { return Variant(false); },
            [](CommandButton& c, Argumentos&, const Variant& v) { c.Value(CBool(v)); })
        .Propiedad(
            "Picture", [](CommandButton& c, Argumentos&) { return Variant(c.Picture_()); },
            [](CommandButton& c, Argumentos&, const Variant& v) {
              c.Picture_(PictureDe(v, c.Name()));
            });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant CommandButton::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                               const Variant& valor) {
  Variant r;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
