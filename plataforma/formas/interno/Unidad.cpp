/*
 * Converts between this machine's folders and paths on a single drive, C:, whose root is a local
 * folder. Input paths are checked for their drive, turned into a local path, tested on disk and
 * written back from the root by DesdeRaiz, which also decides whether a folder lies under it.
 * Apart from the process's working folder, no state is involved.
 */
#include "plataforma/formas/interno/Unidad.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"

namespace plataforma::formas::interno {

namespace fs = std::filesystem;

namespace {

bool TieneLetra(std::string_view ruta) {
  // The cast is needed because isalpha is undefined for negative char values, as bytes of accented
  // letters may be.
  return ruta.size() >= 2 && std::isalpha(static_cast<unsigned char>(ruta[0])) && ruta[1] == ':';
}

fs::path Raiz() { return fs::path(RutaLocal("C:\\")).lexically_normal(); }

// A folder of this machine written from the drive's root, or "" when it does
// not lie under the root.
std::string DesdeRaiz(const fs::path& local) {
  // With a root of /r, /r/A/B gives "A/B" and then "C:\A\B", while /s gives "../s" and is refused.
  const fs::path relativa = local.lexically_normal().lexically_relative(Raiz());
  if (relativa.empty()) return "";
  const std::string texto = relativa.generic_string();
  // Testing for ".." alone or "../" still accepts a folder whose name merely begins with two dots.
  if (texto == "..") return "";
  if (texto.rfind("../", 0) == 0) return "";
  std::string ruta = "C:\\";
  if (texto != ".") ruta += Replace(texto, "/", "\\");
  if (ruta.size() > 3 && ruta.back() == '\\') ruta.pop_back();
  return ruta;
}

}  // namespace

std::string UnidadDe(std::string_view ruta) {
  if (TieneLetra(ruta) && std::tolower(static_cast<unsigned char>(ruta[0])) != kUnidad[0]) {
    Raise(vbErrDispositivo);
  }
  return kUnidad;
}

std::string CarpetaActual() {
  std::error_code ec;
  const fs::path actual = fs::current_path(ec);
  const std::string ruta = ec ? "" : DesdeRaiz(actual);
  return ruta.empty() ? "C:\\" : ruta;
}

std::string CarpetaSistema(std::string_view ruta) {
  // Called only for its error on another drive's letter.
  UnidadDe(ruta);
  std::string sistema;
  if (TieneLetra(ruta)) {
    if (ruta.size() == 2) return CarpetaActual();
    // "/" in front keeps ".." from climbing above the drive's root.
    const std::string resto = Replace(std::string(ruta.substr(2)), "\\", "/");
    // "C:\A\..\..\B" becomes "/A/../../B", then "/B", and ends as "C:/B".
    sistema = "C:" + fs::path("/" + resto).lexically_normal().generic_string();
  } else {
    sistema = DesdeRaiz(fs::absolute(RutaLocal(ruta)));
    if (sistema.empty()) Raise(vbErrRutaNoEncontrada);
  }
  const std::string local = RutaLocal(sistema);
  if (!EsCarpeta(local, true)) Raise(vbErrRutaNoEncontrada);
  return DesdeRaiz(local);
}

std::vector<std::string> Contenido(const std::string& carpeta, bool carpetas) {
  const std::string local = RutaLocal(carpeta) + "/";
  std::vector<std::string> nombres;
  for (std::string& nombre : NombresDeCarpeta(local, true)) {
    if (nombre.empty() || nombre[0] == '.') continue;
    // An entry that passes neither test appears in neither list.
    const bool tipo = carpetas ? EsCarpeta(local + nombre, true) : EsFichero(local + nombre, true);
    if (tipo) nombres.push_back(std::move(nombre));
  }
  std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
    const std::string ma = UCase(a), mb = UCase(b);
    // Names that differ only in case are ordered by their exact bytes, "A" before "a", so the
    // order does not vary between readings.
    return ma != mb ? ma < mb : a < b;
  });
  return nombres;
}

}  // namespace plataforma::formas::interno
