#include "utiles/interno/ClaveMarca.h"

#include <cstdlib>

#include "plataforma/Ficheros.h"

namespace QZUtiles::interno {

namespace {

std::string Entorno(const char* nombre) {
  const char* valor = std::getenv(nombre);
  return valor ? valor : "";
}

}  // namespace

std::optional<std::string> ClavePorDefecto() {
  std::string clave = Entorno("QZ_CLAVE_MARCA");
  if (clave.empty()) {
    const std::string fichero = Entorno("QZ_CLAVE_MARCA_FICHERO");
    if (fichero.empty()) return std::nullopt;
    try {
      clave = plataforma::LeerBytes(fichero);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    const size_t fin = clave.find_first_of("\r\n");
    if (fin != std::string::npos) clave.resize(fin);
  }
  if (clave.empty()) return std::nullopt;
  return clave;
}

bool IgualesTiempoConstante(std::string_view a, std::string_view b) {
  unsigned diferencia = a.size() == b.size() ? 0u : 1u;
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i)
    diferencia |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diferencia == 0;
}

}  // namespace QZUtiles::interno
