#include "tramites/pasos/F_CAB_REQ.h"

#include "tramites/tramite/clsRequerimiento.h"

namespace QZTramites {

F_CAB_REQ::F_CAB_REQ()
    : FormularioCabecera("F_CAB_REQ", TipoTramite::Requerimiento, "(Cabecera requerimiento)MEM->PAN", "lblCab", {0, 1, 2, 3, 4},
                         {0, 2}) {
  Caption("Datos Requerimiento_");
  DisponerComun(3000, 4575, 1800);
  struct {
    int16_t i;
    const char* texto;
    int32_t x, y, ancho;
  } const etiquetas[] = {{0, "Organo_", 240, 240, 1455},
                         {2, "NºRequerimiento_", 4920, 240, 1575},
                         {1, "Concepto Impositivo_", 240, 840, 1575},
                         {3, "Ejercicio_", 240, 1560, 855},
                         {4, "Período_", 1800, 1560, 1455}};
  for (const auto& e : etiquetas) {
    lblCab(e.i).Move(e.x, e.y, e.ancho, 255);
    lblCab(e.i).Caption(e.texto);
  }
  txt(2).Move(4920, 480, 1695, 195);
  int16_t orden = 0;
  for (plataforma::formas::Control* c : {static_cast<plataforma::formas::Control*>(&txt(0)),
                                         static_cast<plataforma::formas::Control*>(&txt(2)),
                                         static_cast<plataforma::formas::Control*>(&cbo(0)),
                                         static_cast<plataforma::formas::Control*>(&cbo(1)),
                                         static_cast<plataforma::formas::Control*>(&cbo(2)),
                                         static_cast<plataforma::formas::Control*>(&cmd(0)),
                                         static_cast<plataforma::formas::Control*>(&cmd(1))}) {
    c->TabIndex(orden++);
  }
}

void F_CAB_REQ::PasarClase(std::shared_ptr<clsRequerimiento> p_objRequerimiento) {
  HacerPasarClaseCabecera(std::move(p_objRequerimiento));
}

}  // namespace QZTramites
