#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A progress bar from Min to Max (0 to 100 at first); a Value outside the
// range, or a range that leaves the Value out, raises 380.
class ProgressBar : public Control {
 public:
  ProgressBar(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "ProgressBar"; }

  double Min() const { return minimo_; }
  void Min(double v);
  double Max() const { return maximo_; }
  void Max(double v);
  double Value() const { return valor_; }
  void Value(double v);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }

 private:
  void Mostrar();
  double minimo_ = 0;
  double maximo_ = 100;
  double valor_ = 0;
};

}  // namespace formas
}  // namespace plataforma
