/*
 * Sets up the hub for a rectification on the four-row layout of FormularioCentro and builds its
 * header step, row 0. The base opens the other rows itself; nullptr for another index makes
 * AbrirPaso raise.
 */
#include "tramites/centros/F_RECTIF.h"

#include "tramites/pasos/F_CAB_REC.h"
#include "tramites/tramite/clsRectificacion.h"

namespace QZTramites {

F_RECTIF::F_RECTIF()
    : FormularioCentro(TipoTramite::Rectificacion, std::make_shared<clsRectificacion>(),
                       "Datos Rectificación_") {}

std::shared_ptr<FormularioPaso> F_RECTIF::CrearPaso(int16_t p_intIndice) {
  if (p_intIndice != 0) return nullptr;
  auto cabecera = std::make_shared<F_CAB_REC>();
  cabecera->strModelo = strModelo();
  cabecera->PasarClase(std::dynamic_pointer_cast<clsRectificacion>(Tramite()));
  return cabecera;
}

}  // namespace QZTramites
