/*
 * Answers questions about the machine: settings, standard folders, temporary file names, processes
 * and the folder of a loaded module. Folders come from an environment variable or a default and
 * are created on the local form of the path, while callers receive the form written with "\".
 * Failures are reported through an empty text, 0 or false rather than by raising an error.
 */
#include "plataforma/Sistema.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "plataforma/Cadenas.h"
#include "plataforma/Rutas.h"

namespace plataforma {

std::string Ajuste(const char* nombre) {
  // An unset variable and an empty one both give "", so callers treat them alike.
  const char* valor = std::getenv(nombre);
  return valor != nullptr ? valor : "";
}

namespace {

std::string CarpetaPersonal() {
  std::string home = Ajuste("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  struct passwd pw;
  struct passwd* resultado = nullptr;
  // A user without an entry returns 0 with a null result, so both are tested. pw_dir points into
  // the buffer and is copied on return, before the buffer goes.
  if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &resultado) != 0 ||
      resultado == nullptr || resultado->pw_dir == nullptr) {
    return "";
  }
  return resultado->pw_dir;
}

// $XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config.
std::string CarpetaConfiguracion() {
  std::string xdg = Ajuste("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg[0] == '/') return xdg;
  std::string home = CarpetaPersonal();
  return home.empty() ? "" : home + "/.config";
}

bool CrearCarpetas(const std::string& local) {
  // Each pass creates one prefix: "/a/b" makes "/a" and then "/a/b". Starting at 1 skips the root,
  // and the break comes before npos + 1 could wrap to 0.
  for (size_t barra = local.find('/', 1);; barra = local.find('/', barra + 1)) {
    std::string parte = local.substr(0, barra);
    if (!parte.empty() && ::mkdir(parte.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (barra == std::string::npos) break;
  }
  struct stat st;
  // EEXIST is also what mkdir reports for a plain file, so the final path has to prove to be a
  // folder.
  return ::stat(local.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string SinSeparadorFinal(std::string ruta) {
  while (ruta.size() > 1 && ruta.back() == '\\') ruta.pop_back();
  return ruta;
}

// The folder named by a setting, or `subcarpeta` under the configuration
// folder, created when missing; "" when it cannot be had.
std::string CarpetaAjustada(const char* ajuste, const char* subcarpeta) {
  std::string valor = Ajuste(ajuste);
  if (valor.empty()) {
    std::string base = CarpetaConfiguracion();
    if (base.empty()) return "";
    valor = base + "/qz/" + subcarpeta;
  }
  if (!CrearCarpetas(RutaLocal(valor))) return "";
  return SinSeparadorFinal(RutaSistema(valor));
}

std::string Hexadecimal(uint32_t numero) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%X", numero);
  return texto;
}

std::string NombreTemporal(std::string_view carpeta, std::string_view prefijo, uint32_t numero) {
  std::string nombre(carpeta);
  // back() needs a non-empty folder, which GetTempFileName checks first. The folder "\tmp", prefix
  // "abcd" and number 0x1A2B give "\tmp\abc1A2B.TMP"; the number is not padded.
  if (nombre.back() != '\\' && nombre.back() != '/') nombre += '\\';
  return nombre + Left(prefijo, 3) + Hexadecimal(numero) + ".TMP";
}

bool EsCarpetaLocal(const std::string& local) {
  struct stat st;
  return ::stat(local.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A start that differs between calls and processes, as the original call's
// start from the clock did.
uint32_t NumeroInicial() {
  struct timespec ahora;
  ::clock_gettime(CLOCK_MONOTONIC, &ahora);
  auto mezcla = static_cast<uint32_t>(ahora.tv_nsec / 1000) ^ static_cast<uint32_t>(ahora.tv_sec) ^
                (static_cast<uint32_t>(::getpid()) << 4);
  return mezcla & 0xFFFF;
}

}  // namespace

std::string CarpetaWindows() { return CarpetaAjustada("QZ_WINDIR", "windows"); }

std::string CarpetaSistema() { return CarpetaAjustada("QZ_SYSDIR", "system"); }

std::string CarpetaTemporal() {
  std::string valor = Ajuste("TMPDIR");
  if (valor.empty()) valor = "/tmp";
  if (!CrearCarpetas(RutaLocal(valor))) return "";
  // The separator is added once after any at the end are removed: "/tmp/" gives "\tmp\". The root
  // is already just "\", so it gets none.
  return SinSeparadorFinal(RutaSistema(valor)) + (valor == "/" ? "" : "\\");
}

std::string NombreEquipo() {
  // One byte is held back from the call, so the name ends in a zero even when it is cut short.
  char nombre[256] = {};
  if (::gethostname(nombre, sizeof nombre - 1) != 0) return "";
  return nombre;
}

uint32_t GetTempFileName(std::string_view carpeta, std::string_view prefijo, uint32_t numero,
                         std::string& nombre) {
  if (carpeta.empty() || !EsCarpetaLocal(RutaLocal(carpeta))) return 0;
  // Only the low 16 bits of the number count, as in the original call.
  numero &= 0xFFFF;
  // A number given by the caller only composes the name: no file is created and an existing one is
  // not looked for. 0x10000 masks to 0 and starts the search instead.
  if (numero != 0) {
    nombre = NombreTemporal(carpeta, prefijo, numero);
    return numero;
  }
  uint32_t candidato = NumeroInicial();
  // The wrap at 16 bits lets 65536 attempts visit each value once from any start. Zero is skipped
  // because returning it means failure.
  for (uint32_t intento = 0; intento < 0x10000; ++intento, candidato = (candidato + 1) & 0xFFFF) {
    if (candidato == 0) continue;
    std::string propuesto = NombreTemporal(carpeta, prefijo, candidato);
    // O_EXCL makes the check and the creation one step, so two processes cannot both obtain the
    // same name. The empty file stays behind to reserve it.
    int fd = ::open(RutaLocal(propuesto).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      nombre = propuesto;
      return candidato;
    }
    // Only a taken name is worth another attempt; other errors end the search.
    if (errno != EEXIST) return 0;
  }
  return 0;
}

bool ExisteProceso(int32_t pid) {
  // 0 and negative numbers name process groups, never one process.
  if (pid <= 0) return false;
  // Signal 0 delivers nothing and only checks the target; EPERM means the process exists but may
  // not be signalled.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

int32_t ProcesoActual() { return static_cast<int32_t>(::getpid()); }

std::string CarpetaModulo(const void* direccion, const char* ajuste) {
  std::string carpeta = ajuste != nullptr ? Ajuste(ajuste) : "";
  if (carpeta.empty()) {
    Dl_info info{};
    // The address must lie inside the module sought, since dladdr finds the loaded file that
    // contains it.
    if (::dladdr(direccion, &info) == 0 || info.dli_fname == nullptr) return "";
    std::error_code ec;
    // Links and relative parts are resolved before taking the parent, so the folder is that of the
    // real file; with the error code, failure does not throw.
    auto fichero = std::filesystem::canonical(info.dli_fname, ec);
    if (ec) return "";
    carpeta = fichero.parent_path().string();
  }
  std::string sistema = RutaSistema(carpeta);
  while (sistema.size() > 1 && sistema.back() == '\\') sistema.pop_back();
  return sistema;
}

}  // namespace plataforma
