#include "plataforma/Rutas.h"

namespace plataforma {

std::string RutaLocal(std::string_view ruta) { return std::string(ruta); }
std::string RutaSistema(std::string_view rutaLocal) { return std::string(rutaLocal); }

}  // namespace plataforma
