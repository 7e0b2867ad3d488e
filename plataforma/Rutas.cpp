/*
 * Translates paths between the system's spelling and this machine's. RutaLocal unifies the
 * separators, replaces the drive and then walks the path folder by folder, consulting the disk to
 * correct the case of names; RutaSistema only swaps separators and reads nothing.
 */
#include "plataforma/Rutas.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "plataforma/Cadenas.h"
#include "plataforma/Sistema.h"

namespace plataforma {

namespace {

std::string RaizUnidad() {
  std::string raiz = Ajuste("QZ_RAIZ_UNIDAD");
  return raiz.empty() ? "/" : raiz;
}

bool TieneUnidad(std::string_view ruta) {
  return ruta.size() >= 2 && std::isalpha(static_cast<unsigned char>(ruta[0])) && ruta[1] == ':';
}

// "C:\x" and "C:x" both lie at the root of the drive.
std::string SustituirUnidad(std::string_view ruta) {
  std::string raiz = RaizUnidad();
  std::string_view resto = ruta.substr(2);
  while (!resto.empty() && resto.front() == '/') resto.remove_prefix(1);
  // RaizUnidad never returns an empty text, so back() is valid. With the root "/srv", "C:/x"
  // becomes "/srv/x".
  if (raiz.back() != '/') raiz += '/';
  return raiz + std::string(resto);
}

std::vector<std::string> Componentes(const std::string& ruta) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  while (inicio <= ruta.size()) {
    size_t fin = ruta.find('/', inicio);
    if (fin == std::string::npos) fin = ruta.size();
    // Empty pieces are dropped, so "/a//b/" gives a and b; the caller has to restore the outer
    // separators.
    if (fin > inicio) partes.push_back(ruta.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return partes;
}

bool Existe(const std::string& ruta) {
  // lstat does not follow links, so a link whose target is gone still counts as an exact match.
  struct stat st;
  return ::lstat(ruta.c_str(), &st) == 0;
}

// The first name of the folder, in byte order, equal to `nombre` without
// regard to case; "" when there is none or the folder cannot be read.
std::string BuscarSinCaso(const std::string& carpeta, const std::string& nombre) {
  DIR* dir = ::opendir(carpeta.c_str());
  if (dir == nullptr) return "";
  std::string mejor;
  while (const dirent* e = ::readdir(dir)) {
    std::string candidato = e->d_name;
    if (candidato == "." || candidato == "..") continue;
    // readdir promises no order, so the whole folder is scanned and the lowest match kept; the
    // result does not depend on how the disk lists it.
    if ((mejor.empty() || candidato < mejor) && IgualesSinCaso(candidato, nombre)) {
      mejor = candidato;
    }
  }
  ::closedir(dir);
  return mejor;
}

std::string ResolverSinCaso(const std::string& ruta) {
  const bool absoluta = ruta.front() == '/';
  std::string resultado = absoluta ? "/" : "";
  // Once a component is missing, the ones below it cannot exist either.
  bool buscando = true;
  for (const std::string& parte : Componentes(ruta)) {
    // Taken before the separator is appended; an empty result means a relative path, searched from
    // the current folder.
    std::string carpeta = resultado.empty() ? "." : resultado;
    if (!resultado.empty() && resultado.back() != '/') resultado += '/';
    if (!buscando || parte == "." || parte == ".." || Existe(resultado + parte)) {
      resultado += parte;
      continue;
    }
    std::string encontrado = BuscarSinCaso(carpeta, parte);
    buscando = !encontrado.empty();
    resultado += buscando ? encontrado : parte;
  }
  if (ruta.back() == '/' && resultado.back() != '/') resultado += '/';
  return resultado;
}

}  // namespace

std::string RutaLocal(std::string_view ruta) {
  std::string local(ruta);
  std::replace(local.begin(), local.end(), '\\', '/');
  // The separators must already be "/", because SustituirUnidad strips only those after the drive.
  if (TieneUnidad(local)) local = SustituirUnidad(local);
  // ResolverSinCaso calls front() and back(), which need at least one character.
  if (local.empty()) return local;
  return ResolverSinCaso(local);
}

std::string RutaSistema(std::string_view rutaLocal) {
  std::string ruta(rutaLocal);
  std::replace(ruta.begin(), ruta.end(), '/', '\\');
  return ruta;
}

}  // namespace plataforma
