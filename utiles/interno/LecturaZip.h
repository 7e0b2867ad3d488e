#pragma once

#include <cstdint>
#include <string>

#include "utiles/interno/ResultadoZip.h"

struct zip;

namespace QZUtiles::interno {

// Reading and extraction of a zip archive (paths as the system writes them),
// opened once for the count, the names and the extraction of one listing.
// Entry names are UTF-8, read as CP437 when the archive does not mark them
// as UTF-8. No member raises: each returns a ResultadoZip.
class LectorZip {
 public:
  LectorZip();
  ~LectorZip();
  LectorZip(const LectorZip&) = delete;
  LectorZip& operator=(const LectorZip&) = delete;

  int32_t ContarEntradas(const std::string& archivo, int32_t& entradas);
  // The name of the entry at `indice` (from 0).
  int32_t NombreEntrada(const std::string& archivo, int32_t indice, std::string& nombre);
  // Writes every entry (stored or deflated, plain or encrypted with either
  // traditional PKWARE or AES, the password's bytes as BytesContrasena gives
  // them) under `destino`, creating the folders of the names. Every name,
  // the password and every target are checked before anything is written:
  // an absolute name, a drive letter, a ".." step, a control character or a
  // link refuses the whole archive. Each entry is expanded and its CRC
  // checked into a temporary file beside its target, and the targets are
  // replaced only when every entry is sound; on a failure nothing is
  // replaced and the folders made are removed.
  int32_t Extraer(const std::string& archivo, const std::string& contrasena,
                  const std::string& destino);

 private:
  // Opens `archivo` unless it is the one already open.
  int32_t Abrir(const std::string& archivo);

  struct zip* zip_ = nullptr;
  std::string archivo_;
};

}  // namespace QZUtiles::interno
