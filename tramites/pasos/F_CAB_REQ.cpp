#include "tramites/pasos/F_CAB_REQ.h"

#include "tramites/tramite/clsRequerimiento.h"

namespace QZTramites {

F_CAB_REQ::F_CAB_REQ()
    : FormularioCabecera("F_CAB_REQ", TipoTramite::Requerimiento,
                         "(Cabecera requerimiento)MEM->PAN", "lblCab", {0, 1, 2, 3, 4}, {0, 2}) {
  Caption("Datos Requerimiento_");
  DisponerComun(3000, 4575, 1800);
  PonerEtiquetas({{0, "Organo_", 240, 240, 1455},
                  {2, "NºRequerimiento_", 4920, 240, 1575},
                  {1, "Concepto Impositivo_", 240, 840, 1575},
                  {3, "Ejercicio_", 240, 1560, 855},
                  {4, "Período_", 1800, 1560, 1455}});
  txt(2).Move(4920, 480, 1695, 195);
  OrdenTabulacion({&txt(0), &txt(2), &cbo(0), &cbo(1), &cbo(2), &cmd(0), &cmd(1)});
}

void F_CAB_REQ::PasarClase(std::shared_ptr<clsRequerimiento> p_objRequerimiento) {
  HacerPasarClaseCabecera(std::move(p_objRequerimiento));
}

}  // namespace QZTramites
