/*
 * Puts one process-wide fault source in front of the system's read, write and rename calls. Each
 * wrapper passes it the operation and a path: a nonzero answer becomes errno and the file is not
 * touched, while 0 lets the real call run. Partial transfers and EINTR are returned as they come,
 * so callers must loop.
 */
#include "plataforma/interno/FallosFicheros.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "plataforma/Ficheros.h"
#include "plataforma/interno/FuenteFallos.h"

namespace plataforma {
namespace {

interno::FuenteFallos<FuenteFallosFicheros>& Fuente() {
  static interno::FuenteFallos<FuenteFallosFicheros> fuente;
  return fuente;
}

// The errno that the fault source injects for this operation, 0 for none.
int Inyectado(OperacionFichero operacion, const std::string& ruta) {
  // The shared copy keeps the source alive during the call, even if another thread replaces it
  // meanwhile.
  const auto fuente = Fuente().Actual();
  return fuente ? (*fuente)(operacion, ruta) : 0;
}

}  // namespace

// The caller can pass the returned source back in to restore it.
FuenteFallosFicheros EstablecerFallosFicheros(FuenteFallosFicheros fuente) {
  return Fuente().Establecer(std::move(fuente));
}

namespace interno {

ssize_t LeerSistema(int fd, void* datos, size_t n, const std::string& ruta) {
  if (const int e = Inyectado(OperacionFichero::Lectura, ruta)) {
    errno = e;
    return -1;
  }
  return ::read(fd, datos, n);
}

ssize_t EscribirSistema(int fd, const void* datos, size_t n, const std::string& ruta) {
  if (const int e = Inyectado(OperacionFichero::Escritura, ruta)) {
    errno = e;
    return -1;
  }
  return ::write(fd, datos, n);
}

int RenombrarSistema(const std::string& origen, const std::string& destino) {
  // The source sees just the target path, so a fault cannot be chosen by origen.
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
  // The kernel checks and renames in one step, failing with EEXIST if destino exists; a separate
  // check beforehand would leave a gap.
  return ::renameat2(AT_FDCWD, origen.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE);
}

}  // namespace interno
}  // namespace plataforma
