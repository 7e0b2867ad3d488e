/*
 * Passes the title on to the platform, which finds the error itself.
 */
#include "datos/modelo/interno/MostrarError.h"

#include "plataforma/Atrapar.h"

namespace QZDatos::interno {

void MostrarErrorActual(const std::string& titulo) { plataforma::MostrarErrorEnCurso(titulo); }

}  // namespace QZDatos::interno
