/*
 * Feeds a disk file to libzip by answering its source commands through one callback. Crear makes
 * the object, whose constructor notes size, time and mode; libzip then drives it through open,
 * reads and seeks, close, and at last free, which deletes it. Failures become -1 with the cause in
 * error_, which libzip fetches with ZIP_SOURCE_ERROR. posicion_ is the logical place, and Leer
 * moves the real file only when the block in hand does not cover it.
 */
#include "utiles/interno/FuenteFicheroZip.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "plataforma/Atrapar.h"

namespace QZUtiles::interno {

namespace {

// The file is read in pieces of this size.
constexpr size_t kBloque = size_t{1} << 18;

}  // namespace

zip_source_t* FuenteFicheroZip::Crear(const std::string& ruta, zip_error_t* error) {
  // Only a plain file: opening a named pipe would wait for a writer.
  if (!plataforma::EsFichero(ruta)) {
    zip_error_set(error, ZIP_ER_OPEN, 0);
    return nullptr;
  }
  FuenteFicheroZip* fuente = plataforma::Atrapar(
      "FuenteFicheroZip", "Crear", static_cast<FuenteFicheroZip*>(nullptr),
      [&] { return new FuenteFicheroZip(ruta); }, [&] { zip_error_set(error, ZIP_ER_OPEN, 0); });
  if (fuente == nullptr) return nullptr;
  zip_source_t* zs = zip_source_function_create(&FuenteFicheroZip::Llamada, fuente, error);
  // libzip owns the object only once the source exists; after a failed creation no ZIP_SOURCE_FREE
  // comes, so it is deleted here.
  if (zs == nullptr) delete fuente;
  return zs;
}

// The file is examined once, when the source is made; it is opened again
// for each reading, so that many sources hold no files open meanwhile.
FuenteFicheroZip::FuenteFicheroZip(const std::string& ruta) : ruta_(ruta) {
  zip_error_init(&error_);
  const auto archivo = plataforma::Archivo::Abrir(ruta_, plataforma::ModoArchivo::Input);
  longitud_ = static_cast<uint64_t>(archivo->Longitud());
  modificado_ = archivo->Modificado();
  permisos_ = archivo->Permisos();
}

FuenteFicheroZip::~FuenteFicheroZip() { zip_error_fini(&error_); }

zip_int64_t FuenteFicheroZip::Llamada(void* estado, void* datos, zip_uint64_t n,
                                      zip_source_cmd_t orden) {
  auto* fuente = static_cast<FuenteFicheroZip*>(estado);
  // Handled outside Atrapar because the object is gone afterwards, and the failure handler below
  // writes to its error_.
  if (orden == ZIP_SOURCE_FREE) {
    delete fuente;
    return 0;
  }
  // No exception may cross libzip.
  return plataforma::Atrapar(
      "FuenteFicheroZip", "Llamada", zip_int64_t{-1},
      [&] { return fuente->Atender(datos, n, orden); },
      [&] {
        zip_error_set(&fuente->error_, orden == ZIP_SOURCE_OPEN ? ZIP_ER_OPEN : ZIP_ER_READ, 0);
      });
}

zip_int64_t FuenteFicheroZip::Atender(void* datos, zip_uint64_t n, zip_source_cmd_t orden) {
  switch (orden) {
    case ZIP_SOURCE_OPEN:
      if (!archivo_) archivo_ = plataforma::Archivo::Abrir(ruta_, plataforma::ModoArchivo::Input);
      posicion_ = 0;
      // With an empty block the range test in Leer fails for every position, so the first read
      // goes to the file whatever inicioBloque_ still holds.
      bloque_.clear();
      return 0;
    case ZIP_SOURCE_READ:
      return Leer(static_cast<char*>(datos), n);
    case ZIP_SOURCE_CLOSE:
      archivo_.reset();
      bloque_.clear();
      return 0;
    case ZIP_SOURCE_SEEK: {
      const zip_int64_t nueva =
          zip_source_seek_compute_offset(posicion_, longitud_, datos, n, &error_);
      if (nueva < 0) return -1;
      // Only the logical place changes; a seek that stays within the block costs no file access.
      posicion_ = static_cast<uint64_t>(nueva);
      return 0;
    }
    case ZIP_SOURCE_TELL:
      return static_cast<zip_int64_t>(posicion_);
    case ZIP_SOURCE_STAT:
      return Estado(datos, n);
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
      return Atributos(datos, n);
    case ZIP_SOURCE_ACCEPT_EMPTY:
      return 0;
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&error_, datos, n);
    case ZIP_SOURCE_SUPPORTS:
      return ZIP_SOURCE_SUPPORTS_SEEKABLE |
             zip_source_make_command_bitmap(ZIP_SOURCE_GET_FILE_ATTRIBUTES, ZIP_SOURCE_ACCEPT_EMPTY,
                                            -1);
    default:
      zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

// Up to the size the file had when it was examined, as libzip expects.
zip_int64_t FuenteFicheroZip::Leer(char* destino, zip_uint64_t n) {
  if (!archivo_) {
    zip_error_set(&error_, ZIP_ER_INTERNAL, 0);
    return -1;
  }
  // Cuts the request to what is left: with length 100 and position 90, asking for 50 gives 10, and
  // at 100 gives 0, the end of the file. The inner min keeps the unsigned subtraction from
  // wrapping.
  n = std::min<zip_uint64_t>(n, longitud_ - std::min(posicion_, longitud_));
  zip_uint64_t copiados = 0;
  while (copiados < n) {
    // A request may span blocks: with a full block from offset 0 (262144 bytes), 300 bytes wanted
    // at 262000 take 144 from it and 156 from the next.
    if (posicion_ < inicioBloque_ || posicion_ >= inicioBloque_ + bloque_.size()) {
      archivo_->Posicionar(static_cast<int64_t>(posicion_));
      bloque_ = archivo_->Leer(kBloque);
      inicioBloque_ = posicion_;
      // Nothing more to read before n is reached: the bytes copied so far are returned as a short
      // read, not as an error.
      if (bloque_.empty()) break;
    }
    const size_t desde = static_cast<size_t>(posicion_ - inicioBloque_);
    const size_t cuantos =
        static_cast<size_t>(std::min<zip_uint64_t>(n - copiados, bloque_.size() - desde));
    std::memcpy(destino + copiados, bloque_.data() + desde, cuantos);
    copiados += cuantos;
    posicion_ += cuantos;
  }
  return static_cast<zip_int64_t>(copiados);
}

zip_int64_t FuenteFicheroZip::Estado(void* datos, zip_uint64_t n) const {
  if (n < sizeof(zip_stat_t)) return -1;
  auto* st = static_cast<zip_stat_t*>(datos);
  zip_stat_init(st);
  st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
  st->size = longitud_;
  st->mtime = static_cast<time_t>(modificado_);
  return sizeof(zip_stat_t);
}

// A Unix plain file with its mode, marked read-only for other systems when
// its owner may not write it.
zip_int64_t FuenteFicheroZip::Atributos(void* datos, zip_uint64_t n) const {
  if (n < sizeof(zip_file_attributes_t)) return -1;
  auto* a = static_cast<zip_file_attributes_t*>(datos);
  zip_file_attributes_init(a);
  a->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
  a->host_system = ZIP_OPSYS_UNIX;
  // The Unix mode goes in the high 16 bits and the read-only flag in bit 0: mode 0644 gives
  // 0x81A40000, mode 0444 gives 0x81240001.
  a->external_file_attributes =
      ((S_IFREG | permisos_) << 16) | ((permisos_ & S_IWUSR) != 0 ? 0u : 1u);
  return sizeof(zip_file_attributes_t);
}

}  // namespace QZUtiles::interno
