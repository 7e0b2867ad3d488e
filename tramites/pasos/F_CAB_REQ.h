#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/pasos/FormularioCabecera.h"

namespace QZTRAMITES_API QZTramites {

class clsRequerimiento;

// The header step of an answer to a requirement, with the requirement's
// number in txt(2).
class F_CAB_REQ : public FormularioCabecera {
 public:
  F_CAB_REQ();
  void PasarClase(std::shared_ptr<clsRequerimiento> p_objRequerimiento);
};

}  // namespace QZTramites
