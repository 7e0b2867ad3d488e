#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Picture;

// A picture box: shows a picture at its top left corner, holds controls,
// and with AutoSize takes the size of its picture.
class PictureBox : public Control {
 public:
  PictureBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "PictureBox"; }

  std::shared_ptr<Picture> Picture_() const { return picture_; }
  void Picture_(std::shared_ptr<Picture> picture);
  bool AutoSize() const { return autoSize_; }
  void AutoSize(bool b);
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t b);
  void Cls();

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return true; }

 private:
  void Mostrar();
  std::shared_ptr<Picture> picture_;
  bool autoSize_ = false;
  int16_t borde_ = 1;
};

// An image: a picture, stretched to the control's size when Stretch is True
// (otherwise the control takes the picture's size). Never takes the focus.
class Image : public Control {
 public:
  Image(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Image"; }

  std::shared_ptr<Picture> Picture_() const { return picture_; }
  void Picture_(std::shared_ptr<Picture> picture);
  bool Stretch() const { return estirar_; }
  void Stretch(bool b);
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t b);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }

 private:
  void Mostrar();
  std::shared_ptr<Picture> picture_;
  bool estirar_ = false;
  int16_t borde_ = 0;
};

}  // namespace formas
}  // namespace plataforma
