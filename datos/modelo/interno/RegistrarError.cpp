/*
 * Logs the current error through the platform; fetching the error and composing the line also run
 * inside Ignorar, so their failures are covered too.
 */
#include "datos/modelo/interno/RegistrarError.h"

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/RegistroEventos.h"

namespace QZDatos::interno {

void RegistrarErrorActual(const std::string& prefijo) {
  plataforma::Ignorar([&] {
    const plataforma::ErrorVB error = plataforma::ErrorEnCurso();
    plataforma::LogEvent(prefijo + ": [" + std::to_string(error.Number()) +
                         "]:" + error.Description());
  });
}

}  // namespace QZDatos::interno
