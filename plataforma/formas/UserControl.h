#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"
#include "plataforma/formas/Form.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A composite user control: a control whose own children stand on its
// surface (declare them as members on Superficie()), hidden from the
// hosting form's controls. It takes the focus for its children, passes
// them the keys it gets, and raises its own events through eventos(). A
// user control publishes its members by overriding Invocar.
class UserControl : public Control {
 public:
  UserControl(MatrizBase& matriz, int16_t indice, std::string tipo);
  ~UserControl() override;
  std::string TypeName() const override { return tipo_; }

 protected:
  // The form that holds the user control's children.
  Form& Superficie() const { return *superficie_; }
  bool TomaFoco() const override { return true; }
  void AccionCaracter(int16_t ascii) override;
  bool AccionTecla(int16_t codigo, int16_t shift) override;

 public:
  bool EntraTexto() const override;
  bool TomaSaltos() const override;

 protected:
  void AlRecibirFoco() override;
  void AlPerderFoco() override;
  void Redimensionado() override;

 private:
  std::string tipo_;
  std::shared_ptr<Form> superficie_;
};

}  // namespace formas
}  // namespace plataforma
