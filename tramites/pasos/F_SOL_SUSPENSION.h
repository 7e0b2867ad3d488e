/*
 * Declares the controls and the few overrides with which an appeal's suspension request fits into
 * the common step: the control arrays exist before the constructor body places them, and
 * validating and saving are inherited.
 */
#pragma once

#include <memory>

#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Line.h"
#include "plataforma/formas/Matriz.h"
#include "tramites/Exporta.h"
#include "tramites/controles/ctlTextBox.h"
#include "tramites/pasos/FormularioPaso.h"

namespace QZTRAMITES_API QZTramites {

// A forward declaration is enough for the shared_ptr parameter; the conversion to the base class
// needs the full type, which the .cpp includes.
class clsRecurso;

// The appeal's request to suspend the appealed act: the guarantees offered
// (any of four) and the guaranteed amount.
class F_SOL_SUSPENSION : public FormularioPaso {
 public:
  F_SOL_SUSPENSION();
  void PasarClase(std::shared_ptr<clsRecurso> p_objRecurso);

  plataforma::formas::Matriz<plataforma::formas::Frame> fra{*this, "fra"};
  plataforma::formas::Matriz<plataforma::formas::Label> lbl{*this, "lbl", {0, 1, 2, 3}};
  plataforma::formas::Matriz<plataforma::formas::CheckBox> chk{*this, "chk", {0, 1, 2, 3}};
  plataforma::formas::Matriz<plataforma::formas::Line> Line1{*this, "Line1", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::Line> Line2{*this, "Line2", {0, 1}};
  plataforma::formas::Matriz<ctlTextBox> txt{*this, "txt"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1}};

 protected:
  void Form_Load() override;
  // The inherited booGuardar passes this name to booMemABas as the part to save.
  std::string strParte() const override { return "RECURSO_SOLICITUD"; }
};

}  // namespace QZTramites
