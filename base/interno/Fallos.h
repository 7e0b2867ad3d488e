#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace QZBase::interno {

// A failure caught by a routine that traps its own failures: the run-time
// error number and its description.
struct DatosError {
  int32_t numero = 0;
  std::string descripcion;
};

// Reads the failure being handled. Call only inside a catch block. An
// ErrorVB gives its own number and text; an exhausted memory gives 7 and any
// other exception 5, with their standard texts.
DatosError ErrorEnCurso() noexcept;

// Shows the internal-failure box of the validators: "[" number "]:"
// description, buttons value 10, under `titulo`. Failures of the box itself
// are ignored.
void MostrarCajaError(const DatosError& error, const std::string& titulo) noexcept;

// Shows the description alone in an information box under `titulo`.
void MostrarDescripcion(const DatosError& error, const std::string& titulo) noexcept;

// Fault seam for tests. Every routine that traps its own failures calls
// PuntoDeFallo with its class and routine name first; the function set here
// may raise there to provoke the routine's failure path. An empty function
// (the default) does nothing. Set it from one thread, while no validator runs
// on another.
using FuncionFallo = std::function<void(std::string_view clase, std::string_view rutina)>;
void EstablecerFallo(FuncionFallo funcion);
void PuntoDeFallo(std::string_view clase, std::string_view rutina);

// Runs `cuerpo` and gives its result. When it fails, runs `informe` inside
// the handler (so that it can read the failure with ErrorEnCurso) and gives
// `vacio`. `informe` must not raise.
template <class R, class Cuerpo, class Informe>
R Atrapar(std::string_view clase, std::string_view rutina, R vacio, Cuerpo&& cuerpo,
          Informe&& informe) noexcept {
  try {
    PuntoDeFallo(clase, rutina);
    return cuerpo();
  } catch (...) {
    informe();
    return vacio;
  }
}

// The same for a routine without result.
template <class Cuerpo, class Informe>
void Ejecutar(std::string_view clase, std::string_view rutina, Cuerpo&& cuerpo,
              Informe&& informe) noexcept {
  try {
    PuntoDeFallo(clase, rutina);
    cuerpo();
  } catch (...) {
    informe();
  }
}

}  // namespace QZBase::interno
