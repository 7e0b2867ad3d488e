#include "plataforma/dao/interno/BloqueoArchivo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao::interno {

std::unique_ptr<BloqueoArchivo> BloqueoArchivo::Tomar(const std::string& rutaBase, Modo modo,
                                                      bool soloLectura) {
  const std::string ruta = RutaDelBloqueo(rutaBase);
  // Never through a link: a link planted in the place of the lock file would
  // make the open create or lock a file of somebody else's choosing.
  int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0 && errno != ELOOP && modo == Modo::Compartido) {
    fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0) {
    if (errno != ELOOP && soloLectura && modo == Modo::Compartido) {
      return std::unique_ptr<BloqueoArchivo>(new BloqueoArchivo(-1));
    }
    RaiseDAO(daoErrNoSePuedeAbrir, "DAO.Workspace", rutaBase);
  }
  struct flock fl {};
  fl.l_type = modo == Modo::Exclusivo ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EAGAIN || error == EACCES) return nullptr;
    RaiseDAO(daoErrDisco, "DAO.Workspace", rutaBase);
  }
  return std::unique_ptr<BloqueoArchivo>(new BloqueoArchivo(fd));
}

BloqueoArchivo::~BloqueoArchivo() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace plataforma::dao::interno
