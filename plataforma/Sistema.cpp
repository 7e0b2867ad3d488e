#include "plataforma/Sistema.h"

namespace plataforma {

std::string CarpetaWindows() { return {}; }
std::string CarpetaSistema() { return {}; }
std::string CarpetaTemporal() { return {}; }
std::string NombreEquipo() { return {}; }
uint32_t GetTempFileName(std::string_view, std::string_view, uint32_t, std::string&) { return 0; }
bool ExisteProceso(int32_t) { return false; }

}  // namespace plataforma
