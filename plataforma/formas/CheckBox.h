#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A check box: Value 0 unchecked, 1 checked, 2 grayed (other values raise
// 380). Click, then Change, run whenever Value changes, clicked or set by
// code; a click
// or Space checks an unchecked or grayed box and unchecks a checked one.
class CheckBox : public Control {
 public:
  CheckBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "CheckBox"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  std::string Rotulo() const override { return caption_; }
  int16_t Value() const { return valor_; }
  void Value(int16_t valor);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  void AccionClic() override;
  void AccionCaracter(int16_t ascii) override;
  void CopiarDe(const Control& modelo) override;

 private:
  void Mostrar();
  std::string caption_;
  int16_t valor_ = 0;
};

}  // namespace formas
}  // namespace plataforma
