#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/pasos/FormularioCabecera.h"

namespace QZTRAMITES_API QZTramites {

class clsRectificacion;

// The header step of a request for rectification. It shows the stored
// values only when every stored part was found.
class F_CAB_REC : public FormularioCabecera {
 public:
  F_CAB_REC();
  void PasarClase(std::shared_ptr<clsRectificacion> p_objRectificacion);

 protected:
  bool booSoloCargaCompleta() const override { return true; }
};

}  // namespace QZTramites
