/*
 * Keeps the flags in two parallel vectors indexed by position minus 1, and updates the count and
 * the highest flagged position on each change so that readers need no scan. Dimensionar must run
 * first, since until then every position is out of range.
 */
#include "datos/modelo/clsAccesoBDOrderBy.h"

#include "plataforma/ErrorVB.h"

namespace QZDatos {

void clsAccesoBDOrderBy::Dimensionar(int16_t n) {
  const size_t tamano = n > 0 ? static_cast<size_t>(n) : 0;
  orderBy_.assign(tamano, false);
  desc_.assign(tamano, false);
  numCampos_ = 0;
  ultimo_ = 0;
}

void clsAccesoBDOrderBy::Clear() { Dimensionar(static_cast<int16_t>(orderBy_.size())); }

size_t clsAccesoBDOrderBy::Indice(int16_t posicion) const {
  if (posicion < 1 || static_cast<size_t>(posicion) > orderBy_.size())
    plataforma::Raise(plataforma::vbErrSubindice);
  return static_cast<size_t>(posicion - 1);
}

void clsAccesoBDOrderBy::booOrderBy(int16_t posicion, bool valor) {
  const size_t i = Indice(posicion);
  // Counts only real changes, so setting the same flag twice does not count twice.
  if (valor != orderBy_[i]) numCampos_ = static_cast<int16_t>(numCampos_ + (valor ? 1 : -1));
  orderBy_[i] = valor;
  if (valor && posicion > ultimo_) {
    ultimo_ = posicion;
  } else if (!valor && posicion == ultimo_) {
    // Removing the highest flag searches downwards for the next: with 2 and 5 flagged, clearing 5
    // leaves 2.
    ultimo_ = 0;
    for (int16_t p = static_cast<int16_t>(posicion - 1); p >= 1; --p) {
      if (orderBy_[static_cast<size_t>(p - 1)]) {
        ultimo_ = p;
        break;
      }
    }
  }
}

bool clsAccesoBDOrderBy::booOrderBy(int16_t posicion) const { return orderBy_[Indice(posicion)]; }

void clsAccesoBDOrderBy::booOrderDesc(int16_t posicion, bool valor) {
  desc_[Indice(posicion)] = valor;
}

bool clsAccesoBDOrderBy::booOrderDesc(int16_t posicion) const { return desc_[Indice(posicion)]; }

}  // namespace QZDatos
