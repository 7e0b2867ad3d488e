#include "base/interno/Fallos.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZBase::interno {
namespace {

FuncionFallo& FalloEnVigor() {
  static FuncionFallo funcion;
  return funcion;
}

DatosError ErrorEstandar(int32_t numero) noexcept {
  try {
    return {numero, plataforma::DescripcionError(numero)};
  } catch (...) {
    return {numero, ""};
  }
}

}  // namespace

DatosError ErrorEnCurso() noexcept {
  try {
    throw;
  } catch (const plataforma::ErrorVB& e) {
    try {
      return {e.Number(), e.Description()};
    } catch (...) {
      return {e.Number(), ""};
    }
  } catch (const std::bad_alloc&) {
    return ErrorEstandar(plataforma::vbErrSinMemoria);
  } catch (const std::length_error&) {
    return ErrorEstandar(plataforma::vbErrSinMemoria);
  } catch (...) {
    return ErrorEstandar(plataforma::vbErrLlamadaNoValida);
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
  if (FalloEnVigor()) FalloEnVigor()(clase, rutina);
}

}  // namespace QZBase::interno
