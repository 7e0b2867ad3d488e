#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/centros/FormularioCentro.h"

namespace QZTRAMITES_API QZTramites {

// The hub of an answer to a requirement: the header step, the parties, the
// two texts and the print.
class F_REQUER : public FormularioCentro {
 public:
  F_REQUER();

 protected:
  std::shared_ptr<FormularioPaso> CrearPaso(int16_t p_intIndice) override;
};

}  // namespace QZTramites
