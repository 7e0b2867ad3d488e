#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace QZUtiles::prueba {

// A fresh folder for one test, removed afterwards, with small file helpers.
class CarpetaPrueba {
 public:
  CarpetaPrueba() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ruta_ = std::filesystem::temp_directory_path() /
            ("qzutiles_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaPrueba() { std::filesystem::remove_all(ruta_); }
  CarpetaPrueba(const CarpetaPrueba&) = delete;
  CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

  std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }
  const std::filesystem::path& Carpeta() const { return ruta_; }

  std::string Escribir(const std::string& nombre, const std::string& datos) const {
    std::ofstream(Ruta(nombre), std::ios::binary) << datos;
    return Ruta(nombre);
  }
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path ruta_;
};

// Bytes (7i + 3) mod 256, the pattern of the digest tables.
inline std::string Patron(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + 3) % 256);
  return s;
}

}  // namespace QZUtiles::prueba
