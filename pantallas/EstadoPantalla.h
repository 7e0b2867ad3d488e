#pragma once

#include <cstdint>

#include "pantallas/Exporta.h"

namespace QZPANTALLAS_API QZPantallas {

// The states a host form publishes to ItfEsperaActiva.
enum EstadoPantalla : int32_t {
  espSinCargar = 0,
  espCargando = 1,
  espDescargando = 2,
  espDescargado = 3,
  espActivo = 4,
  espAceptado = 5,
  espCancelado = 6,
  espAnterior = 7,
  espSiguiente = 8,
};

}  // namespace QZPantallas
