#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZTramites::pruebas {

// Makes one routine fail with a device error as it starts (the routine fault
// seam), for the life of the object, then puts back the source it replaced.
class FalloEnRutina {
 public:
  FalloEnRutina(std::string clase, std::string rutina)
      : anterior_(plataforma::EstablecerFallosRutinas(
            [clase = std::move(clase), rutina = std::move(rutina)](std::string_view c, std::string_view r) {
              if (c == clase && r == rutina) plataforma::Raise(plataforma::vbErrES);
            })) {}
  ~FalloEnRutina() { plataforma::EstablecerFallosRutinas(std::move(anterior_)); }
  FalloEnRutina(const FalloEnRutina&) = delete;
  FalloEnRutina& operator=(const FalloEnRutina&) = delete;

 private:
  plataforma::FuenteFallosRutinas anterior_;
};

}  // namespace QZTramites::pruebas
