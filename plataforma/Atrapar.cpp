/*
 * Turns the exception being handled into a message box, and holds the fault source that
 * PuntoDeFallo consults at the start of each trapped routine. The box functions are noexcept, so
 * they swallow a failure of the box.
 */
#include "plataforma/Atrapar.h"

#include <utility>

#include "plataforma/MsgBox.h"
#include "plataforma/interno/FuenteFallos.h"

namespace plataforma {
namespace {

interno::FuenteFallos<FuenteFallosRutinas>& Fuente() {
  static interno::FuenteFallos<FuenteFallosRutinas> fuente;
  return fuente;
}

}  // namespace

std::string TextoCajaError(const ErrorVB& error) {
  return "[" + std::to_string(error.Number()) + "]:" + error.Description();
}

ErrorVB MostrarErrorEnCurso(const std::string& titulo, int32_t botones) noexcept {
  // Read before the try, so the caller gets the error even when the box fails.
  ErrorVB error = ErrorEnCurso();
  try {
    MsgBox(TextoCajaError(error), botones, titulo);
  } catch (...) {
  }
  return error;
}

static_assert(kBotonesDescripcion == vbInformation);

ErrorVB MostrarDescripcionEnCurso(const std::string& titulo, int32_t botones) noexcept {
  ErrorVB error = ErrorEnCurso();
  try {
    MsgBox(error.Description(), botones, titulo);
  } catch (...) {
  }
  return error;
}

void MostrarFalloEnCurso(const std::string& lugar, const std::string& salto) noexcept {
  try {
    // The text is built inside the try because an exception leaving a noexcept function ends the
    // program.
    MsgBox(ErrorEnCurso().Description() + salto + "en " + lugar + "." + salto, vbInformation,
           "Error");
  } catch (...) {
  }
}

FuenteFallosRutinas EstablecerFallosRutinas(FuenteFallosRutinas fuente) {
  return Fuente().Establecer(std::move(fuente));
}

void PuntoDeFallo(std::string_view clase, std::string_view rutina) {
  // Whatever the source raises passes through here to the handler in Atrapar or Ejecutar.
  if (const auto fuente = Fuente().Actual()) (*fuente)(clase, rutina);
}

}  // namespace plataforma
