/*
 * Finds the fallback key from settings and compares texts without stopping at the first
 * difference; the two functions share no state.
 */
#include "utiles/interno/ClaveMarca.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Sistema.h"

namespace QZUtiles::interno {

std::optional<std::string> ClavePorDefecto() {
  std::string clave = plataforma::Ajuste("QZ_CLAVE_MARCA");
  if (clave.empty()) {
    const std::string fichero = plataforma::Ajuste("QZ_CLAVE_MARCA_FICHERO");
    if (fichero.empty()) return std::nullopt;
    // A key file that cannot be read gives no key.
    clave = plataforma::Atrapar("ClaveMarca", "ClavePorDefecto", std::string(),
                                [&] { return plataforma::LeerBytes(fichero); });
    // A file holding "abc\r\nxyz" gives "abc"; one that starts with a line end gives an empty
    // text, hence no key.
    const size_t fin = clave.find_first_of("\r\n");
    if (fin != std::string::npos) clave.resize(fin);
  }
  if (clave.empty()) return std::nullopt;
  return clave;
}

bool IgualesTiempoConstante(std::string_view a, std::string_view b) {
  // Unequal lengths set a bit that the later ORs cannot clear, while the loop stays within the
  // shorter text.
  unsigned diferencia = a.size() == b.size() ? 0u : 1u;
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i)
    diferencia |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diferencia == 0;
}

}  // namespace QZUtiles::interno
