#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// An option button: Value True clears the other option buttons of the same
// container. Click, then Change, run when it becomes selected, clicked or
// set by code.
class OptionButton : public Control {
 public:
  OptionButton(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "OptionButton"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  std::string Rotulo() const override { return caption_; }
  bool Value() const { return valor_; }
  void Value(bool valor);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  void AccionClic() override;
  void AccionCaracter(int16_t ascii) override;
  void CopiarDe(const Control& modelo) override;

 private:
  void Mostrar();
  std::string caption_;
  bool valor_ = false;
};

}  // namespace formas
}  // namespace plataforma
