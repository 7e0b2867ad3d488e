#pragma once

#include <string>

#include "plataforma/App.h"
#include "plataforma/Atrapar.h"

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
    plataforma::Ignorar([&] { plataforma::App::Title(anterior_); });
  }
  TituloAplicacion(const TituloAplicacion&) = delete;
  TituloAplicacion& operator=(const TituloAplicacion&) = delete;

 private:
  std::string anterior_;
};

}  // namespace QZTramites::interno
