/*
 * Reads a caught failure, shows it, and runs the replaceable fault hook. The reading and showing
 * functions swallow their own exceptions, because they run inside the handlers of noexcept
 * routines, where an escaping one would end the program.
 */
#include "base/interno/Fallos.h"

#include <utility>

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZBase::interno {
namespace {

FuncionFallo& FalloEnVigor() {
  // Built on first use, so it exists whatever order static objects start in.
  static FuncionFallo funcion;
  return funcion;
}

}  // namespace

DatosError ErrorEnCurso() noexcept {
  const plataforma::ErrorVB error = plataforma::ErrorEnCurso();
  try {
    return {error.Number(), error.Description()};
  } catch (...) {
    // Building the text may fail when memory is short; the number alone still gets through.
    return {error.Number(), ""};
  }
}

void MostrarCajaError(const DatosError& error, const std::string& titulo) noexcept {
  // 10 is the buttons value the system has always passed to this box.
  constexpr int32_t kBotones = 10;
  try {
    plataforma::MsgBox("[" + std::to_string(error.numero) + "]:" + error.descripcion, kBotones,
                       titulo);
  } catch (...) {
  }
}

void MostrarDescripcion(const DatosError& error, const std::string& titulo) noexcept {
  try {
    plataforma::MsgBox(error.descripcion, plataforma::vbInformation, titulo);
  } catch (...) {
  }
}

void EstablecerFallo(FuncionFallo funcion) { FalloEnVigor() = std::move(funcion); }

void PuntoDeFallo(std::string_view clase, std::string_view rutina) {
  // Calling an empty std::function would throw, hence the test.
  if (FalloEnVigor()) FalloEnVigor()(clase, rutina);
}

}  // namespace QZBase::interno
