#pragma once

#include <string>

#include "plataforma/App.h"

namespace QZTramites::interno {

// Sets the application title, under which the platform names print jobs,
// for the length of a print, and puts the one before back when the print
// ends, failed or not.
class TituloAplicacion {
 public:
  explicit TituloAplicacion(const std::string& titulo) : anterior_(plataforma::App::Title()) {
    plataforma::App::Title(titulo);
  }
  ~TituloAplicacion() {
    try {
      plataforma::App::Title(anterior_);
    } catch (...) {
    }
  }
  TituloAplicacion(const TituloAplicacion&) = delete;
  TituloAplicacion& operator=(const TituloAplicacion&) = delete;

 private:
  std::string anterior_;
};

}  // namespace QZTramites::interno
