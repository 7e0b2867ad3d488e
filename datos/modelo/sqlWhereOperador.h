#pragma once

#include <cstdint>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// WHERE operators of a key field of a query object.
enum sqlWhereOperador : int32_t {
  SQLWhereDefault = 0,
  SQLWhereIgual = 1,
  SQLWhereDistinto = 2,
  SQLWhereMayor = 3,
  SQLWhereMenor = 4,
  SQLWhereMayorOIgual = 5,
  SQLWhereMenorOIgual = 6,
  SQLWhereLike = 7,
};

}  // namespace QZDatos
