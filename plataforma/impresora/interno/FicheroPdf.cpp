#include "plataforma/impresora/interno/FicheroPdf.h"

#include <optional>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"

namespace plataforma::interno {

namespace {

constexpr size_t kLargoMaximo = 200;
constexpr int kIntentosMaximos = 10000;
// The mode a new document gets (the user's mask applies).
constexpr uint32_t kModoDocumento = 0644;

std::string SinCaracteresDeRuta(const std::string& texto) {
  std::string limpio;
  for (char c : texto) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) continue;
    limpio += c;
  }
  // Removing one ".." can join two dots into another one.
  for (size_t p = limpio.find(".."); p != std::string::npos; p = limpio.find("..")) {
    limpio.erase(p, 2);
  }
  return limpio;
}

// Cuts at a character boundary of the UTF-8 text.
std::string CortarBytes(std::string texto, size_t maximo) {
  if (texto.size() <= maximo) return texto;
  size_t corte = maximo;
  while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;
  texto.resize(corte);
  return texto;
}

// Makes the folder of this machine and the missing ones above it; a folder
// that cannot be made is found missing afterwards.
void CrearCarpetas(const std::string& carpeta) {
  if (carpeta.empty() || TipoDeRuta(carpeta, true) != TipoRuta::Ninguna) return;
  const size_t barra = carpeta.find_last_of('/');
  if (barra != std::string::npos && barra > 0) CrearCarpetas(carpeta.substr(0, barra));
  Ignorar([&] { MkDir(carpeta, true); });
}

}  // namespace

std::string NombreFicheroPdf(const std::string& trabajo) {
  std::string nombre = SinCaracteresDeRuta(trabajo);
  // No hidden file, and no name made only of dots.
  size_t primero = nombre.find_first_not_of(". ");
  nombre = primero == std::string::npos ? "" : nombre.substr(primero);
  nombre = Trim(CortarBytes(nombre, kLargoMaximo));
  return nombre.empty() ? "Documento" : nombre;
}

std::string CrearFicheroPdf(const std::string& carpeta, const std::string& trabajo) {
  CrearCarpetas(carpeta);
  if (!EsCarpeta(carpeta, true)) Raise(vbErrRutaNoEncontrada, "Printer");
  std::string base = carpeta;
  if (base.back() != '/') base += '/';
  base += NombreFicheroPdf(trabajo);
  for (int n = 1; n <= kIntentosMaximos; ++n) {
    std::string ruta = base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
    // Exclusive creation reserves the name: an existing file, or a link put
    // there meanwhile, is never written through.
    int32_t numero = 0;
    const auto creado = Atrapar(
        "Printer", "CrearFicheroPdf", std::optional<bool>(),
        [&] { return std::optional<bool>(CrearFicheroNuevo(ruta, kModoDocumento)); },
        [&] { numero = ErrorEnCurso().Number(); });
    if (!creado) Raise(numero, "Printer");
    if (*creado) return ruta;
  }
  Raise(vbErrArchivoExiste, "Printer");
}

}  // namespace plataforma::interno
