#include "utiles/interno/ContrasenaZip.h"

#include "plataforma/Cadenas.h"

namespace QZUtiles::interno {

const char* const kContrasenaNoAdmitida =
    "La contraseña tiene caracteres que el cifrado tradicional del zip no admite.";

bool BytesContrasena(const std::string& contrasena, bool aes, std::string& bytes) {
  const std::string ansi = plataforma::AWindows1252(contrasena);
  // Characters without a byte in the code page come back as "?".
  if (plataforma::DeWindows1252(ansi) == contrasena) {
    bytes = ansi;
    return true;
  }
  if (!aes) return false;
  bytes = contrasena;
  return true;
}

}  // namespace QZUtiles::interno
