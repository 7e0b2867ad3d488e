#pragma once

#include <cstdint>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// Kind of read-only record set; every value other than 1 reads forward only.
enum bdRstTipoLectura : int16_t {
  bdRstUniDireccional = 0,
  bdRstBiDireccional = 1,
};

}  // namespace QZDatos
