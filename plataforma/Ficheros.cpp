#include "plataforma/Ficheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "plataforma/ErrorVB.h"
#include "plataforma/Rutas.h"
#include "plataforma/interno/Descriptor.h"
#include "plataforma/interno/EscrituraAtomica.h"
#include "plataforma/interno/FallosFicheros.h"

namespace plataforma {

namespace {

using interno::Descriptor;

std::string CarpetaDe(const std::string& ruta) {
  std::string sinBarra = ruta;
  while (sinBarra.size() > 1 && sinBarra.back() == '/') sinBarra.pop_back();
  size_t barra = sinBarra.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : sinBarra.substr(0, barra);
}

bool EsCarpetaLocal(const std::string& local) {
  struct stat st;
  return ::stat(local.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing name is "file not found" when its folder exists and "path not
// found" when the folder is missing too.
[[noreturn]] void FallaErrno(int e, const std::string& local) {
  Raise(NumeroErrorDeErrno(e, e == ENOENT && !EsCarpetaLocal(CarpetaDe(local))));
}

struct flock CerrojoCompleto(short tipo) {
  struct flock fl {};
  fl.l_type = tipo;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;
  fl.l_pid = 0;
  return fl;
}

// True when another open file description holds a write lock over the whole
// file, the lock of an exclusive open. Byte-range locks (a database engine's)
// are not a hold. `siFalla` answers when the file cannot be examined.
bool CerrojoAjeno(int fd, bool siFalla) {
  struct flock fl = CerrojoCompleto(F_RDLCK);
  if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return siFalla;
  return fl.l_type != F_UNLCK && fl.l_start == 0 && fl.l_len == 0;
}

bool RetenidoLocal(const std::string& local) {
  // O_NONBLOCK so that a named pipe never blocks the probe.
  Descriptor fd(::open(local.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return errno != ENOENT && errno != ENOTDIR;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return true;
  if (S_ISDIR(st.st_mode)) return false;
  return CerrojoAjeno(fd.get(), true);
}

void RechazarRetenido(const std::string& local) {
  if (RetenidoLocal(local)) Raise(vbErrPermiso);
}

int BanderasDe(ModoArchivo modo, bool exclusivo) {
  switch (modo) {
    case ModoArchivo::Input:
      // A write lock needs a descriptor open for writing.
      return exclusivo ? O_RDWR : O_RDONLY;
    case ModoArchivo::Output:
      // Never O_TRUNC: the file is emptied only once it is known to be free.
      return O_WRONLY | O_CREAT;
    case ModoArchivo::Append:
      return O_WRONLY | O_APPEND | O_CREAT;
    case ModoArchivo::Binary:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

// An exclusive open never follows a link in the last name, and O_NONBLOCK
// keeps a named pipe in that place from blocking it; the flag is cleared
// once the file is known to be a plain file.
int AbrirDescriptor(const std::string& local, ModoArchivo modo, bool exclusivo, bool privado) {
  const int banderas = BanderasDe(modo, exclusivo) | O_NOCTTY | O_CLOEXEC |
                       (exclusivo ? O_NOFOLLOW | O_NONBLOCK : 0);
  int fd = ::open(local.c_str(), banderas, privado ? 0600 : 0666);
  // As the runtime does, Binary falls back to reading a file it may not write.
  if (fd < 0 && modo == ModoArchivo::Binary && !exclusivo && (errno == EACCES || errno == EROFS)) {
    fd = ::open(local.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  }
  if (fd < 0) FallaErrno(errno, local);
  return fd;
}

void Retener(int fd) {
  struct flock fl = CerrojoCompleto(F_WRLCK);
  if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return;
  Raise(NumeroErrorDeErrno(errno));
}

// True while the name still leads to the file open on the descriptor: an
// opener that got a file just before another deleted or replaced it holds a
// file that no longer bears the name.
bool NombreLlevaA(int fd, const std::string& local) {
  struct stat propio;
  struct stat actual;
  return ::fstat(fd, &propio) == 0 && ::stat(local.c_str(), &actual) == 0 &&
         propio.st_dev == actual.st_dev && propio.st_ino == actual.st_ino;
}

// Deletes a regular file under a lock on its first byte: no exclusive opener
// can take the file between the check and the deletion, and a database
// engine's byte-range locks (far from byte 0) do not stand in the way. The
// lock is a write lock whenever the file can be opened for writing, so two
// deleters of one name never both pass the check: the second would otherwise
// delete the name of a file that a newcomer created and holds meanwhile. A
// file that another opener holds, or whose name meanwhile leads to another
// file, is refused (70).
void BorrarSinTitular(const std::string& local) {
  constexpr int kBanderas = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  short tipo = F_WRLCK;
  int abierto = ::open(local.c_str(), O_RDWR | kBanderas);
  if (abierto < 0 && (errno == EACCES || errno == EROFS || errno == ETXTBSY)) {
    tipo = F_RDLCK;
    abierto = ::open(local.c_str(), O_RDONLY | kBanderas);
  }
  Descriptor fd(abierto);
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) FallaErrno(errno, local);
    Raise(vbErrPermiso);
  }
  struct flock fl = CerrojoCompleto(tipo);
  fl.l_len = 1;
  if (::fcntl(fd.get(), F_OFD_SETLK, &fl) != 0 || !NombreLlevaA(fd.get(), local)) {
    Raise(vbErrPermiso);
  }
  if (::unlink(local.c_str()) != 0) FallaErrno(errno, local);
}

bool MismoFichero(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The target of a rename as written in its last component: a name that
// differs from the source only in case renames the file to that spelling.
std::string DestinoEscrito(const std::string& local, std::string_view escrito) {
  std::string comoEscrito(escrito);
  for (char& c : comoEscrito) {
    if (c == '\\') c = '/';
  }
  size_t barra = comoEscrito.rfind('/');
  std::string ultimo = barra == std::string::npos ? comoEscrito : comoEscrito.substr(barra + 1);
  std::string carpeta = CarpetaDe(local);
  return (carpeta == "/" ? "" : carpeta) + "/" + ultimo;
}

void ComprobarOrigen(const std::string& local) {
  struct stat st;
  if (::lstat(local.c_str(), &st) != 0) FallaErrno(errno, local);
  if (!S_ISDIR(st.st_mode)) RechazarRetenido(local);
}

void RenombrarSinReemplazar(const std::string& origen, const std::string& destino) {
  if (interno::RenombrarSinReemplazoSistema(origen, destino) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) FallaErrno(errno, destino);
  // File systems without RENAME_NOREPLACE: check, then rename.
  struct stat st;
  if (::lstat(destino.c_str(), &st) == 0) Raise(vbErrArchivoExiste);
  if (interno::RenombrarSistema(origen, destino) != 0) FallaErrno(errno, destino);
}

bool EsBlanco(std::string_view ruta) {
  return ruta.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

int32_t NumeroErrorDeErrno(int errno_valor, bool buscandoCarpeta) {
  switch (errno_valor) {
    case ENOENT:
      return buscandoCarpeta ? vbErrRutaNoEncontrada : vbErrArchivoNoEncontrado;
    case ENOTDIR:
      return vbErrRutaNoEncontrada;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
      return vbErrPermiso;
    case EEXIST:
      return vbErrArchivoExiste;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return vbErrDiscoLleno;
    case EIO:
      return vbErrES;
    case EMFILE:
    case ENFILE:
      return vbErrDemasiadosArchivos;
    case ENXIO:
    case ENODEV:
      return vbErrDispositivo;
    case EXDEV:
      return 74;  // the runtime's "rename with a different drive"
    default:
      // EISDIR, ENOTEMPTY, ENAMETOOLONG, ELOOP, EINVAL and the rest.
      return vbErrAccesoRuta;
  }
}

int32_t GetAttr(std::string_view ruta) {
  std::string local = RutaLocal(ruta);
  struct stat st;
  if (::stat(local.c_str(), &st) != 0) FallaErrno(errno, local);
  int32_t atributos = vbNormal;
  if (S_ISDIR(st.st_mode)) atributos |= vbDirectory;
  if ((st.st_mode & S_IWUSR) == 0) atributos |= vbReadOnly;
  std::string sinBarra = local;
  while (sinBarra.size() > 1 && sinBarra.back() == '/') sinBarra.pop_back();
  size_t barra = sinBarra.rfind('/');
  std::string nombre = barra == std::string::npos ? sinBarra : sinBarra.substr(barra + 1);
  if (nombre.size() > 1 && nombre[0] == '.' && nombre != "..") atributos |= vbHidden;
  return atributos;
}

void SetAttr(std::string_view ruta, int32_t atributos) {
  std::string local = RutaLocal(ruta);
  struct stat st;
  if (::stat(local.c_str(), &st) != 0) FallaErrno(errno, local);
  mode_t modo = st.st_mode & 07777;
  modo = (atributos & vbReadOnly) != 0 ? (modo & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH})
                                       : (modo | S_IWUSR);
  if (::chmod(local.c_str(), modo) != 0) FallaErrno(errno, local);
}

std::string CurDir() {
  std::error_code error;
  const std::filesystem::path actual = std::filesystem::current_path(error);
  if (error) Raise(76, "CurDir", DescripcionError(76) + ": " + error.message());
  return RutaSistema(actual.string());
}

bool ExisteRuta(std::string_view ruta) {
  if (EsBlanco(ruta)) return false;
  struct stat st;
  return ::stat(RutaLocal(ruta).c_str(), &st) == 0;
}

namespace {

std::string Local(std::string_view ruta, bool rutaLocal) {
  return rutaLocal ? std::string(ruta) : RutaLocal(ruta);
}

}  // namespace

bool EsCarpeta(std::string_view ruta, bool rutaLocal) {
  return !EsBlanco(ruta) && EsCarpetaLocal(Local(ruta, rutaLocal));
}

bool EsFichero(std::string_view ruta, bool rutaLocal) {
  struct stat st;
  return !EsBlanco(ruta) && ::stat(Local(ruta, rutaLocal).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TipoRuta TipoDeRuta(std::string_view ruta, bool rutaLocal) {
  struct stat st;
  if (EsBlanco(ruta) || ::lstat(Local(ruta, rutaLocal).c_str(), &st) != 0) return TipoRuta::Ninguna;
  if (S_ISLNK(st.st_mode)) return TipoRuta::Enlace;
  if (S_ISDIR(st.st_mode)) return TipoRuta::Carpeta;
  return S_ISREG(st.st_mode) ? TipoRuta::Fichero : TipoRuta::Otra;
}

std::vector<std::string> NombresDeCarpeta(std::string_view carpeta, bool rutaLocal) {
  std::vector<std::string> nombres;
  DIR* dir = ::opendir(Local(carpeta, rutaLocal).c_str());
  if (dir == nullptr) return nombres;
  while (const dirent* e = ::readdir(dir)) {
    const std::string nombre = e->d_name;
    if (nombre != "." && nombre != "..") nombres.push_back(nombre);
  }
  ::closedir(dir);
  return nombres;
}

int64_t FileLen(std::string_view ruta) {
  std::string local = RutaLocal(ruta);
  struct stat st;
  if (::stat(local.c_str(), &st) != 0) FallaErrno(errno, local);
  return S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
}

void FileCopy(std::string_view origen, std::string_view destino) {
  auto entrada = Archivo::Abrir(origen, ModoArchivo::Input);
  std::string local = RutaLocal(destino);
  if (EsCarpetaLocal(local)) Raise(vbErrAccesoRuta);
  RechazarRetenido(local);
  interno::EscrituraAtomica salida(local);
  for (std::string bloque = entrada->Leer(65536); !bloque.empty(); bloque = entrada->Leer(65536)) {
    salida.Escribir(bloque);
  }
  salida.Confirmar();
}

void Name(std::string_view antiguo, std::string_view nuevo, bool rutaLocal) {
  std::string origen = Local(antiguo, rutaLocal);
  std::string destino = Local(nuevo, rutaLocal);
  ComprobarOrigen(origen);
  // Paths taken as they are name other files whenever they differ.
  if (!rutaLocal && MismoFichero(origen, destino)) {
    destino = DestinoEscrito(destino, nuevo);
    if (destino == origen) return;
    if (interno::RenombrarSistema(origen, destino) != 0) FallaErrno(errno, destino);
    return;
  }
  RenombrarSinReemplazar(origen, destino);
}

void Reemplazar(std::string_view origen, std::string_view destino, bool rutaLocal) {
  std::string desde = Local(origen, rutaLocal);
  std::string hacia = Local(destino, rutaLocal);
  ComprobarOrigen(desde);
  RechazarRetenido(hacia);
  if (interno::RenombrarSistema(desde, hacia) != 0) FallaErrno(errno, hacia);
}

void Kill(std::string_view ruta) {
  std::string local = RutaLocal(ruta);
  struct stat st;
  if (::lstat(local.c_str(), &st) != 0) FallaErrno(errno, local);
  // Kill deletes files only; a folder is no file it can find.
  if (S_ISDIR(st.st_mode)) Raise(vbErrArchivoNoEncontrado);
  if (S_ISREG(st.st_mode)) {
    BorrarSinTitular(local);
    return;
  }
  RechazarRetenido(local);
  if (::unlink(local.c_str()) != 0) FallaErrno(errno, local);
}

void MkDir(std::string_view ruta, bool rutaLocal) {
  std::string local = Local(ruta, rutaLocal);
  if (::mkdir(local.c_str(), 0777) == 0) return;
  // The runtime answers an existing folder with an access error, not 58.
  if (errno == EEXIST) Raise(vbErrAccesoRuta);
  Raise(NumeroErrorDeErrno(errno, true));
}

void RmDir(std::string_view ruta, bool rutaLocal) {
  std::string local = Local(ruta, rutaLocal);
  if (::rmdir(local.c_str()) != 0) Raise(NumeroErrorDeErrno(errno, true));
}

std::string LeerBytes(std::string_view ruta) {
  return Archivo::Abrir(ruta, ModoArchivo::Input)->LeerTodo();
}

void EscribirBytes(std::string_view ruta, std::string_view bytes) {
  ArchivoSustituto escritura(ruta);
  escritura.Escribir(bytes);
  escritura.Confirmar();
}

ArchivoSustituto::ArchivoSustituto(std::string_view ruta, bool rutaLocal) {
  std::string local = rutaLocal ? std::string(ruta) : RutaLocal(ruta);
  if (EsCarpetaLocal(local)) Raise(vbErrAccesoRuta);
  RechazarRetenido(local);
  // The rename would replace a read-only file; refuse it as a write would.
  if (::access(local.c_str(), F_OK) == 0 && ::access(local.c_str(), W_OK) != 0) {
    FallaErrno(errno, local);
  }
  escritura_ = std::make_unique<interno::EscrituraAtomica>(local);
}

ArchivoSustituto::~ArchivoSustituto() = default;

void ArchivoSustituto::Escribir(std::string_view bytes) { escritura_->Escribir(bytes); }
void ArchivoSustituto::Posicionar(int64_t posicion) { escritura_->Posicionar(posicion); }
void ArchivoSustituto::Cerrar() { escritura_->Cerrar(); }
void ArchivoSustituto::Confirmar() { escritura_->Confirmar(); }

bool RetenidoPorOtro(std::string_view ruta) { return RetenidoLocal(RutaLocal(ruta)); }

namespace {

// A file held exclusively is a file of the system's own (a user file, a held
// file): one reached through a second name (a hard link planted beside it)
// or that is no plain file is refused before it is locked or emptied.
void ComprobarPropio(int fd, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_nlink > 1) Raise(vbErrAccesoRuta);
  const int banderas = ::fcntl(fd, F_GETFL);
  if (banderas < 0 || ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) != 0)
    Raise(NumeroErrorDeErrno(errno));
}

}  // namespace

std::unique_ptr<Archivo> Archivo::Abrir(std::string_view ruta, ModoArchivo modo, bool exclusivo,
                                        bool privado) {
  std::string local = RutaLocal(ruta);
  Descriptor fd(AbrirDescriptor(local, modo, exclusivo, privado));
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) Raise(NumeroErrorDeErrno(errno));
  if (S_ISDIR(st.st_mode)) Raise(vbErrAccesoRuta);
  if (exclusivo) ComprobarPropio(fd.get(), st);
  // A file system without these locks does not stop a plain open.
  if (exclusivo) {
    Retener(fd.get());
    // The lock may have been won on a file that its holder deleted while
    // this open waited on it; another opener may hold the name anew.
    if (!NombreLlevaA(fd.get(), local)) Raise(vbErrPermiso);
  } else if (CerrojoAjeno(fd.get(), false)) {
    Raise(vbErrPermiso);
  }
  if (modo == ModoArchivo::Output && ::ftruncate(fd.get(), 0) != 0) {
    Raise(NumeroErrorDeErrno(errno));
  }
  return std::unique_ptr<Archivo>(new Archivo(fd.Soltar(), std::string(ruta)));
}

Archivo::~Archivo() { Cerrar(); }

namespace {

int DescriptorAbierto(int fd) {
  if (fd < 0) Raise(vbErrNumeroArchivo);
  return fd;
}

}  // namespace

void Archivo::Escribir(std::string_view bytes) {
  int fd = DescriptorAbierto(fd_);
  while (!bytes.empty()) {
    ssize_t n = interno::EscribirSistema(fd, bytes.data(), bytes.size(), ruta_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Raise(NumeroErrorDeErrno(errno));
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

std::string Archivo::Leer(size_t n) {
  int fd = DescriptorAbierto(fd_);
  std::string datos(n, '\0');
  size_t leidos = 0;
  while (leidos < n) {
    ssize_t r = interno::LeerSistema(fd, datos.data() + leidos, n - leidos, ruta_);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) Raise(NumeroErrorDeErrno(errno));
    if (r == 0) break;
    leidos += static_cast<size_t>(r);
  }
  datos.resize(leidos);
  return datos;
}

std::string Archivo::LeerTodo() {
  std::string datos;
  for (;;) {
    std::string bloque = Leer(65536);
    if (bloque.empty()) return datos;
    datos += bloque;
  }
}

namespace {

struct stat EstadoDe(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) Raise(NumeroErrorDeErrno(errno));
  return st;
}

}  // namespace

int64_t Archivo::Longitud() const {
  return static_cast<int64_t>(EstadoDe(DescriptorAbierto(fd_)).st_size);
}

int64_t Archivo::Modificado() const {
  return static_cast<int64_t>(EstadoDe(DescriptorAbierto(fd_)).st_mtime);
}

uint32_t Archivo::Permisos() const {
  return static_cast<uint32_t>(EstadoDe(DescriptorAbierto(fd_)).st_mode & 07777);
}

void Archivo::Posicionar(int64_t posicion) {
  if (posicion < 0) Raise(vbErrLlamadaNoValida);
  if (::lseek(DescriptorAbierto(fd_), static_cast<off_t>(posicion), SEEK_SET) < 0) {
    Raise(NumeroErrorDeErrno(errno));
  }
}

void Archivo::Truncar(int64_t longitud) {
  if (longitud < 0) Raise(vbErrLlamadaNoValida);
  if (::ftruncate(DescriptorAbierto(fd_), static_cast<off_t>(longitud)) != 0) {
    Raise(NumeroErrorDeErrno(errno));
  }
}

void Archivo::Sincronizar() {
  if (::fsync(DescriptorAbierto(fd_)) != 0) Raise(NumeroErrorDeErrno(errno));
}

void Archivo::EliminarYCerrar() {
  if (fd_ < 0) return;
  // Only the file this description holds is deleted: a name that now leads
  // to another file is left alone.
  const std::string local = RutaLocal(ruta_);
  const bool mismo = NombreLlevaA(fd_, local);
  const int error = mismo && ::unlink(local.c_str()) != 0 ? errno : 0;
  Cerrar();
  if (error != 0) FallaErrno(error, local);
}

void Archivo::Cerrar() {
  if (fd_ < 0) return;
  // Closing the description releases its lock.
  ::close(fd_);
  fd_ = -1;
}

namespace {

// The process's file-creation mask, read without changing it.
mode_t Mascara() {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  while (std::getline(estado, linea)) {
    if (linea.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(linea.substr(6), nullptr, 8));
  }
  return 022;
}

}  // namespace

bool MismoFichero(std::string_view a, std::string_view b) {
  std::error_code ec;
  return std::filesystem::equivalent(RutaLocal(a), RutaLocal(b), ec);
}

std::optional<IdentidadFichero> IdentidadDe(std::string_view ruta) {
  struct stat st;
  if (EsBlanco(ruta) || ::stat(RutaLocal(ruta).c_str(), &st) != 0) return std::nullopt;
  return IdentidadFichero{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

bool EsEnlace(std::string_view ruta) {
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(RutaLocal(ruta), ec));
}

std::string RutaResuelta(std::string_view ruta) {
  std::error_code ec;
  const auto resuelta = std::filesystem::weakly_canonical(RutaLocal(ruta), ec);
  if (ec) Raise(vbErrAccesoRuta);
  return resuelta.lexically_normal().string();
}

bool EnlazarFichero(std::string_view existente, std::string_view nuevo) {
  std::error_code ec;
  std::filesystem::create_hard_link(RutaLocal(existente), RutaLocal(nuevo), ec);
  if (ec == std::errc::file_exists) Raise(vbErrArchivoExiste);
  return !ec;
}

bool CrearFicheroNuevo(std::string_view rutaLocal, uint32_t permisos) {
  const std::string local(rutaLocal);
  const int fd = ::open(local.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(permisos));
  if (fd < 0) {
    if (errno == EEXIST) return false;
    FallaErrno(errno, local);
  }
  ::close(fd);
  return true;
}

void PermisosDe(std::string_view ruta, std::string_view modelo) {
  struct stat st;
  const mode_t modo =
      ::stat(RutaLocal(modelo).c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~Mascara());
  if (::chmod(RutaLocal(ruta).c_str(), modo) != 0) Raise(NumeroErrorDeErrno(errno));
}

}  // namespace plataforma
