#pragma once

#include <memory>

#include "plataforma/formas/CheckBox.h"
#include "tramites/Exporta.h"
#include "tramites/pasos/FormularioCabecera.h"

namespace QZTRAMITES_API QZTramites {

class clsRecurso;

// The identification step of an appeal: the header of the appealed act
// with its kind (seven marks, exactly one to be ticked), its liquidation or
// file number and its amount.
class F_IDENTIFICACION : public FormularioCabecera {
 public:
  F_IDENTIFICACION();
  void PasarClase(std::shared_ptr<clsRecurso> p_objRecurso);

  plataforma::formas::Matriz<plataforma::formas::Label>& lbl = lblCab;
  plataforma::formas::Matriz<plataforma::formas::CheckBox> chk{*this, "chk", {0, 1, 2, 3, 4, 5, 6}};

 protected:
  // The appeal settles its organ box only when the host gave an organ.
  bool booFijarOrgano() const override;
};

}  // namespace QZTramites
