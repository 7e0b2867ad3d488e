/*
 * Lays out the suspension window of an appeal from one table of controls and connects its events
 * to the step skeleton it inherits. The hub passes the appeal first; loading then prepares the
 * screen and shows the stored record, and button 0 takes the boxes to a record, validates it and
 * saves it. The form adds no transfers of its own, so whatever is saved from its controls passes
 * through the screen agent.
 */
#include "tramites/pasos/F_SOL_SUSPENSION.h"

#include "plataforma/Atrapar.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

namespace {

using namespace plataforma::formas;

}  // namespace

// The four titles go by position: load, buttons, screen to memory, memory to screen. Swapping two
// would put failures under the wrong heading.
F_SOL_SUSPENSION::F_SOL_SUSPENSION()
    : FormularioPaso("F_SOL_SUSPENSION",
                     {"Form load", "cmd_click", "(Solicitud)PAN->MEM", "(Solicitud)MEM->PAN"}) {
  // The lines draw the rectangle around the note.
  // clang-format off
  interno::DisenarVentanaFija(*this, {8835, 4890, "Solicitud de suspensión_", vbStartUpScreen}, {
      {"Frame", "fra", 0, 120, 0, 8655, 4215, nullptr, ""},
      {"Label", "lbl", 0, 240, 240, 8295, 615, "fra(0)",
       "En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN_",
       {{"FontSize", 7}, {"WordWrap", true}}},
      {"Label", "lbl", 1, 720, 2640, 5295, 375, "fra(0)",
       "NOTA: No olvide adjuntar el justificante de la garantía constituida._",
       {{"FontSize", 7}, {"WordWrap", true}}},
      {"Label", "lbl", 2, 240, 3240, 2415, 375, "fra(0)", "Importe garantizado:_",
       {{"FontSize", 7}, {"WordWrap", true}}},
      {"Label", "lbl", 3, 240, 3600, 8055, 495, "fra(0)", "No será necesario aportar garantía_",
       {{"FontSize", 7}, {"WordWrap", true}}},
      {"CheckBox", "chk", 0, 480, 840, 5535, 255, "fra(0)", "Depósito_",
       {{"FontSize", 7}, {"TabIndex", 0}}},
      {"CheckBox", "chk", 1, 480, 1200, 5535, 375, "fra(0)",
       "Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó Sociedad de "
       "Garantía Recíproca._",
       {{"FontSize", 7}, {"TabIndex", 1}}},
      {"CheckBox", "chk", 2, 480, 1680, 5535, 255, "fra(0)", "Fianza personal y solidaria._",
       {{"FontSize", 7}, {"TabIndex", 2}}},
      {"CheckBox", "chk", 3, 480, 2040, 5535, 255, "fra(0)", "Seguro de caución._",
       {{"FontSize", 7}, {"TabIndex", 3}}},
      {"Line", "Line1", 0, kSinMover, 0, 0, 0, "fra(0)", nullptr,
       {{"X1", 360}, {"Y1", 2520}, {"X2", 6000}, {"Y2", 2520}}},
      {"Line", "Line1", 1, kSinMover, 0, 0, 0, "fra(0)", nullptr,
       {{"X1", 360}, {"Y1", 3000}, {"X2", 6000}, {"Y2", 3000}}},
      {"Line", "Line2", 0, kSinMover, 0, 0, 0, "fra(0)", nullptr,
       {{"X1", 360}, {"Y1", 2520}, {"X2", 360}, {"Y2", 3020}}},
      {"Line", "Line2", 1, kSinMover, 0, 0, 0, "fra(0)", nullptr,
       {{"X1", 6000}, {"Y1", 2520}, {"X2", 6000}, {"Y2", 3020}}},
      {"ctlTextBox", "txt", 0, 2400, 3255, 1575, 195, "fra(0)", nullptr, {{"TabIndex", 4}}},
      {"CommandButton", "cmd", 0, 6210, 4320, 1215, 495, nullptr, "Aceptar_", {{"TabIndex", 5}}},
      {"CommandButton", "cmd", 1, 7440, 4320, 1215, 495, nullptr, "Cancelar_", {{"TabIndex", 6}}},
  });
  // clang-format on

  cmd.Click = [this](int16_t i) { PulsarBoton(i); };
  // Leaving the amount box sends the whole screen to a new record and back, so the box shows the
  // value as the record holds it.
  txt.LostFocus = [this](int16_t) { Refrescar(); };
}

// A null appeal or one of another kind raises inside and is shown here; the form then keeps the
// procedure it had.
void F_SOL_SUSPENSION::PasarClase(std::shared_ptr<clsRecurso> p_objRecurso) {
  plataforma::PasoConAviso("Pasar Clase",
                           [&] { HacerPasarClase(std::move(p_objRecurso), TipoTramite::Recurso); });
}

void F_SOL_SUSPENSION::Form_Load() {
  plataforma::PasoConAviso(TitulosPaso().strCarga, [&] {
    // The name comes before PrepararPaso, which looks the screen up by it; later transfers use the
    // same name.
    strPantalla = "F_SOL_SUSPENSION";
    PrepararPaso();
    booCargarYMostrar();
  });
}

}  // namespace QZTramites
