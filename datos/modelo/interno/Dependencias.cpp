/*
 * Keeps a definition's dependency count in step with a holder's pointer: binding an empty one adds
 * 1, and releasing it subtracts 1 and clears it, so a second release does nothing.
 */
#include "datos/modelo/interno/Dependencias.h"

#include "datos/modelo/clsDefRegistro.h"

namespace QZDatos::interno {

void AtarDependencia(std::shared_ptr<iDefinicion>& cuenta,
                     const std::shared_ptr<clsDefRegistro>& definicion) {
  if (!definicion) {
    SoltarDependencia(cuenta);
    return;
  }
  // A holder already bound keeps its first definition, even if another is passed, so repeated
  // calls count once.
  if (cuenta) return;
  cuenta = definicion;
  cuenta->lngDependenciasActivas(cuenta->lngDependenciasActivas() + 1);
}

void SoltarDependencia(std::shared_ptr<iDefinicion>& cuenta) {
  if (!cuenta) return;
  cuenta->lngDependenciasActivas(cuenta->lngDependenciasActivas() - 1);
  cuenta.reset();
}

}  // namespace QZDatos::interno
