#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "plataforma/ErrorVB.h"
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The buttons value the system passes to its error boxes.
inline constexpr int32_t kBotonesCajaError = 10;
// The buttons value of the information box that shows a description alone.
inline constexpr int32_t kBotonesDescripcion = 64;

// The text of the system's error box for an error: "[" number "]:" description.
std::string TextoCajaError(const ErrorVB& error);

// Shows the run-time error being handled (ErrorEnCurso) as the system's error
// box under `titulo`, and returns it so that the caller can keep its number
// and text. Call it only inside a catch block; a failure of the box itself is
// ignored.
ErrorVB MostrarErrorEnCurso(const std::string& titulo,
                            int32_t botones = kBotonesCajaError) noexcept;

// Shows only the description of the error being handled, in an information
// box (or a box of the given buttons) under `titulo`, and returns the error.
// Call it only inside a catch block; a failure of the box itself is ignored.
ErrorVB MostrarDescripcionEnCurso(const std::string& titulo,
                                  int32_t botones = kBotonesDescripcion) noexcept;

// Shows the failure being handled as its description, a line break, "en ",
// `lugar`, "." and a line break, in an information box titled "Error";
// `salto` is the line break the caller writes ("\r\n" or "\n"). Call it
// only inside a catch block; a failure of the box itself is ignored.
void MostrarFalloEnCurso(const std::string& lugar, const std::string& salto = "\r\n") noexcept;

// Fault seam for tests, shaped like the file layer's (EstablecerFallosFicheros).
// Every routine trapped with Atrapar or Ejecutar first asks the source with its
// class and routine name; the source may raise there to provoke the routine's
// failure path. An empty source (the default) does nothing. Returns the source
// it replaces.
using FuenteFallosRutinas = std::function<void(std::string_view clase, std::string_view rutina)>;
FuenteFallosRutinas EstablecerFallosRutinas(FuenteFallosRutinas fuente);

// Asks the fault source of the tests about this routine (it may raise).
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

// The same for a routine whose failure is reported by its result alone.
template <class R, class Cuerpo>
R Atrapar(std::string_view clase, std::string_view rutina, R vacio, Cuerpo&& cuerpo) noexcept {
  return Atrapar(clase, rutina, std::move(vacio), std::forward<Cuerpo>(cuerpo), [] {});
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

// A routine without result whose failure leaves things as they were, without
// a word.
template <class Cuerpo>
void Ejecutar(std::string_view clase, std::string_view rutina, Cuerpo&& cuerpo) noexcept {
  Ejecutar(clase, rutina, std::forward<Cuerpo>(cuerpo), [] {});
}

// One step of a routine that goes on after a failure: when it fails,
// `informe` runs inside the handler (so that it can read the failure with
// ErrorEnCurso; it must not raise) and the next step runs.
template <class Paso, class Informe>
void PasoConInforme(Paso&& paso, Informe&& informe) noexcept {
  try {
    paso();
  } catch (...) {
    informe();
  }
}

// A step whose failure is ignored. Also for the clean-up of a destructor.
template <class Paso>
void Ignorar(Paso&& paso) noexcept {
  PasoConInforme(std::forward<Paso>(paso), [] {});
}

// A step whose failure shows the description of its error in an information
// box under `titulo` (MostrarDescripcionEnCurso).
template <class Paso>
void PasoConAviso(const std::string& titulo, Paso&& paso) noexcept {
  PasoConInforme(std::forward<Paso>(paso), [&] { MostrarDescripcionEnCurso(titulo); });
}

// Runs `cuerpo` and gives its result; when it fails, runs `deshacer` (which
// must not raise) and lets the same failure go on to the caller.
template <class Cuerpo, class Deshacer>
decltype(auto) DeshacerSiFalla(Cuerpo&& cuerpo, Deshacer&& deshacer) {
  try {
    return cuerpo();
  } catch (...) {
    deshacer();
    throw;
  }
}

}  // namespace plataforma
