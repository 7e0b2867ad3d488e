#pragma once

#include "plataforma/Ficheros.h"
#include "pruebas/FuenteEnVigor.h"

namespace plataforma::pruebas {

// Puts a fault source of the file layer in force for the life of the object,
// then puts back the one it replaced.
using FallosFicheros = FuenteEnVigor<FuenteFallosFicheros, &EstablecerFallosFicheros>;

}  // namespace plataforma::pruebas
