/*
 * Builds the header window for the answer to a requirement, again with FormularioCabecera doing
 * the work behind it. The procedure type and the control indexes go to the base first, the layout
 * then places those controls, and PasarClase supplies the object to edit.
 */
#include "tramites/pasos/F_CAB_REQ.h"

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/tramite/clsRequerimiento.h"

namespace QZTramites {

using namespace plataforma::formas;

// The text boxes are txt 0 and 2, with no index 1, so code that walks them must use the index list
// and not count upwards. The number's label takes index 2, which puts the year and period labels
// at 3 and 4.
F_CAB_REQ::F_CAB_REQ()
    : FormularioCabecera("F_CAB_REQ", TipoTramite::Requerimiento,
                         "(Cabecera requerimiento)MEM->PAN", "lblCab", {0, 1, 2, 3, 4}, {0, 2}) {
  // clang-format off
  interno::DisenarVentanaFija(*this, {6945, 3000, "Datos Requerimiento_", vbStartUpScreen}, {
      {"Frame", "fra", 0, 120, 0, 6735, 2295, nullptr, ""},
      {"Label", "lblCab", 0, 240, 240, 1455, 255, "fra(0)", "Organo_", {{"FontSize", 7}}},
      {"Label", "lblCab", 1, 240, 840, 1575, 255, "fra(0)", "Concepto Impositivo_",
       {{"FontSize", 7}}},
      {"Label", "lblCab", 2, 4920, 240, 1575, 255, "fra(0)", "NºRequerimiento_",
       {{"FontSize", 7}}},
      {"Label", "lblCab", 3, 240, 1560, 855, 255, "fra(0)", "Ejercicio_", {{"FontSize", 7}}},
      {"Label", "lblCab", 4, 1800, 1560, 1455, 255, "fra(0)", "Período_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 0, 240, 480, 4575, 195, "fra(0)", nullptr, {{"TabIndex", 0}}},
      {"ctlTextBox", "txt", 2, 4920, 480, 1695, 195, "fra(0)", nullptr, {{"TabIndex", 1}}},
      {"ComboBox", "cbo", 0, 240, 1080, 6375, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 2}}},
      {"ComboBox", "cbo", 1, 240, 1800, 1335, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 3}}},
      {"ComboBox", "cbo", 2, 1800, 1800, 3735, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 4}}},
      {"CommandButton", "cmd", 0, 4290, 2400, 1215, 495, nullptr, "Aceptar_", {{"TabIndex", 5}}},
      {"CommandButton", "cmd", 1, 5520, 2400, 1215, 495, nullptr, "Cancelar_", {{"TabIndex", 6}}},
  });
  // clang-format on
}

// Accepts only a requirement, which matches the TipoTramite::Requerimiento given to the base.
void F_CAB_REQ::PasarClase(std::shared_ptr<clsRequerimiento> p_objRequerimiento) {
  HacerPasarClaseCabecera(std::move(p_objRequerimiento));
}

}  // namespace QZTramites
