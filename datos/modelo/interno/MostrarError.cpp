#include "datos/modelo/interno/MostrarError.h"

#include <cstdint>

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZDatos::interno {

namespace {
constexpr int32_t kBotonesError = 10;
}

void MostrarErrorActual(const std::string& titulo) {
  try {
    const plataforma::ErrorVB error = plataforma::ErrorEnCurso();
    plataforma::MsgBox("[" + std::to_string(error.Number()) + "]:" + error.Description(),
                       kBotonesError, titulo);
  } catch (...) {
  }
}

}  // namespace QZDatos::interno
