/*
 * Two controls that show a picture through a Qt label, and the member tables through which calls
 * by name reach them. Each setter stores its value and calls Mostrar, which sets the label's frame
 * and pixmap again from the stored fields and, where the control follows its picture, resizes it.
 * Invocar looks in the class's own table first and hands whatever it doesn't find to Control.
 */
#include "plataforma/formas/PictureBox.h"

#include <QLabel>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

QLabel* NuevaEtiqueta() {
  auto* l = new QLabel();
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// Builds the part of the member table that both classes share. T needs Picture_, BorderStyle and
// Name; the table is returned by value so that each class can add its own members to it.
template <class T>
TablaMiembros<T> MiembrosDeImagen() {
  TablaMiembros<T> t;
  t.Propiedad(
       "Picture", [](T& c, Argumentos&) { return Variant(c.Picture_()); },
       [](T& c, Argumentos&, const Variant& v) { c.Picture_(PictureDe(v, c.Name())); })
      .Propiedad(
          "BorderStyle", [](T& c, Argumentos&) { return Variant(c.BorderStyle()); },
          [](T& c, Argumentos&, const Variant& v) { c.BorderStyle(CInt(v)); });
  return t;
}

}  // namespace

PictureBox::PictureBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(NuevaEtiqueta(), true)) {
  // Draws once at the start because borde_ begins at 1, a border the new label doesn't have yet.
  Mostrar();
}

void PictureBox::Mostrar() {
  auto* l = static_cast<QLabel*>(vista().widget.data());
  // Without a widget the setters still keep their values; only the drawing is skipped.
  if (l == nullptr) return;
  l->setFrameShape(borde_ ? QFrame::Box : QFrame::NoFrame);
  l->setPixmap(picture_ ? picture_->pixeles().pixmap : QPixmap());
  // The border takes one pixel on each side, so a bordered box is 2 pixels, converted to twips,
  // wider and taller than its picture. Without a picture the size stays as it was.
  if (autoSize_ && picture_) {
    const int marco = borde_ ? 2 : 0;
    Move(Left(), Top(), picture_->Width() + interno::ATwips(marco),
         picture_->Height() + interno::ATwips(marco));
  }
}

void PictureBox::Picture_(std::shared_ptr<Picture> picture) {
  picture_ = std::move(picture);
  Mostrar();
}

void PictureBox::AutoSize(bool b) {
  autoSize_ = b;
  Mostrar();
}

void PictureBox::BorderStyle(int16_t b) {
  // Checked before storing, so a refused value leaves both the field and the label untouched.
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Mostrar();
}

// Clearing drops the picture itself. With AutoSize on, the box keeps its last size, since Mostrar
// resizes only when there is a picture.
void PictureBox::Cls() { Picture_(nullptr); }

Variant PictureBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                            const Variant& valor) {
  // Built on the first call and shared by every PictureBox, which is why the handlers take the
  // control as a parameter and capture nothing.
  static const TablaMiembros<PictureBox> tabla = [] {
    TablaMiembros<PictureBox> t = MiembrosDeImagen<PictureBox>();
    t.Propiedad(
         "AutoSize", [](PictureBox& c, Argumentos&) { return Variant(c.AutoSize()); },
         [](PictureBox& c, Argumentos&, const Variant& v) { c.AutoSize(CBool(v)); })
        .Metodo("Cls", [](PictureBox& c, Argumentos&) {
          c.Cls();
          return Variant();
        });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

Image::Image(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(NuevaEtiqueta(), true)) {
  Mostrar();
}

void Image::Mostrar() {
  auto* l = static_cast<QLabel*>(vista().widget.data());
  if (l == nullptr) return;
  l->setFrameShape(borde_ ? QFrame::Box : QFrame::NoFrame);
  // With Stretch on, the label scales the pixmap to the control and the size is left alone.
  // Turning it off again brings the control back to the picture's size below.
  l->setScaledContents(estirar_);
  l->setPixmap(picture_ ? picture_->pixeles().pixmap : QPixmap());
  if (!estirar_ && picture_) Move(Left(), Top(), picture_->Width(), picture_->Height());
}

void Image::Picture_(std::shared_ptr<Picture> picture) {
  picture_ = std::move(picture);
  Mostrar();
}

void Image::Stretch(bool b) {
  estirar_ = b;
  Mostrar();
}

void Image::BorderStyle(int16_t b) {
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Mostrar();
}

Variant Image::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                       const Variant& valor) {
  static const TablaMiembros<Image> tabla = [] {
    TablaMiembros<Image> t = MiembrosDeImagen<Image>();
    t.Propiedad(
        "Stretch", [](Image& c, Argumentos&) { return Variant(c.Stretch()); },
        [](Image& c, Argumentos&, const Variant& v) { c.Stretch(CBool(v)); });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
