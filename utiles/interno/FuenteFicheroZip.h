#pragma once

#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Ficheros.h"

namespace QZUtiles::interno {

// A file read by libzip through the file layer (a path as the system writes
// it): the archive to extract, or a file to put into one. It reports the
// file's size, time and Unix mode as libzip's own file source does, reads in
// large blocks, and serves libzip's small reads and seeks from the block in
// hand. An empty file is no archive. The source owns itself: libzip frees
// it with the archive or with zip_source_free.
class FuenteFicheroZip {
 public:
  // The source of the plain file at `ruta`, or null (with `error` set) when
  // it is none or cannot be opened.
  static zip_source_t* Crear(const std::string& ruta, zip_error_t* error);

  FuenteFicheroZip(const FuenteFicheroZip&) = delete;
  FuenteFicheroZip& operator=(const FuenteFicheroZip&) = delete;

 private:
  explicit FuenteFicheroZip(const std::string& ruta);
  ~FuenteFicheroZip();

  static zip_int64_t Llamada(void* estado, void* datos, zip_uint64_t n, zip_source_cmd_t orden);
  zip_int64_t Atender(void* datos, zip_uint64_t n, zip_source_cmd_t orden);
  zip_int64_t Leer(char* destino, zip_uint64_t n);
  zip_int64_t Estado(void* datos, zip_uint64_t n) const;
  zip_int64_t Atributos(void* datos, zip_uint64_t n) const;

  std::string ruta_;
  std::unique_ptr<plataforma::Archivo> archivo_;
  uint64_t longitud_ = 0;
  int64_t modificado_ = 0;
  uint32_t permisos_ = 0;
  uint64_t posicion_ = 0;
  // The bytes read last, from the file's offset inicioBloque_.
  std::string bloque_;
  uint64_t inicioBloque_ = 0;
  zip_error_t error_;
};

}  // namespace QZUtiles::interno
