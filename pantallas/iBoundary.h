#pragma once

#include <string>

#include "pantallas/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZPANTALLAS_API QZPantallas {

// An action entry point the host's own objects implement; the library
// publishes it and never calls it. This class does nothing.
class iBoundary : public plataforma::Objeto {
 public:
  virtual void Ejecutar(std::string p_strAccion, plataforma::Variant p_varParametros);
  virtual void EjecutarChild(std::string p_strAccion, plataforma::Variant p_varParametros);
};

}  // namespace QZPantallas
