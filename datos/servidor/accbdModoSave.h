#pragma once

#include <cstdint>
#include "datos/Exporta.h"

namespace QZDATOS_API QZDatos {

// How a record is written: insert; update; insert, else update; delete the
// key's rows, then insert.
enum accbdModoSave : int16_t {
  accbdInsert = 1,
  accbdUpdate = 2,
  accbdInsertSinoUpdate = 3,
  accbdDeleteInsert = 4,
};

}  // namespace QZDatos
