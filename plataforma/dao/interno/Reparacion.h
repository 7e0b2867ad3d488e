#pragma once

#include <string_view>

namespace plataforma::dao::interno {

// Repair of a damaged file and compaction; see DBEngine::RepairDatabase and
// DBEngine::CompactDatabase for what they promise.
void RepararBaseDatos(std::string_view ruta, int esperaMs);
void CompactarBaseDatos(std::string_view origen, std::string_view destino, int esperaMs);

}  // namespace plataforma::dao::interno
