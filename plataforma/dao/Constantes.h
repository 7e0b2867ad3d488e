#pragma once

#include <cstdint>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// The engine's constants that callers pass, with DAO's numbers.

// Kinds of record set (OpenRecordset). Every kind but forward-only opens a
// snapshot: record sets of this engine are always read-only.
enum RecordsetTypeEnum : int32_t {
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
  dbOpenForwardOnly = 8,
};

// Options of Execute and OpenRecordset. Execute is all or nothing with or
// without dbFailOnError; dbReadOnly is what every record set is anyway.
enum RecordsetOptionEnum : int32_t {
  dbReadOnly = 4,
  dbFailOnError = 128,
};

// Workspace type of CreateWorkspace; only the file engine exists here.
enum WorkspaceTypeEnum : int32_t {
  dbUseODBC = 1,
  dbUseJet = 2,
};

// Action of DBEngine::Idle.
enum IdleEnum : int32_t {
  dbFreeLocks = 1,
  dbRefreshCache = 8,
};

// Type of a field (Field::Type), from the column's declared type.
enum DataTypeEnum : int32_t {
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,
  dbLong = 4,
  dbCurrency = 5,
  dbDouble = 7,
  dbDate = 8,
  dbText = 10,
  dbMemo = 12,
};

}  // namespace dao
}  // namespace plataforma
