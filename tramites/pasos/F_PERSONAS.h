#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "tramites/Exporta.h"
#include "tramites/controles/ctlTextBox.h"
#include "tramites/pasos/FormularioPaso.h"

namespace QZTRAMITES_API QZTramites {

// The parties step of the three kinds: the contributor (the appellant in an
// appeal), the optional representative and, in an appeal, the appellant's
// bank account. The first time it shows the parties the host gave; after
// they were stored, the stored procedure. Aceptar saves the person rows and
// the main part together, or nothing.
class F_PERSONAS : public FormularioPaso {
 public:
  F_PERSONAS();

  // The hub's procedure and its kind ("REQUERIMIENTO", "RECTIFICACION" or
  // "RECURSO"; another text does nothing).
  void PasarClase(std::shared_ptr<clsTramitePublico> p_objClase, const std::string& p_strTipo);
  // The host's party data; empty when the host gave none.
  std::shared_ptr<plataforma::Collection> colRecurrente =
      std::make_shared<plataforma::Collection>();
  std::shared_ptr<plataforma::Collection> colRepresentante =
      std::make_shared<plataforma::Collection>();

  plataforma::formas::Matriz<plataforma::formas::Frame> fra{*this, "fra", {1, 2}};
  plataforma::formas::Matriz<plataforma::formas::Label> lbl{
      *this, "lbl", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}};
  plataforma::formas::Matriz<ctlTextBox> txt{
      *this, "txt", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1}};

 protected:
  void Form_Load() override;
  bool booGuardar(plataforma::Collection& p_colMemoria) override;
  std::string strParte() const override;

 private:
  void Disponer();
  void AjustarAlTipo();
  void MostrarPartes();
  void CargarDatosPersona(bool p_booRepre);
  void MostrarValor(const std::string& p_strCampo, const std::string& p_strValor);
  void FormatearNIF(int16_t p_intIndice);
  bool booGuardarPersona(plataforma::Collection& p_colMemoria, const std::string& p_strNIF,
                         const std::string& p_strParte);
};

}  // namespace QZTramites
