#pragma once

#include <cstdint>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

// The dependency count of a definition: how many live records and lists (or
// query objects) are bound to it. Record and access definitions implement
// it; created as a class of its own it keeps nothing (reads 0, ignores
// writes). Shared; never raises.
class iDefinicion : public plataforma::Objeto {
 public:
  ~iDefinicion() override = default;

  // Returns the dependency count.
  virtual int32_t lngDependenciasActivas() const { return 0; }
  // Stores the dependency count.
  virtual void lngDependenciasActivas(int32_t /*valor*/) {}
};

}  // namespace QZDatos
