#pragma once

#include <cstdint>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// The digits of amounts in the current currency, as the type catalogue keeps
// them. Storage types of amounts read them at every call through this face
// of the catalogue, so that a change of currency applies at once. Used only
// inside QZDatos.
class iDigitosImporte {
 public:
  virtual ~iDigitosImporte() = default;
  virtual uint8_t bytEnterosImporte() const = 0;
  virtual uint8_t bytDecimalesImporte() const = 0;
};

}  // namespace QZDatos
