/*
 * Builds the window that identifies the act under appeal and connects it to the shared header
 * logic of FormularioCabecera. The constructor passes the base its type, titles and control
 * indexes and places the controls, among them the check boxes that this form adds itself.
 * PasarClase then supplies the appeal, and booFijarOrgano answers from that object, so the object
 * has to be there before the answer is needed.
 */
#include "tramites/pasos/F_IDENTIFICACION.h"

#include "plataforma/Cadenas.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

using namespace plataforma::formas;

// The index lists name labels lbl 0 to 7 and text boxes txt 0, 1 and 4, and must stay equal to the
// layout below. The label array goes by the name "lbl" here, unlike the other header forms. The
// check boxes are not in these lists: chk is a member of this class, created after the base and
// before this body, so it exists when the layout places it.
F_IDENTIFICACION::F_IDENTIFICACION()
    : FormularioCabecera("F_IDENTIFICACION", TipoTramite::Recurso, "(Identificación)MEM->PAN",
                         "lbl", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 4}, "cbo_change") {
  // clang-format off
  interno::DisenarVentanaFija(
      *this, {7545, 5205, "Identificación del acto recurrido_", vbStartUpScreen}, {
      {"Frame", "fra", 0, 120, 120, 7335, 4335, nullptr, ""},
      {"Label", "lbl", 0, 120, 240, 6975, 615, "fra(0)",
       "Contra el acto administrativo que a continuación se identifica_",
       {{"FontSize", 7}, {"WordWrap", true}}},
      {"Label", "lbl", 1, 360, 960, 1095, 255, "fra(0)", "Descripción:_", {{"FontSize", 7}}},
      {"Label", "lbl", 2, 360, 2520, 3615, 255, "fra(0)",
       "Organo ante el que se presenta el acto:_",
       {{"FontSize", 7}}},
      {"Label", "lbl", 3, 4800, 2520, 2295, 255, "fra(0)", "Nº de liquidación/expediente:_",
       {{"FontSize", 7}}},
      {"Label", "lbl", 4, 360, 3000, 1695, 255, "fra(0)", "Concepto impositivo:_",
       {{"FontSize", 7}}},
      {"Label", "lbl", 5, 360, 3600, 1455, 255, "fra(0)", "Ejercicio_", {{"FontSize", 7}}},
      {"Label", "lbl", 6, 4800, 3720, 975, 255, "fra(0)", "Importe:_", {{"FontSize", 7}}},
      {"Label", "lbl", 7, 1920, 3600, 1455, 255, "fra(0)", "Período_", {{"FontSize", 7}}},
      {"CheckBox", "chk", 0, 720, 1320, 3015, 255, "fra(0)", "Liquidación a ingresar o devolver_",
       {{"FontSize", 7}, {"TabIndex", 0}}},
      {"CheckBox", "chk", 1, 720, 1680, 3015, 255, "fra(0)", "Providencia de apremio_",
       {{"FontSize", 7}, {"TabIndex", 1}}},
      {"CheckBox", "chk", 2, 720, 2040, 3015, 255, "fra(0)", "Embargos_",
       {{"FontSize", 7}, {"TabIndex", 2}}},
      {"CheckBox", "chk", 3, 3840, 1320, 3015, 255, "fra(0)", "Valoración_",
       {{"FontSize", 7}, {"TabIndex", 3}}},
      {"CheckBox", "chk", 4, 3840, 1680, 3015, 255, "fra(0)", "Compensación_",
       {{"FontSize", 7}, {"TabIndex", 4}}},
      {"CheckBox", "chk", 5, 3840, 2040, 1335, 255, "fra(0)", "Sanción_",
       {{"FontSize", 7}, {"TabIndex", 5}}},
      {"CheckBox", "chk", 6, 5880, 1320, 1335, 255, "fra(0)", "Otros_",
       {{"FontSize", 7}, {"TabIndex", 6}}},
      {"ctlTextBox", "txt", 0, 360, 2760, 4335, 195, "fra(0)", nullptr, {{"TabIndex", 7}}},
      {"ctlTextBox", "txt", 1, 4800, 2760, 2175, 195, "fra(0)", nullptr, {{"TabIndex", 8}}},
      {"ComboBox", "cbo", 0, 360, 3240, 6615, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 9}}},
      {"ComboBox", "cbo", 1, 360, 3840, 1455, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 10}}},
      {"ComboBox", "cbo", 2, 1920, 3840, 2775, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 11}}},
      {"ctlTextBox", "txt", 4, 4800, 3960, 2175, 195, "fra(0)", nullptr, {{"TabIndex", 12}}},
      {"CommandButton", "cmd", 0, 4875, 4560, 1215, 495, nullptr, "Aceptar_", {{"TabIndex", 13}}},
      {"CommandButton", "cmd", 1, 6120, 4560, 1215, 495, nullptr, "Cancelar_", {{"TabIndex", 14}}},
  });
  // clang-format on
}

// Takes an appeal only, in line with the TipoTramite::Recurso given to the base, and passes its
// share of the ownership on.
void F_IDENTIFICACION::PasarClase(std::shared_ptr<clsRecurso> p_objRecurso) {
  HacerPasarClaseCabecera(std::move(p_objRecurso));
}

// An organ made only of blanks counts as none: "   " is trimmed to an empty text and gives false.
bool F_IDENTIFICACION::booFijarOrgano() const {
  return !plataforma::Trim(Tramite().strOrgano).empty();
}

}  // namespace QZTramites
