#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace plataforma::pruebas {

// Puts a fault source of the trapped routines in force for the life of the
// object, then puts back the one it replaced.
class FallosRutinas {
 public:
  explicit FallosRutinas(FuenteFallosRutinas fuente)
      : anterior_(EstablecerFallosRutinas(std::move(fuente))) {}
  // Makes the routine of that class raise the run-time error each time it
  // runs.
  FallosRutinas(std::string clase, std::string rutina, int32_t numero = vbErrLlamadaNoValida)
      : FallosRutinas([clase = std::move(clase), rutina = std::move(rutina), numero](
                          std::string_view c, std::string_view r) {
          if (c == clase && r == rutina) Raise(numero, clase);
        }) {}
  ~FallosRutinas() { EstablecerFallosRutinas(anterior_); }
  FallosRutinas(const FallosRutinas&) = delete;
  FallosRutinas& operator=(const FallosRutinas&) = delete;

 private:
  FuenteFallosRutinas anterior_;
};

}  // namespace plataforma::pruebas
