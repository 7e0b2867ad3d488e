#include "plataforma/App.h"

#include <dlfcn.h>

#include <filesystem>

namespace plataforma {
namespace {

std::string& TituloEnVigor() {
  static std::string titulo;
  return titulo;
}

}  // namespace

std::string App::Title() { return TituloEnVigor(); }

void App::Title(const std::string& titulo) { TituloEnVigor() = titulo; }

std::string App::PathDe(const void* direccion) {
  Dl_info info{};
  if (dladdr(direccion, &info) == 0 || info.dli_fname == nullptr) return "";
  std::error_code ec;
  std::filesystem::path ruta = std::filesystem::canonical(info.dli_fname, ec);
  if (ec) ruta = info.dli_fname;
  return ruta.parent_path().string();
}

// Not inlined, so that the return address is in the library that asks.
__attribute__((noinline)) std::string App::Path() { return PathDe(__builtin_return_address(0)); }

}  // namespace plataforma
