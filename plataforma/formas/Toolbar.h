#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Coleccion.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class ImageList;

// A button of a toolbar: style 0 a button, 3 a separator; its picture is
// the image list's picture of that index or key.
class Button : public ElementoColeccion {
 public:
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& c);
  int16_t Style() const { return estilo_; }
  void Style(int16_t s);
  const Variant& Image() const { return imagen_; }
  void Image(const Variant& indiceOClave);
  const std::string& ToolTipText() const { return tooltip_; }
  void ToolTipText(const std::string& t);
  bool Enabled() const { return enabled_; }
  void Enabled(bool b);
  bool Visible() const { return visible_; }
  void Visible(bool b);
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  friend class Toolbar;
  std::string caption_;
  int16_t estilo_ = 0;
  Variant imagen_;
  std::string tooltip_;
  bool enabled_ = true;
  bool visible_ = true;
  std::function<void(const Variant&)> comprobarImagen_;
};

// A toolbar: buttons 1-based in Buttons, pictures from its ImageList.
// ButtonClick gives the 1-based button. A picture index or key that the
// image list does not hold raises 35600 or 35601.
class Toolbar : public Control {
 public:
  Toolbar(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Toolbar"; }

  Coleccion<Button>& Buttons() const { return *botones_; }
  ImageList* ImageList_() const { return imagenes_; }
  void ImageList_(ImageList* imagenes);
  // What a person does: presses button i (1-based) or of that key.
  void PulsarBoton(const Variant& indiceOClave);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }

 private:
  void Dibujar();
  std::shared_ptr<Coleccion<Button>> botones_;
  ImageList* imagenes_ = nullptr;
};

}  // namespace formas
}  // namespace plataforma
