#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/Variant.h"
#include "plataforma/dao/Constantes.h"

namespace plataforma::dao::interno {

// The rows of a record set, read whole when it opens, with the current
// position; shared by the record set and its fields.
struct Filas {
  std::vector<std::string> nombres;
  std::vector<DataTypeEnum> tipos;
  std::vector<Variant> valores;  // row after row
  int64_t filas = 0;
  int64_t posicion = 0;  // -1 before the first row, `filas` after the last
  bool cerrada = false;

  size_t Columnas() const { return nombres.size(); }
  bool HayActual() const { return posicion >= 0 && posicion < filas; }
};

}  // namespace plataforma::dao::interno
