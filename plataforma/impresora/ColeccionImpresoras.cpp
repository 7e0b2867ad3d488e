/*
 * Keeps a list of printer names and hands them out by position, refusing a position outside the
 * list.
 */
#include "plataforma/impresora/ColeccionImpresoras.h"

#include "plataforma/ErrorVB.h"

namespace plataforma {

ColeccionImpresoras::ColeccionImpresoras(std::vector<std::string> nombres)
    : nombres_(std::move(nombres)) {}

int32_t ColeccionImpresoras::Count() const { return static_cast<int32_t>(nombres_.size()); }

std::string ColeccionImpresoras::DeviceName(int32_t indice) const {
  // Checked before the cast to size_t, which would turn -1 into a huge index.
  if (indice < 0 || indice >= Count()) Raise(vbErrSubindice, "Printers");
  return nombres_[static_cast<size_t>(indice)];
}

}  // namespace plataforma
