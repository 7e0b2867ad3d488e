#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "plataforma/Exporta.h"

namespace plataforma::interno {
class EscrituraAtomica;
}  // namespace plataforma::interno

namespace PLATAFORMA_API plataforma {

// The runtime's file statements over paths written either way (Rutas.h).
// Failures raise ErrorVB with the runtime's numbers: 53 file not found,
// 70 permission denied (also a file held exclusively by another opener),
// 75 path or file access error, 76 path not found, 58 file already exists,
// 57 device I/O error, 61 disk full.

// File attributes (GetAttr).
enum VbFileAttribute : int32_t {
  vbNormal = 0,
  vbReadOnly = 1,
  vbHidden = 2,
  vbSystem = 4,
  vbDirectory = 16,
  vbArchive = 32,
};

// Attributes of an existing file or folder; raises 53 (76 for a missing folder
// on the way).
int32_t GetAttr(std::string_view ruta);
// Sets the attributes of an existing file or folder. Read-only is the one
// attribute with a counterpart here: with vbReadOnly every write permission
// is taken away, without it the owner's is given back; the others are
// ignored. Raises 53 (76 for a missing folder on the way).
void SetAttr(std::string_view ruta, int32_t atributos);
// The current folder in the system's form; raises 76 when it cannot be read
// (removed meanwhile).
std::string CurDir();
// True when a file or folder exists at the path. Never raises.
bool ExisteRuta(std::string_view ruta);
// True when the path is a folder (links followed). Never raises. With
// `rutaLocal`, as for TipoDeRuta.
bool EsCarpeta(std::string_view ruta, bool rutaLocal = false);
// True when the path is a plain file (links followed). Never raises. With
// `rutaLocal`, as for TipoDeRuta.
bool EsFichero(std::string_view ruta, bool rutaLocal = false);
int64_t FileLen(std::string_view ruta);

// What a path names, without following a link in its last name. With
// `rutaLocal` (here and below), the path is a path of this machine, taken as
// it is (no search without regard to case). Never raises.
enum class TipoRuta { Ninguna, Fichero, Carpeta, Enlace, Otra };
TipoRuta TipoDeRuta(std::string_view ruta, bool rutaLocal = false);
// The names in a folder, without "." and "..", in no set order; none when
// the folder cannot be read. Never raises.
std::vector<std::string> NombresDeCarpeta(std::string_view carpeta, bool rutaLocal = false);

// Copies a file over any existing target.
void FileCopy(std::string_view origen, std::string_view destino);
// Renames a file or folder; raises 58 when the target exists. With
// `rutaLocal`, as for TipoDeRuta (both paths).
void Name(std::string_view antiguo, std::string_view nuevo, bool rutaLocal = false);
// Renames over an existing target in one step (atomic replacement). With
// `rutaLocal`, as for TipoDeRuta (both paths).
void Reemplazar(std::string_view origen, std::string_view destino, bool rutaLocal = false);
// Deletes a file; a file held exclusively by another opener is refused (70).
// A regular file is held against exclusive openers while it is deleted, so
// that none can take it in between.
void Kill(std::string_view ruta);
// With `rutaLocal`, as for TipoDeRuta.
void MkDir(std::string_view ruta, bool rutaLocal = false);
void RmDir(std::string_view ruta, bool rutaLocal = false);

// Reads or writes a whole file as bytes. EscribirBytes replaces the file
// atomically (temporary file beside it, then rename).
std::string LeerBytes(std::string_view ruta);
void EscribirBytes(std::string_view ruta, std::string_view bytes);

// A file that takes the place of `ruta` in one step, refusing the targets
// that EscribirBytes refuses: the bytes go to a new temporary file beside
// it; Cerrar flushes that file to the disk and closes it (so that many can
// wait at once), and Confirmar gives it the mode of the file it replaces (a
// new file gets the user's default mode) and renames it over the target.
// Ending unconfirmed deletes the temporary file. Raises ErrorVB.
class ArchivoSustituto {
 public:
  // With `rutaLocal`, `ruta` is a path of this machine, taken as it is
  // (no search without regard to case).
  explicit ArchivoSustituto(std::string_view ruta, bool rutaLocal = false);
  ~ArchivoSustituto();
  ArchivoSustituto(const ArchivoSustituto&) = delete;
  ArchivoSustituto& operator=(const ArchivoSustituto&) = delete;

  void Escribir(std::string_view bytes);
  // Moves the place of the next write (0-based), to write over earlier bytes.
  void Posicionar(int64_t posicion);
  void Cerrar();
  void Confirmar();

