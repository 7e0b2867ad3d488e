/*
 * Offers compression and expansion of files through integer handles and numeric results. Opening
 * stores a file in a process-wide table and answers its number; compression looks up two such
 * numbers and streams one file into the other; closing takes the entry out. Expansion works from
 * paths and does not use the table. File and codec work runs inside Atrapar or Ejecutar, so that
 * errors raised there do not reach the caller.
 */
#include "plataforma/pkware/BibliotecaPkware.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/pkware/Pkware.h"

namespace plataforma {

namespace {

constexpr int32_t kManejadorNoValido = -1;
constexpr const char* kClase = "PKWARE";

// The open handles of the process; the library's handles are plain numbers
// that the caller hands back, so they are kept in one table.
class TablaManejadores {
 public:
  int32_t Anadir(std::unique_ptr<Archivo> archivo) {
    std::lock_guard<std::mutex> cerrojo(m_);
    // Numbers count up instead of filling gaps, so a handle just closed does not come to name
    // another file.
    const int32_t h = siguiente_++;
    archivos_[h] = std::move(archivo);
    return h;
  }
  // Hands ownership to the caller, so the file is closed after the lock is released, and a second
  // call with the same handle gets null.
  std::unique_ptr<Archivo> Quitar(int32_t h) {
    std::lock_guard<std::mutex> cerrojo(m_);
    auto it = archivos_.find(h);
    if (it == archivos_.end()) return nullptr;
    auto archivo = std::move(it->second);
    archivos_.erase(it);
    return archivo;
  }
  // The pointer is borrowed: the table still owns the file, and the pointer lasts only until that
  // handle is closed.
  Archivo* Buscar(int32_t h) {
    std::lock_guard<std::mutex> cerrojo(m_);
    auto it = archivos_.find(h);
    return it == archivos_.end() ? nullptr : it->second.get();
  }

 private:
  std::mutex m_;
  std::map<int32_t, std::unique_ptr<Archivo>> archivos_;
  int32_t siguiente_ = 1;
};

TablaManejadores& Manejadores() {
  static TablaManejadores tabla;
  return tabla;
}

int32_t Abrir(const char* rutina, std::string_view ruta, ModoArchivo modo) {
  return Atrapar(kClase, rutina, kManejadorNoValido, [&] {
    auto archivo = Archivo::Abrir(ruta, modo);
    // A null result must not enter the table, or the caller would get a valid-looking handle with
    // no file behind it.
    if (!archivo) return kManejadorNoValido;
    return Manejadores().Anadir(std::move(archivo));
  });
}

int32_t Codigo(ResultadoPkware r) { return static_cast<int32_t>(r); }

// The codec's source over an open file, read piece by piece.
FuentePkware LectorDe(Archivo& archivo) {
  // The file is captured by reference and must outlive the returned source. Each call continues
  // from where the last one stopped, and an empty piece answers 0.
  return [&archivo](char* destino, size_t maximo) {
    const std::string pieza = archivo.Leer(maximo);
    std::memcpy(destino, pieza.data(), pieza.size());
    return pieza.size();
  };
}

}  // namespace

int32_t PKCreateFile(std::string_view ruta) {
  return Abrir("PKCreateFile", ruta, ModoArchivo::Output);
}

int32_t PKOpenFile(std::string_view ruta) { return Abrir("PKOpenFile", ruta, ModoArchivo::Input); }

void PKCloseFile(int32_t manejador) {
  auto archivo = Manejadores().Quitar(manejador);
  if (!archivo) return;
  // Closing is best effort, as the library's own close.
  Ejecutar(kClase, "PKCloseFile", [&] { archivo->Cerrar(); });
}

int32_t PKCompressH2H(int32_t origen, int32_t destino, int32_t diccionario, int32_t modo,
                      int32_t& reservado1, int32_t& reservado2) {
  reservado1 = 0;
  reservado2 = 0;
  // Checked before the cast to LiteralesPkware and before the handles, so mode 2 gives
  // ModoNoValido even when a handle is unknown. The dictionary size is left to the codec.
  if (modo != 0 && modo != 1) return Codigo(ResultadoPkware::ModoNoValido);
  Archivo* entrada = Manejadores().Buscar(origen);
  Archivo* salida = Manejadores().Buscar(destino);
  if (!entrada || !salida) return Codigo(ResultadoPkware::Abortado);
  return Atrapar(kClase, "PKCompressH2H", Codigo(ResultadoPkware::Abortado), [&] {
    return Codigo(ImplodeFlujo(LectorDe(*entrada), static_cast<LiteralesPkware>(modo),
                               static_cast<uint32_t>(diccionario),
                               [salida](std::string_view pieza) { salida->Escribir(pieza); }));
  });
}

int32_t PKExtractFile2File(std::string_view origen, std::string_view destino, int32_t& reservado) {
  reservado = 0;
  return Atrapar(kClase, "PKExtractFile2File", Codigo(ResultadoPkware::Abortado), [&] {
    auto entrada = Archivo::Abrir(origen, ModoArchivo::Input);
    ArchivoSustituto salida(destino);
    const ResultadoPkware r = ExplodeFlujo(
        LectorDe(*entrada), [&salida](std::string_view pieza) { salida.Escribir(pieza); });
    // Pieces may already be written when the codec finds bad data, so the final result decides
    // here whether they replace the destination.
    if (r == ResultadoPkware::Correcto) salida.Confirmar();
    return Codigo(r);
  });
}

}  // namespace plataforma
