#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pruebas/CarpetaPrueba.h"

namespace QZUtiles::prueba {

// The shared test folder, with the names these tests use for it.
class CarpetaPrueba : public plataforma::pruebas::CarpetaPrueba {
 public:
  std::string Ruta(const std::string& nombre) const { return (*this)(nombre); }
  std::filesystem::path Carpeta() const { return (*this)(); }

  std::string Escribir(const std::string& nombre, const std::string& datos) const {
    Crear(nombre, datos);
    return Ruta(nombre);
  }
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// Bytes (7i + 3) mod 256, the pattern of the digest tables.
inline std::string Patron(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + 3) % 256);
  return s;
}

}  // namespace QZUtiles::prueba
