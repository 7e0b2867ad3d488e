#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "plataforma/impresora/Exporta.h"

namespace PLATAFORMA_IMPRESORA_API plataforma {

// The runtime's Printers collection: the installed printers when it was
// taken, by position from 0 in the platform's order.
class ColeccionImpresoras {
 public:
  explicit ColeccionImpresoras(std::vector<std::string> nombres);

  int32_t Count() const;
  // Device name of the printer at `indice` (0 to Count - 1); raises 9 outside.
  std::string DeviceName(int32_t indice) const;

 private:
  std::vector<std::string> nombres_;
};

}  // namespace plataforma
