#include "plataforma/Atrapar.h"

#include <memory>
#include <mutex>
#include <utility>

#include "plataforma/MsgBox.h"

namespace plataforma {
namespace {

std::mutex& Cerrojo() {
  static std::mutex m;
  return m;
}

// Shared and called outside the lock, as the file layer's source, so that a
// source may itself run trapped routines.
std::shared_ptr<FuenteFallosRutinas>& FuenteActual() {
  static std::shared_ptr<FuenteFallosRutinas> fuente;
  return fuente;
}

}  // namespace

std::string TextoCajaError(const ErrorVB& error) {
  return "[" + std::to_string(error.Number()) + "]:" + error.Description();
}

ErrorVB MostrarErrorEnCurso(const std::string& titulo, int32_t botones) noexcept {
  ErrorVB error = ErrorEnCurso();
  try {
    MsgBox(TextoCajaError(error), botones, titulo);
  } catch (...) {
  }
  return error;
}

ErrorVB MostrarDescripcionEnCurso(const std::string& titulo) noexcept {
  ErrorVB error = ErrorEnCurso();
  try {
    MsgBox(error.Description(), vbInformation, titulo);
  } catch (...) {
  }
  return error;
}

FuenteFallosRutinas EstablecerFallosRutinas(FuenteFallosRutinas fuente) {
  auto nueva = fuente ? std::make_shared<FuenteFallosRutinas>(std::move(fuente)) : nullptr;
  std::lock_guard<std::mutex> guarda(Cerrojo());
  std::swap(FuenteActual(), nueva);
  return nueva ? *nueva : FuenteFallosRutinas();
}

void PuntoDeFallo(std::string_view clase, std::string_view rutina) {
  std::shared_ptr<FuenteFallosRutinas> fuente;
  {
    std::lock_guard<std::mutex> guarda(Cerrojo());
    fuente = FuenteActual();
  }
  if (fuente) (*fuente)(clase, rutina);
}

}  // namespace plataforma
