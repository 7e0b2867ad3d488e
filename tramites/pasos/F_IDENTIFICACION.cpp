#include "tramites/pasos/F_IDENTIFICACION.h"

#include "plataforma/Cadenas.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

namespace {

struct Sitio {
  int32_t x, y, ancho, alto;
  const char* texto;
};

}  // namespace

F_IDENTIFICACION::F_IDENTIFICACION()
    : FormularioCabecera("F_IDENTIFICACION", TipoTramite::Recurso, "(Identificación)MEM->PAN",
                         "lbl", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 4}, "cbo_change") {
  Caption("Identificación del acto recurrido_");
  Estilo();
  Move(0, 0, 7545, 5205);
  fra(0).Move(120, 120, 7335, 4335);
  const Sitio etiquetas[] = {
      {120, 240, 6975, 615, "Contra el acto administrativo que a continuación se identifica_"},
      {360, 960, 1095, 255, "Descripción:_"},
      {360, 2520, 3615, 255, "Organo ante el que se presenta el acto:_"},
      {4800, 2520, 2295, 255, "Nº de liquidación/expediente:_"},
      {360, 3000, 1695, 255, "Concepto impositivo:_"},
      {360, 3600, 1455, 255, "Ejercicio_"},
      {4800, 3720, 975, 255, "Importe:_"},
      {1920, 3600, 1455, 255, "Período_"},
  };
  for (int16_t i = 0; i < 8; ++i) {
    lbl(i).Move(etiquetas[i].x, etiquetas[i].y, etiquetas[i].ancho, etiquetas[i].alto);
    lbl(i).Caption(etiquetas[i].texto);
  }
  lbl(0).WordWrap(true);
  const Sitio marcas[] = {
      {720, 1320, 3015, 255, "Liquidación a ingresar o devolver_"},
      {720, 1680, 3015, 255, "Providencia de apremio_"},
      {720, 2040, 3015, 255, "Embargos_"},
      {3840, 1320, 3015, 255, "Valoración_"},
      {3840, 1680, 3015, 255, "Compensación_"},
      {3840, 2040, 1335, 255, "Sanción_"},
      {5880, 1320, 1335, 255, "Otros_"},
  };
  int16_t orden = 0;
  for (int16_t i = 0; i < 7; ++i) {
    chk(i).Move(marcas[i].x, marcas[i].y, marcas[i].ancho, marcas[i].alto);
    chk(i).Caption(marcas[i].texto);
    chk(i).FontSize(7);
    chk(i).TabIndex(orden++);
  }
  txt(0).Move(360, 2760, 4335, 195);
  txt(1).Move(4800, 2760, 2175, 195);
  cbo(0).Move(360, 3240, 6615, 315);
  cbo(1).Move(360, 3840, 1455, 315);
  cbo(2).Move(1920, 3840, 2775, 315);
  txt(4).Move(4800, 3960, 2175, 195);
  cmd(0).Move(4875, 4560, 1215, 495);
  cmd(0).Caption("Aceptar_");
  cmd(1).Move(6120, 4560, 1215, 495);
  cmd(1).Caption("Cancelar_");
  OrdenTabulacion({&txt(0), &txt(1), &cbo(0), &cbo(1), &cbo(2), &txt(4), &cmd(0), &cmd(1)}, orden);
}

void F_IDENTIFICACION::PasarClase(std::shared_ptr<clsRecurso> p_objRecurso) {
  HacerPasarClaseCabecera(std::move(p_objRecurso));
}

bool F_IDENTIFICACION::booFijarOrgano() const { return !plataforma::Trim(Tramite().strOrgano).empty(); }

}  // namespace QZTramites
