#pragma once

#include "plataforma/Atrapar.h"
#include "pruebas/FuenteEnVigor.h"

namespace plataforma::pruebas {

// Puts a fault source of the trapped routines in force for the life of the
// object, then puts back the one it replaced.
using FallosRutinas = FuenteEnVigor<FuenteFallosRutinas, &EstablecerFallosRutinas>;

}  // namespace plataforma::pruebas
