#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A label. With AutoSize it takes the size of its caption in its real font:
// wider for long lines and taller for line breaks, or only taller when it
// wraps words. Never takes the focus.
class Label : public Control {
 public:
  Label(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Label"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  std::string Rotulo() const override { return caption_; }
  bool AutoSize() const { return autoSize_; }
  void AutoSize(bool b);
  bool WordWrap() const { return wordWrap_; }
  void WordWrap(bool b);
  // 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return alineacion_; }
  void Alignment(int16_t a);
  // 0 transparent, 1 opaque.
  int16_t BackStyle() const { return fondo_; }
  void BackStyle(int16_t b);
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t b);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }
  void CopiarDe(const Control& modelo) override;
  void FuenteCambiada() override { Ajustar(); }

 private:
  void Ajustar();
  std::string caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int16_t alineacion_ = 0;
  int16_t fondo_ = 1;
  int16_t borde_ = 0;
};

}  // namespace formas
}  // namespace plataforma
