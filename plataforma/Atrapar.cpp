#include "plataforma/Atrapar.h"

#include "plataforma/MsgBox.h"

namespace plataforma {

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

}  // namespace plataforma
