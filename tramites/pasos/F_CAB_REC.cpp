/*
 * Builds the header window for a rectification and leaves its behaviour to FormularioCabecera. The
 * constructor tells the base which procedure type and control indexes it works with and then lays
 * out those same controls, after which PasarClase supplies the procedure object.
 */
#include "tramites/pasos/F_CAB_REC.h"

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/tramite/clsRectificacion.h"

namespace QZTramites {

using namespace plataforma::formas;

// The two index lists must agree with the layout below: labels lblCab 0 to 3 and the single text
// box txt 0. A control added to the layout needs its index here too.
F_CAB_REC::F_CAB_REC()
    : FormularioCabecera("F_CAB_REC", TipoTramite::Rectificacion,
                         "(Cabecera rectificación)MEM->PAN", "lblCab", {0, 1, 2, 3}, {0}) {
  // clang-format off
  interno::DisenarVentanaFija(*this, {6945, 2985, "Datos Rectificación_", vbStartUpScreen}, {
      {"Frame", "fra", 0, 120, 0, 6735, 2295, nullptr, ""},
      {"Label", "lblCab", 0, 240, 240, 1455, 255, "fra(0)", "Organo_", {{"FontSize", 7}}},
      {"Label", "lblCab", 1, 240, 840, 1575, 255, "fra(0)", "Concepto Impositivo_",
       {{"FontSize", 7}}},
      {"Label", "lblCab", 2, 240, 1560, 855, 255, "fra(0)", "Ejercicio_", {{"FontSize", 7}}},
      {"Label", "lblCab", 3, 1680, 1560, 1455, 255, "fra(0)", "Período_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 0, 240, 480, 5055, 195, "fra(0)", nullptr, {{"TabIndex", 0}}},
      {"ComboBox", "cbo", 0, 240, 1080, 6375, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 1}}},
      {"ComboBox", "cbo", 1, 240, 1800, 1335, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 2}}},
      {"ComboBox", "cbo", 2, 1680, 1800, 3735, 315, "fra(0)", nullptr,
       {{"Style", 2}, {"TabIndex", 3}}},
      {"CommandButton", "cmd", 0, 4290, 2400, 1215, 495, nullptr, "Aceptar_", {{"TabIndex", 4}}},
      {"CommandButton", "cmd", 1, 5520, 2400, 1215, 495, nullptr, "Cancelar_", {{"TabIndex", 5}}},
  });
  // clang-format on
}

// The parameter type keeps the object in step with the TipoTramite::Rectificacion fixed in the
// constructor.
void F_CAB_REC::PasarClase(std::shared_ptr<clsRectificacion> p_objRectificacion) {
  HacerPasarClaseCabecera(std::move(p_objRectificacion));
}

}  // namespace QZTramites
