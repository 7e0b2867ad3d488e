/*
 * Declares a captioned control whose own state is a caption and a border style, reachable through
 * typed accessors or by member name through Invocar.
 */
#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A frame: a captioned border that holds other controls (their Container).
class Frame : public Control {
 public:
  Frame(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Frame"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  std::string Rotulo() const override { return caption_; }
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t b);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  // The frame itself does not take the focus.
  bool TomaFoco() const override { return false; }

 private:
  void Mostrar();
  std::string caption_;
  // A new frame starts with style 1, while a label starts with 0.
  int16_t borde_ = 1;
};

}  // namespace formas
}  // namespace plataforma
