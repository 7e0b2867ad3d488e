#include "copias/interno/Temporales.h"

#include <algorithm>
#include <filesystem>

#include "copias/clsFicTemporal.h"
#include "copias/interno/KMV_FIC.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

namespace QZCopias::interno {

namespace fs = std::filesystem;

Temporales::~Temporales() {
  for (const std::string& ruta : rutas_) KMV_FIC::booBorrarFichero(ruta);
}

std::string Temporales::Crear() {
  clsFicTemporal fic;
  std::string ruta = fic.strCrear();
  if (ruta.empty()) plataforma::Raise(plataforma::vbErrAccesoRuta);
  rutas_.push_back(ruta);
  return ruta;
}

std::string Temporales::CrearJunto(const std::string& ruta) {
  const std::string carpeta = fs::path(plataforma::RutaLocal(ruta)).parent_path().string();
  std::string nombre;
  if (plataforma::GetTempFileName(carpeta, "QRT", 0, nombre) == 0) {
    plataforma::Raise(plataforma::vbErrRutaNoEncontrada);
  }
  rutas_.push_back(nombre);
  return nombre;
}

void Temporales::Borrar(const std::string& ruta) {
  KMV_FIC::booBorrarFichero(ruta);
  Soltar(ruta);
}

void Temporales::Soltar(const std::string& ruta) {
  rutas_.erase(std::remove(rutas_.begin(), rutas_.end(), ruta), rutas_.end());
}

void PermisosDeDestino(const std::string& temporal, const std::string& destino) {
  plataforma::PermisosDe(temporal, destino);
}

}  // namespace QZCopias::interno
