#include "tramites/pasos/F_CAB_REC.h"

#include "tramites/tramite/clsRectificacion.h"

namespace QZTramites {

F_CAB_REC::F_CAB_REC()
    : FormularioCabecera("F_CAB_REC", TipoTramite::Rectificacion,
                         "(Cabecera rectificación)MEM->PAN", "lblCab", {0, 1, 2, 3}, {0}) {
  Caption("Datos Rectificación_");
  DisponerComun(2985, 5055, 1680);
  PonerEtiquetas({{0, "Organo_", 240, 240, 1455},
                  {1, "Concepto Impositivo_", 240, 840, 1575},
                  {2, "Ejercicio_", 240, 1560, 855},
                  {3, "Período_", 1680, 1560, 1455}});
  OrdenTabulacion({&txt(0), &cbo(0), &cbo(1), &cbo(2), &cmd(0), &cmd(1)});
}

void F_CAB_REC::PasarClase(std::shared_ptr<clsRectificacion> p_objRectificacion) {
  HacerPasarClaseCabecera(std::move(p_objRectificacion));
}

}  // namespace QZTramites
