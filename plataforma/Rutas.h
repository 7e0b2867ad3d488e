#pragma once

#include <string>
#include <string_view>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// Turns a path as the system writes it into the path of this machine: "\" and
// "/" both separate, a leading drive letter ("C:") stands for the drive root
// (setting QZ_RAIZ_UNIDAD, default "/"), and when the exact name of a
// component does not exist it is found without regard to case (exact match
// first, then the first case-insensitive match in name order), so that
// upper-cased folders reach the same files. Components that do not exist are
// kept as written. Never raises.
std::string RutaLocal(std::string_view ruta);

// Writes a path of this machine the way the system writes paths, with "\"
// as the separator ("/tmp/qz/" gives "\tmp\qz\").
std::string RutaSistema(std::string_view rutaLocal);

}  // namespace plataforma
