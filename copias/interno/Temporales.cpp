#include "copias/interno/Temporales.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "copias/clsFicTemporal.h"
#include "copias/interno/KMV_FIC.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

namespace QZCopias::interno {

namespace {

namespace fs = std::filesystem;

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
  struct stat st;
  const mode_t modo = ::stat(plataforma::RutaLocal(destino).c_str(), &st) == 0
                          ? (st.st_mode & 07777)
                          : (0666 & ~Mascara());
  if (::chmod(plataforma::RutaLocal(temporal).c_str(), modo) != 0) {
    plataforma::Raise(plataforma::NumeroErrorDeErrno(errno));
  }
}

}  // namespace QZCopias::interno
