#pragma once

#include "pantallas/EstadoPantalla.h"
#include "pantallas/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZPANTALLAS_API QZPantallas {

// What a host form publishes of its state for ItfEsperaActiva. Host forms
// derive from it; this class itself is never loaded.
class iFormEsperaActiva : public plataforma::Objeto {
 public:
  virtual EstadoPantalla Estado() const { return espSinCargar; }
};

}  // namespace QZPantallas
