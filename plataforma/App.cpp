#include "plataforma/App.h"

namespace plataforma {
namespace {

std::string& TituloEnVigor() {
  static std::string titulo;
  return titulo;
}

}  // namespace

std::string App::Title() { return TituloEnVigor(); }

void App::Title(const std::string& titulo) { TituloEnVigor() = titulo; }

}  // namespace plataforma
