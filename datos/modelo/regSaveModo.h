#pragma once

#include <cstdint>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// Export modes of records and lists; only regSaveINI writes anything.
enum regSaveModo : int32_t {
  regSaveINI = 1,
  regSaveXML = 2,
};

}  // namespace QZDatos
