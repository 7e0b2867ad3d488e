#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace plataforma::pruebas {

// A fresh folder under the temporary folder, deleted with its contents at
// the end of the test.
class CarpetaPrueba {
 public:
  CarpetaPrueba() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "qzprueba.XXXXXX").string();
    ruta_ = ::mkdtemp(plantilla.data());
  }
  ~CarpetaPrueba() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaPrueba(const CarpetaPrueba&) = delete;
  CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

  // The path of `relativa` inside the folder ("" for the folder itself).
  std::string operator()(const std::string& relativa = "") const {
    return relativa.empty() ? ruta_ : ruta_ + "/" + relativa;
  }

  void Crear(const std::string& relativa, const std::string& bytes = "") const {
    std::filesystem::path p = (*this)(relativa);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string Leer(const std::string& relativa) const {
    std::ifstream f((*this)(relativa), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  // Names in the folder, sorted.
  std::vector<std::string> Nombres(const std::string& relativa = "") const {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator((*this)(relativa))) {
      nombres.push_back(e.path().filename().string());
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }

 private:
  std::string ruta_;
};

// Sets (or, with nullopt, removes) an environment variable for the life of
// the object, then puts back what was there.
class VariableEntorno {
 public:
  VariableEntorno(std::string nombre, const std::optional<std::string>& valor)
      : nombre_(std::move(nombre)) {
    if (const char* antes = std::getenv(nombre_.c_str())) antes_ = antes;
    Poner(valor);
  }
  ~VariableEntorno() { Poner(antes_); }
  VariableEntorno(const VariableEntorno&) = delete;
  VariableEntorno& operator=(const VariableEntorno&) = delete;

 private:
  void Poner(const std::optional<std::string>& valor) {
    if (valor) {
      ::setenv(nombre_.c_str(), valor->c_str(), 1);
    } else {
      ::unsetenv(nombre_.c_str());
    }
  }
  std::string nombre_;
  std::optional<std::string> antes_;
};

}  // namespace plataforma::pruebas