 private:
  std::unique_ptr<interno::EscrituraAtomica> escritura_;
};

// How a file is opened (the runtime's Open ... For).
enum class ModoArchivo {
  Input,   // read; the file must exist
  Output,  // write; created, or emptied once the lock is held
  Append,  // write at the end; created when missing
  Binary,  // read and write; created when missing
};

// An open file, closed when the object ends. Opened with `exclusivo` it holds
// an open-file-description lock for as long as it is open: no other opener,
// in this process or another, can open or delete it meanwhile. Any opener is
// refused (70) while another holds the file exclusively. An exclusive open
// whose lock was won on a file that lost its name meanwhile (deleted or
// replaced by another opener) is refused (70) as well. An exclusive open
// is for the system's own files in shared folders: it never follows a
// symbolic link in the last name and refuses (75) a file with a second name
// (a hard link) or that is not a plain file, so it never creates, locks or
// empties another file through one. With `privado` a file that the open
// creates is readable and writable by its owner only.
class Archivo {
 public:
  static std::unique_ptr<Archivo> Abrir(std::string_view ruta, ModoArchivo modo,
                                        bool exclusivo = false, bool privado = false);
  ~Archivo();
  Archivo(const Archivo&) = delete;
  Archivo& operator=(const Archivo&) = delete;

  void Escribir(std::string_view bytes);
  // Up to n bytes from the current position ("" at the end).
  std::string Leer(size_t n);
  std::string LeerTodo();
  int64_t Longitud() const;
  // The time of the last change of the contents, in seconds since 1970 UTC.
  int64_t Modificado() const;
  // The permission bits of the file (07777 at most).
  uint32_t Permisos() const;
  void Posicionar(int64_t posicion);  // 0-based
  void Truncar(int64_t longitud);
  void Sincronizar();  // flushes to the disk
  void Cerrar();
  // Deletes the file while it is still held, then closes it, so that no
  // other opener can take the name in between.
  void EliminarYCerrar();
  bool Abierto() const { return fd_ >= 0; }
  const std::string& Ruta() const { return ruta_; }

 private:
  Archivo(int fd, std::string ruta) : fd_(fd), ruta_(std::move(ruta)) {}
  int fd_;
  std::string ruta_;
};

// True when another opener holds the file exclusively (a running process, or
// another open in this one). A missing file is not held. A file that cannot
// be examined counts as held, so that a fault never reads as "free".
bool RetenidoPorOtro(std::string_view ruta);

// Fault injection for tests: before each read of an open file, each write and
// each rename the file layer asks the fault source in force with the
// operation and the path (the target of a rename); a non-zero errno it
// answers makes that step fail as the system would have, so a test can prove
// that a failure loses nothing. An empty source (the default) injects
// nothing. Returns the source it replaces.
enum class OperacionFichero { Escritura, Renombrado, Lectura };
using FuenteFallosFicheros = std::function<int(OperacionFichero, const std::string& ruta)>;
FuenteFallosFicheros EstablecerFallosFicheros(FuenteFallosFicheros fuente);

// True when both paths name one file (links followed). Never raises.
bool MismoFichero(std::string_view a, std::string_view b);
// What tells one file from another: two paths name one file (links
// followed) exactly when their identities are equal, so that many paths are
// compared with one look at each.
struct IdentidadFichero {
  uint64_t dispositivo = 0;
  uint64_t nodo = 0;
  bool operator==(const IdentidadFichero&) const = default;
};
// The identity of the file or folder at the path; none when it cannot be
// examined. Never raises.
std::optional<IdentidadFichero> IdentidadDe(std::string_view ruta);
// True when the path is a symbolic link, dangling or not. Never raises.
bool EsEnlace(std::string_view ruta);
// The path of this machine with its links, "." and ".." resolved as far as
// it exists; raises 75 when it cannot be resolved.
std::string RutaResuelta(std::string_view ruta);
// Gives the file `existente` the second name `nuevo` without copying its
// bytes. Raises 58 when `nuevo` exists; answers false when the file system
// cannot link, so that the caller may copy instead.
bool EnlazarFichero(std::string_view existente, std::string_view nuevo);
// Creates a new empty file at a path of this machine taken as it is,
// readable and writable by its owner only unless other `permisos` are given
// (the user's mask applies to them); false when anything already stands at
// that name. Raises the error of any other failure.
bool CrearFicheroNuevo(std::string_view rutaLocal, uint32_t permisos = 0600);
// Gives `ruta` the permission bits of `modelo`, or the user's default mode of
// a new file when `modelo` does not exist. Raises the error of the failure.
void PermisosDe(std::string_view ruta, std::string_view modelo);

// Translates an errno value to the runtime's error number (one switch).
int32_t NumeroErrorDeErrno(int errno_valor, bool buscandoCarpeta = false);

}  // namespace plataforma
