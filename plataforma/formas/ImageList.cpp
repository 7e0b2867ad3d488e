/*
 * Keeps pictures in a collection behind a control whose widget stays hidden. A closure built in
 * the constructor turns an argument list into a new ListImage, and Invocar hands out the
 * collection or one element, which then answers for its own picture.
 */
#include "plataforma/formas/ImageList.h"

#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

Variant ListImage::Invocar(std::string_view miembro, Invocacion tipo, Argumentos&,
                           const Variant& valor) {
  Variant r;
  if (InvocarComunes(miembro, tipo, valor, r)) return r;
  if (IgualesSinCaso(miembro, "Picture")) {
    // A read may arrive as Get or as a method call; other kinds assign valor.
    if (tipo == Invocacion::Get || tipo == Invocacion::Metodo) return Variant(picture_);
    Picture_(PictureDe(valor, "ListImage"));
    return Variant();
  }
  RaiseMiembroNoAdmitido(miembro);
}

ImageList::ImageList(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::unique_ptr<interno::Vista>(interno::VistaInvisible())) {
  vista().widget->hide();
  // The null first argument means no change callback: nothing here needs a redraw.
  imagenes_ = std::make_shared<Coleccion<ListImage>>(nullptr, [this](Argumentos& a) {
    ListImage& i = imagenes_->Add(CLng(Opcional(a, 0, int32_t{0})), CStr(Opcional(a, 1, "")));
    i.Picture_(PictureDe(Argumento(a, 2), Name()));
    return imagenes_->Compartido(i);
  });
}

Variant ImageList::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                           const Variant& valor) {
  if (IgualesSinCaso(miembro, "ListImages") && tipo != Invocacion::Let) {
    if (args.empty()) return Variant(imagenes_);
    return Variant(imagenes_->Compartido(imagenes_->Item(args[0])));
  }
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
