#include "tramites/centros/F_RECURSO.h"

#include "tramites/pasos/F_IDENTIFICACION.h"
#include "tramites/pasos/F_SOL_SUSPENSION.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

namespace {

constexpr int16_t kIdentificacion = 1;
constexpr int16_t kSolicitud = 4;

}  // namespace

F_RECURSO::F_RECURSO()
    : FormularioCentro(TipoTramite::Recurso, std::make_shared<clsRecurso>(), {0, 1, 2, 3, 4},
                       {0, 1, 2, 3, 4, 5, 6, 7}) {}

std::shared_ptr<FormularioPaso> F_RECURSO::CrearPaso(int16_t p_intIndice) {
  auto recurso = std::dynamic_pointer_cast<clsRecurso>(Tramite());
  if (p_intIndice == kIdentificacion) {
    auto identificacion = std::make_shared<F_IDENTIFICACION>();
    identificacion->strModelo = strModelo();
    identificacion->PasarClase(recurso);
    return identificacion;
  }
  if (p_intIndice != kSolicitud) return nullptr;
  auto solicitud = std::make_shared<F_SOL_SUSPENSION>();
  solicitud->PasarClase(recurso);
  return solicitud;
}

}  // namespace QZTramites
