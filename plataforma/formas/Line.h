/*
 * Declares a control whose position and size follow from two end points and a pen width. Getters
 * return stored values; setters pass through Mostrar, which recomputes the box held by Control.
 */
#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A line from (X1, Y1) to (X2, Y2), in twips of its container.
class Line : public Control {
 public:
  Line(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Line"; }

  int32_t X1() const { return x1_; }
  void X1(int32_t v);
  int32_t Y1() const { return y1_; }
  void Y1(int32_t v);
  int32_t X2() const { return x2_; }
  void X2(int32_t v);
  int32_t Y2() const { return y2_; }
  void Y2(int32_t v);
  // Sets both ends in one step, so no box is computed from a mix of old and new coordinates.
  void Coordenadas(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int32_t BorderColor() const { return color_; }
  void BorderColor(int32_t color);
  int16_t BorderWidth() const { return grosor_; }
  void BorderWidth(int16_t grosor);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  bool AsignarDiseno(std::string_view propiedad, const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }

 private:
  void Mostrar();
  int32_t x1_ = 0;
  int32_t y1_ = 0;
  // A new line is horizontal and 1000 twips long.
  int32_t x2_ = 1000;
  int32_t y2_ = 0;
  int32_t color_ = 0;
  // Used unconverted as the pen width; the box margin is derived from it too.
  int16_t grosor_ = 1;
};

}  // namespace formas
}  // namespace plataforma
