#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace plataforma::interno {

// The reads, writes and renames of the file layer, each asking first the
// fault source of the tests (Ficheros.h, EstablecerFallosFicheros): an
// injected failure sets errno and answers -1, as the system call would.
ssize_t LeerSistema(int fd, void* datos, size_t n, const std::string& ruta);
ssize_t EscribirSistema(int fd, const void* datos, size_t n, const std::string& ruta);
int RenombrarSistema(const std::string& origen, const std::string& destino);
int RenombrarSinReemplazoSistema(const std::string& origen, const std::string& destino);

}  // namespace plataforma::interno
