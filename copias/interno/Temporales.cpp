/*
 * Makes temporary files beside the file they will replace and clears them away afterwards.
 * CrearJunto records each path it makes, Borrar and Soltar take a path off that list, and the
 * destructor deletes what is left. The process number in the name lets BorrarRestos tell a
 * left-over from a file still in use.
 */
#include "copias/interno/Temporales.h"

#include <algorithm>
#include <filesystem>

#include "copias/interno/KMV_FIC.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

namespace QZCopias::interno {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefijo = "QRT";
constexpr const char* kExtension = ".TMP";

std::string Nombre(int32_t proceso, uint32_t numero) {
  return kPrefijo + std::to_string(proceso) + "-" + std::to_string(numero) + kExtension;
}

// The process that made a temporary file of the manager, or 0 for a name
// of another kind.
int32_t ProcesoDe(const std::string& nombre) {
  const size_t prefijo = std::char_traits<char>::length(kPrefijo);
  const size_t extension = std::char_traits<char>::length(kExtension);
  // Something must stand between prefix and extension, which also keeps the substr length below
  // from wrapping. "QRT1234-7.TMP" passes and gives 1234.
  if (nombre.size() <= prefijo + extension || nombre.compare(0, prefijo, kPrefijo) != 0 ||
      nombre.compare(nombre.size() - extension, extension, kExtension) != 0) {
    return 0;
  }
  const std::string cuerpo = nombre.substr(prefijo, nombre.size() - prefijo - extension);
  const size_t guion = cuerpo.find('-');
  auto digitos = [](const std::string& t) {
    // Nine digits at most keep std::stoi within range: 999999999 still fits an int32_t.
    return !t.empty() && t.size() <= 9 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (guion == std::string::npos || !digitos(cuerpo.substr(0, guion)) ||
      !digitos(cuerpo.substr(guion + 1))) {
    return 0;
  }
  return std::stoi(cuerpo.substr(0, guion));
}

std::string CarpetaDe(const std::string& ruta) {
  return fs::path(plataforma::RutaLocal(ruta)).parent_path().string();
}

}  // namespace

Temporales::~Temporales() {
  for (const std::string& ruta : rutas_) KMV_FIC::booBorrarFichero(ruta);
}

std::string Temporales::CrearJunto(const std::string& ruta) {
  const std::string carpeta = CarpetaDe(ruta);
  if (!plataforma::EsCarpeta(carpeta)) plataforma::Raise(plataforma::vbErrRutaNoEncontrada);
  // Left-overs are looked for once per folder and object, before the first new file is made there.
  if (std::find(carpetas_.begin(), carpetas_.end(), carpeta) == carpetas_.end()) {
    BorrarRestos(carpeta);
    carpetas_.push_back(carpeta);
  }
  for (;;) {
    const std::string nombre =
        (fs::path(carpeta) / Nombre(plataforma::ProcesoActual(), ++contador_)).string();
    // On False the loop tries again with the next number, as the counter has already advanced.
    if (!plataforma::CrearFicheroNuevo(nombre)) continue;
    rutas_.push_back(nombre);
    return nombre;
  }
}

void Temporales::Borrar(const std::string& ruta) {
  KMV_FIC::booBorrarFichero(ruta);
  Soltar(ruta);
}

void Temporales::Soltar(const std::string& ruta) {
  rutas_.erase(std::remove(rutas_.begin(), rutas_.end(), ruta), rutas_.end());
}

void BorrarRestos(const std::string& carpeta) {
  for (const std::string& nombre : plataforma::NombresDeCarpeta(carpeta, true)) {
    const int32_t proceso = ProcesoDe(nombre);
    // Files of this process are skipped too, since this or another Temporales object may still
    // hold them.
    if (proceso == 0 || proceso == plataforma::ProcesoActual() ||
        plataforma::ExisteProceso(proceso))
      continue;
    const std::string ruta = (fs::path(carpeta) / nombre).string();
    // A folder whose name happens to match the pattern is left alone.
    if (plataforma::TipoDeRuta(ruta, true) == plataforma::TipoRuta::Fichero) {
      KMV_FIC::booBorrarFichero(ruta);
    }
  }
}

void PermisosDeDestino(const std::string& temporal, const std::string& destino) {
  plataforma::PermisosDe(temporal, destino);
}

}  // namespace QZCopias::interno
