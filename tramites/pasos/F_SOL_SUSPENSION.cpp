#include "tramites/pasos/F_SOL_SUSPENSION.h"

#include "plataforma/Atrapar.h"
#include "plataforma/formas/Constantes.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

namespace {

using namespace plataforma::formas;
using plataforma::Collection;

struct Sitio {
  int32_t x, y, ancho, alto;
  const char* texto;
};

}  // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION()
    : FormularioPaso("F_SOL_SUSPENSION",
                     {"Form load", "cmd_click", "(Solicitud)PAN->MEM", "(Solicitud)MEM->PAN"}) {
  BorderStyle(vbFixedSingle);
  MinButton(false);
  MaxButton(false);
  Moveable(false);
  StartUpPosition(vbStartUpScreen);
  KeyPreview(true);
  Caption("Solicitud de suspensión_");
  Move(0, 0, 8835, 4890);
  fra(0).Move(120, 0, 8655, 4215);
  fra(0).Caption("");
  for (Control* c : Controls()) {
    if (c != &fra(0) && c != &cmd(0) && c != &cmd(1)) c->Container(fra(0));
    if (dynamic_cast<Label*>(c) != nullptr || dynamic_cast<CheckBox*>(c) != nullptr) c->FontSize(7);
  }
  const Sitio etiquetas[] = {
      {240, 240, 8295, 615, "En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN_"},
      {720, 2640, 5295, 375,
       "NOTA: No olvide adjuntar el justificante de la garantía constituida._"},
      {240, 3240, 2415, 375, "Importe garantizado:_"},
      {240, 3600, 8055, 495, "No será necesario aportar garantía_"},
  };
  for (int16_t i = 0; i < 4; ++i) {
    lbl(i).Move(etiquetas[i].x, etiquetas[i].y, etiquetas[i].ancho, etiquetas[i].alto);
    lbl(i).Caption(etiquetas[i].texto);
    lbl(i).WordWrap(true);
  }
  const Sitio marcas[] = {
      {480, 840, 5535, 255, "Depósito_"},
      {480, 1200, 5535, 375,
       "Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó Sociedad de "
       "Garantía Recíproca._"},
      {480, 1680, 5535, 255, "Fianza personal y solidaria._"},
      {480, 2040, 5535, 255, "Seguro de caución._"},
  };
  int16_t orden = 0;
  for (int16_t i = 0; i < 4; ++i) {
    chk(i).Move(marcas[i].x, marcas[i].y, marcas[i].ancho, marcas[i].alto);
    chk(i).Caption(marcas[i].texto);
    chk(i).TabIndex(orden++);
  }
  // The rectangle around the note.
  const int32_t lineas[][4] = {{360, 2520, 6000, 2520},
                               {360, 3000, 6000, 3000},
                               {360, 2520, 360, 3020},
                               {6000, 2520, 6000, 3020}};
  Line* marco[] = {&Line1(0), &Line1(1), &Line2(0), &Line2(1)};
  for (int i = 0; i < 4; ++i) {
    marco[i]->X1(lineas[i][0]);
    marco[i]->Y1(lineas[i][1]);
    marco[i]->X2(lineas[i][2]);
    marco[i]->Y2(lineas[i][3]);
  }
  txt(0).Move(2400, 3255, 1575, 195);
  txt(0).TabIndex(orden++);
  cmd(0).Move(6210, 4320, 1215, 495);
  cmd(0).Caption("Aceptar_");
  cmd(0).TabIndex(orden++);
  cmd(1).Move(7440, 4320, 1215, 495);
  cmd(1).Caption("Cancelar_");
  cmd(1).TabIndex(orden);

  cmd.Click = [this](int16_t i) { PulsarBoton(i); };
  txt.LostFocus = [this](int16_t) { Refrescar(); };
}

void F_SOL_SUSPENSION::PasarClase(std::shared_ptr<clsRecurso> p_objRecurso) {
  plataforma::PasoConAviso("Pasar Clase",
                [&] { HacerPasarClase(std::move(p_objRecurso), TipoTramite::Recurso); });
}

void F_SOL_SUSPENSION::Form_Load() {
  plataforma::PasoConAviso(TitulosPaso().strCarga, [&] {
    strPantalla = "F_SOL_SUSPENSION";
    PrepararPaso();
    booCargarYMostrar();
  });
}

}  // namespace QZTramites
