#include "plataforma/interno/EscrituraAtomica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/interno/FallosFicheros.h"

namespace plataforma::interno {

namespace {

std::atomic<unsigned> contador{0};

[[noreturn]] void FallaErrno(int e) { Raise(NumeroErrorDeErrno(e)); }

// A symbolic link is replaced through its target, so the link itself stays.
std::string DestinoReal(const std::string& destino) {
  struct stat st;
  if (::lstat(destino.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return destino;
  char real[PATH_MAX];
  if (::realpath(destino.c_str(), real) == nullptr) return destino;
  return real;
}

std::string Carpeta(const std::string& ruta) {
  size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return ruta.substr(0, barra);
}

void SincronizarCarpeta(const std::string& carpeta) {
  int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already made
  ::close(fd);
}

}  // namespace

EscrituraAtomica::EscrituraAtomica(const std::string& destino) : destino_(DestinoReal(destino)) {
  size_t barra = destino_.rfind('/');
  std::string carpeta = barra == std::string::npos ? "" : destino_.substr(0, barra + 1);
  std::string base = barra == std::string::npos ? destino_ : destino_.substr(barra + 1);
  // Names already taken (a leftover of a crash) are skipped; the mode 0666
  // lets the umask decide, as for any file the program creates.
  for (int intento = 0; intento < 100; ++intento) {
    std::string nombre = carpeta + "." + base + "." + std::to_string(::getpid()) + "." +
                         std::to_string(contador++) + "~";
    int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temporal_ = nombre;
      fd_.Tomar(fd);
      struct stat st;
      modoNuevo_ = ::fstat(fd, &st) == 0 ? st.st_mode & 07777 : 0600;
      return;
    }
    // The temporary file is made in the target's folder: a missing name
    // there means the folder is missing.
    if (errno != EEXIST) Raise(NumeroErrorDeErrno(errno, true));
  }
  FallaErrno(EEXIST);
}

EscrituraAtomica::~EscrituraAtomica() {
  fd_.Cerrar();
  if (!confirmado_ && !temporal_.empty()) ::unlink(temporal_.c_str());
}

void EscrituraAtomica::Escribir(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = EscribirSistema(fd_.get(), bytes.data(), bytes.size(), destino_);
    if (n < 0) {
      if (errno == EINTR) continue;
      FallaErrno(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void EscrituraAtomica::Posicionar(int64_t posicion) {
  if (posicion < 0) Raise(vbErrLlamadaNoValida);
  if (fd_.get() < 0) Raise(vbErrNumeroArchivo);
  if (::lseek(fd_.get(), static_cast<off_t>(posicion), SEEK_SET) < 0) FallaErrno(errno);
}

void EscrituraAtomica::Cerrar() {
  if (fd_.get() < 0) return;
  if (::fsync(fd_.get()) != 0) FallaErrno(errno);
  int fd = fd_.Soltar();
  if (::close(fd) != 0) FallaErrno(errno);
}

void EscrituraAtomica::Confirmar() {
  Cerrar();
  // By name: the temporary file is closed by now.
  struct stat st;
  ::chmod(temporal_.c_str(), ::stat(destino_.c_str(), &st) == 0 ? st.st_mode & 07777 : modoNuevo_);
  if (RenombrarSistema(temporal_, destino_) != 0) FallaErrno(errno);
  confirmado_ = true;
  SincronizarCarpeta(Carpeta(destino_));
}

}  // namespace plataforma::interno
