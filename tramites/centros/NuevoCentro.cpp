/*
 * Builds a fresh hub for a procedure kind and returns it as the shared interface; a value outside
 * the two returning cases also ends in the appeal's hub.
 */
#include "tramites/tramite/iCentroTramite.h"

#include "tramites/centros/F_RECTIF.h"
#include "tramites/centros/F_RECURSO.h"
#include "tramites/centros/F_REQUER.h"

namespace QZTramites {

std::shared_ptr<iCentroTramite> NuevoCentro(TipoTramite p_enmTipo) {
  switch (p_enmTipo) {
    case TipoTramite::Requerimiento:
      return std::make_shared<F_REQUER>();
    case TipoTramite::Rectificacion:
      return std::make_shared<F_RECTIF>();
    case TipoTramite::Recurso:
      break;
  }
  return std::make_shared<F_RECURSO>();
}

}  // namespace QZTramites
