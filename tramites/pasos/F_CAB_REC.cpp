#include "tramites/pasos/F_CAB_REC.h"

#include "tramites/tramite/clsRectificacion.h"

namespace QZTramites {

F_CAB_REC::F_CAB_REC()
    : FormularioCabecera("F_CAB_REC", TipoTramite::Rectificacion, "(Cabecera rectificación)MEM->PAN", "lblCab", {0, 1, 2, 3},
                         {0}) {
  Caption("Datos Rectificación_");
  DisponerComun(2985, 5055, 1680);
  struct {
    int16_t i;
    const char* texto;
    int32_t x, y, ancho;
  } const etiquetas[] = {{0, "Organo_", 240, 240, 1455},
                         {1, "Concepto Impositivo_", 240, 840, 1575},
                         {2, "Ejercicio_", 240, 1560, 855},
                         {3, "Período_", 1680, 1560, 1455}};
  for (const auto& e : etiquetas) {
    lblCab(e.i).Move(e.x, e.y, e.ancho, 255);
    lblCab(e.i).Caption(e.texto);
  }
  int16_t orden = 0;
  for (plataforma::formas::Control* c : {static_cast<plataforma::formas::Control*>(&txt(0)),
                                         static_cast<plataforma::formas::Control*>(&cbo(0)),
                                         static_cast<plataforma::formas::Control*>(&cbo(1)),
                                         static_cast<plataforma::formas::Control*>(&cbo(2)),
                                         static_cast<plataforma::formas::Control*>(&cmd(0)),
                                         static_cast<plataforma::formas::Control*>(&cmd(1))}) {
    c->TabIndex(orden++);
  }
}

void F_CAB_REC::PasarClase(std::shared_ptr<clsRectificacion> p_objRectificacion) {
  HacerPasarClaseCabecera(std::move(p_objRectificacion));
}

}  // namespace QZTramites
