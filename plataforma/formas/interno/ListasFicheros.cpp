/*
 * Reads folders, matches names against patterns and puts the results into list widgets, with
 * helpers for local paths and index checks. A caller gets a checked folder from CarpetaExistente,
 * passes it to Entradas for the names and can sift these with Coincide before LlenarLista shows
 * them. Nothing is kept between calls, so a list shows the disk as it was when last filled.
 */
#include "plataforma/formas/interno/ListasFicheros.h"

#include <QListWidget>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Rutas.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas::interno {

namespace fs = std::filesystem;

// The entries of a folder of one kind, in name order; none when it cannot be read.
std::vector<std::string> Entradas(const std::string& carpeta, bool carpetas) {
  std::vector<std::string> r;
  std::error_code ec;
  for (fs::directory_iterator it(RutaLocal(carpeta), ec), fin; !ec && it != fin; it.increment(ec)) {
    // A separate error code keeps one unreadable entry from ending the walk; such an entry counts
    // as not a folder.
    std::error_code ec2;
    if (it->is_directory(ec2) == carpetas) r.push_back(it->path().filename().string());
  }
  std::sort(r.begin(), r.end(), [](const std::string& a, const std::string& b) {
    return StrComp(a, b, VbCompareMethod::vbTextCompare) < 0;
  });
  return r;
}

// True when the name matches one of the patterns; "*.*" matches every name,
// with or without an extension, as the original file system did.
bool Coincide(const std::string& nombre, const std::string& patrones) {
  size_t desde = 0;
  // For "*.txt;*.doc" (11 characters) the pieces are 0 to 5 and 6 to 11; then `desde` is 12 and
  // the loop ends. Empty pieces match nothing.
  while (desde <= patrones.size()) {
    const size_t fin = std::min(patrones.find(';', desde), patrones.size());
    std::string patron = Trim(patrones.substr(desde, fin - desde));
    if (patron == "*.*") patron = "*";
    if (!patron.empty() && fnmatch(patron.c_str(), nombre.c_str(), FNM_CASEFOLD) == 0) return true;
    desde = fin + 1;
  }
  return false;
}

// Stops at one character, so that "/" stays the root.
std::string SinSeparadorFinal(std::string ruta) {
  while (ruta.size() > 1 && (ruta.back() == '/' || ruta.back() == '\\')) ruta.pop_back();
  return ruta;
}

std::string CarpetaExistente(const std::string& ruta, const std::string& origen) {
  const std::string local = SinSeparadorFinal(RutaLocal(ruta));
  std::error_code ec;
  if (local.empty() || !fs::is_directory(local, ec)) Raise(76, origen);
  return fs::weakly_canonical(local, ec).string();
}

std::string Unir(const std::string& carpeta, const std::string& nombre) {
  return carpeta == "/" ? "/" + nombre : carpeta + "/" + nombre;
}

// The valid range is `desde` to `cuenta` - 1; with `desde` -1, an index of -1 passes too.
void Indice(int32_t i, int32_t desde, int32_t cuenta, const std::string& origen) {
  if (i < desde || i >= cuenta) Raise(vbErrValorPropiedad, origen);
}

void LlenarLista(QWidget* w, const std::vector<std::string>& textos, int32_t actual) {
  auto* l = static_cast<QListWidget*>(w);
  if (l == nullptr) return;
  l->clear();
  for (const auto& t : textos) l->addItem(interno::QTexto(t));
  // The row can be chosen only once the items exist; -1 leaves none current.
  l->setCurrentRow(actual);
}

}  // namespace plataforma::formas::interno
