#include "utiles/interno/DestinoZip.h"

#include <algorithm>
#include <cerrno>

#include "plataforma/Atrapar.h"

namespace QZUtiles::interno {

namespace {

// Bytes are handed to the file layer in pieces of at least this size.
constexpr size_t kBloque = size_t{1} << 18;

}  // namespace

DestinoZip::DestinoZip(const std::string& archivo) : sustituto_(archivo) {
  zip_error_init(&error_);
}

DestinoZip::~DestinoZip() { zip_error_fini(&error_); }

zip_source_t* DestinoZip::Fuente(zip_error_t* error) {
  return zip_source_function_create(&DestinoZip::Llamada, this, error);
}

void DestinoZip::Confirmar() { sustituto_.Confirmar(); }

zip_int64_t DestinoZip::Llamada(void* estado, void* datos, zip_uint64_t n, zip_source_cmd_t orden) {
  auto* destino = static_cast<DestinoZip*>(estado);
  // No exception may cross libzip.
  return plataforma::Atrapar(
      "DestinoZip", "Llamada", zip_int64_t{-1}, [&] { return destino->Atender(datos, n, orden); },
      [&] { zip_error_set(&destino->error_, ZIP_ER_WRITE, 0); });
}

zip_int64_t DestinoZip::Atender(void* datos, zip_uint64_t n, zip_source_cmd_t orden) {
  switch (orden) {
    case ZIP_SOURCE_STAT:
      // The archive is always a new one: libzip then reads nothing of it.
      zip_error_set(&error_, ZIP_ER_READ, ENOENT);
      return -1;
    case ZIP_SOURCE_BEGIN_WRITE:
      pendiente_.clear();
      posicion_ = longitud_ = 0;
      return 0;
    case ZIP_SOURCE_WRITE:
      return Escribir(datos, n);
    case ZIP_SOURCE_SEEK_WRITE:
      return Posicionar(datos, n);
    case ZIP_SOURCE_TELL_WRITE:
      return static_cast<zip_int64_t>(posicion_);
    case ZIP_SOURCE_COMMIT_WRITE:
      Volcar();
      sustituto_.Cerrar();
      return 0;
    case ZIP_SOURCE_ROLLBACK_WRITE:
      pendiente_.clear();
      return 0;
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&error_, datos, n);
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
      // Reading, and removing the archive (libzip asks it for an archive
      // left without entries, which is never made).
      zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

zip_int64_t DestinoZip::Escribir(const void* datos, zip_uint64_t n) {
  pendiente_.append(static_cast<const char*>(datos), static_cast<size_t>(n));
  posicion_ += n;
  longitud_ = std::max(longitud_, posicion_);
  if (pendiente_.size() >= kBloque) Volcar();
  return static_cast<zip_int64_t>(n);
}

// libzip goes back to complete an entry's header once its data is written.
zip_int64_t DestinoZip::Posicionar(void* datos, zip_uint64_t n) {
  Volcar();
  const zip_int64_t nueva = zip_source_seek_compute_offset(posicion_, longitud_, datos, n, &error_);
  if (nueva < 0) return -1;
  sustituto_.Posicionar(nueva);
  posicion_ = static_cast<uint64_t>(nueva);
  return 0;
}

void DestinoZip::Volcar() {
  if (pendiente_.empty()) return;
  sustituto_.Escribir(pendiente_);
  pendiente_.clear();
}

}  // namespace QZUtiles::interno
