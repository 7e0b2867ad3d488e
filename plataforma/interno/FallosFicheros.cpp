#include "plataforma/interno/FallosFicheros.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <utility>

#include "plataforma/Ficheros.h"

namespace plataforma {
namespace {

std::mutex& Cerrojo() {
  static std::mutex m;
  return m;
}

// Shared, so that a source that counts calls keeps one count, and called
// outside the lock, so that a source may itself touch files.
std::shared_ptr<FuenteFallosFicheros>& FuenteActual() {
  static std::shared_ptr<FuenteFallosFicheros> fuente;
  return fuente;
}

// The errno that the fault source injects for this operation, 0 for none.
int Inyectado(OperacionFichero operacion, const std::string& ruta) {
  std::shared_ptr<FuenteFallosFicheros> fuente;
  {
    std::lock_guard<std::mutex> guarda(Cerrojo());
    fuente = FuenteActual();
  }
  return fuente ? (*fuente)(operacion, ruta) : 0;
}

}  // namespace

FuenteFallosFicheros EstablecerFallosFicheros(FuenteFallosFicheros fuente) {
  auto nueva = fuente ? std::make_shared<FuenteFallosFicheros>(std::move(fuente)) : nullptr;
  std::lock_guard<std::mutex> guarda(Cerrojo());
  std::swap(FuenteActual(), nueva);
  return nueva ? *nueva : FuenteFallosFicheros();
}

namespace interno {

ssize_t EscribirSistema(int fd, const void* datos, size_t n, const std::string& ruta) {
  if (const int e = Inyectado(OperacionFichero::Escritura, ruta)) {
    errno = e;
    return -1;
  }
  return ::write(fd, datos, n);
}

int RenombrarSistema(const std::string& origen, const std::string& destino) {
  if (const int e = Inyectado(OperacionFichero::Renombrado, destino)) {
    errno = e;
    return -1;
  }
  return ::rename(origen.c_str(), destino.c_str());
}

int RenombrarSinReemplazoSistema(const std::string& origen, const std::string& destino) {
  if (const int e = Inyectado(OperacionFichero::Renombrado, destino)) {
    errno = e;
    return -1;
  }
  return ::renameat2(AT_FDCWD, origen.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE);
}

}  // namespace interno
}  // namespace plataforma
