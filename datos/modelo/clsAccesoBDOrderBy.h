#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// The order state of a query object: an ORDER BY flag and a DESC flag per
// field position (1 to n), the number of flagged fields and the highest
// flagged position (0 = none). Used only inside QZDatos; a position outside
// 1 to n raises 9.
class clsAccesoBDOrderBy {
 public:
  // Sizes the flags to positions 1 to n, all clear.
  void Dimensionar(int16_t n);
  // Clears every flag.
  void Clear();
  void booOrderBy(int16_t posicion, bool valor);
  bool booOrderBy(int16_t posicion) const;
  void booOrderDesc(int16_t posicion, bool valor);
  bool booOrderDesc(int16_t posicion) const;
  int16_t intNumCampos() const { return numCampos_; }
  int16_t intUltimo() const { return ultimo_; }

 private:
  size_t Indice(int16_t posicion) const;

  std::vector<bool> orderBy_;
  std::vector<bool> desc_;
  int16_t numCampos_ = 0;
  int16_t ultimo_ = 0;
};

}  // namespace QZDatos
