#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/centros/FormularioCentro.h"

namespace QZTRAMITES_API QZTramites {

// The hub of a request for rectification: the header step, the parties,
// the two texts and the print.
class F_RECTIF : public FormularioCentro {
 public:
  F_RECTIF();

 protected:
  std::shared_ptr<FormularioPaso> CrearPaso(int16_t p_intIndice) override;
};

}  // namespace QZTramites
