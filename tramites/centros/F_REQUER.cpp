/*
 * Sets up the hub for an answer to a requirement on the four-row layout of FormularioCentro and
 * builds its header step, row 0. The base opens the other rows itself; nullptr for another index
 * makes AbrirPaso raise.
 */
#include "tramites/centros/F_REQUER.h"

#include "tramites/pasos/F_CAB_REQ.h"
#include "tramites/tramite/clsRequerimiento.h"

namespace QZTramites {

F_REQUER::F_REQUER()
    : FormularioCentro(TipoTramite::Requerimiento, std::make_shared<clsRequerimiento>(),
                       "Datos Requerimiento_") {}

std::shared_ptr<FormularioPaso> F_REQUER::CrearPaso(int16_t p_intIndice) {
  if (p_intIndice != 0) return nullptr;
  auto cabecera = std::make_shared<F_CAB_REQ>();
  cabecera->strModelo = strModelo();
  cabecera->PasarClase(std::dynamic_pointer_cast<clsRequerimiento>(Tramite()));
  return cabecera;
}

}  // namespace QZTramites
