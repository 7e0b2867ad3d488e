#include "plataforma/impresora/interno/FicheroPdf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"

namespace plataforma::interno {

namespace {

constexpr size_t kLargoMaximo = 200;
constexpr int kIntentosMaximos = 10000;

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
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  if (!std::filesystem::is_directory(carpeta, ec)) Raise(vbErrRutaNoEncontrada, "Printer");
  std::string base = (std::filesystem::path(carpeta) / NombreFicheroPdf(trabajo)).string();
  for (int n = 1; n <= kIntentosMaximos; ++n) {
    std::string ruta = base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
    // Exclusive creation reserves the name: an existing file, or a link put
    // there meanwhile, is never written through.
    int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return ruta;
    }
    if (errno != EEXIST) Raise(NumeroErrorDeErrno(errno), "Printer");
  }
  Raise(vbErrArchivoExiste, "Printer");
}

}  // namespace plataforma::interno
