#pragma once

#include <zip.h>

#include <cstdint>
#include <string>

#include "plataforma/Ficheros.h"

namespace QZUtiles::interno {

// The archive libzip writes, made through the file layer: the bytes go to a
// temporary file beside `archivo` (a path as the system writes it), in large
// blocks, and Confirmar puts it in the target's place once libzip has closed
// the archive. Ending unconfirmed leaves any earlier archive as it was and
// removes the temporary file. The object outlives the archive that writes
// into it; the source does not own it.
class DestinoZip {
 public:
  // Raises ErrorVB when the target cannot be replaced.
  explicit DestinoZip(const std::string& archivo);
  ~DestinoZip();
  DestinoZip(const DestinoZip&) = delete;
  DestinoZip& operator=(const DestinoZip&) = delete;

  // A new source for zip_open_from_source, or null (with `error` set).
  zip_source_t* Fuente(zip_error_t* error);
  // Renames the written archive over the target. Raises ErrorVB.
  void Confirmar();

 private:
  static zip_int64_t Llamada(void* estado, void* datos, zip_uint64_t n, zip_source_cmd_t orden);
  zip_int64_t Atender(void* datos, zip_uint64_t n, zip_source_cmd_t orden);
  zip_int64_t Escribir(const void* datos, zip_uint64_t n);
  zip_int64_t Posicionar(void* datos, zip_uint64_t n);
  void Volcar();

  plataforma::ArchivoSustituto sustituto_;
  // Bytes not yet written, which belong at the current place.
  std::string pendiente_;
  uint64_t posicion_ = 0;
  uint64_t longitud_ = 0;
  zip_error_t error_;
};

}  // namespace QZUtiles::interno
