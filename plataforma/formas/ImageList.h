#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Coleccion.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Picture;

// A picture of an image list.
class ListImage : public ElementoColeccion {
 public:
  std::shared_ptr<Picture> Picture_() const { return picture_; }
  void Picture_(std::shared_ptr<Picture> p) { picture_ = std::move(p); }
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  std::shared_ptr<Picture> picture_;
};

// An image list: pictures by 1-based index or key for toolbars and list
// views. Never shown.
class ImageList : public Control {
 public:
  ImageList(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "ImageList"; }

  Coleccion<ListImage>& ListImages() const { return *imagenes_; }

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }

 private:
  std::shared_ptr<Coleccion<ListImage>> imagenes_;
};

}  // namespace formas
}  // namespace plataforma
