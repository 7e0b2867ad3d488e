/*
 * Shows one text in a fixed window and hands back either the edited text or the old one. The
 * constructor lays out the box and the two buttons and attaches the click handler, and Form_Load
 * fills captions and text from the public fields, so these must be set before the form loads.
 */
#include "tramites/pasos/F_ALEG_DOCU.h"

#include "plataforma/Atrapar.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/VentanaFija.h"

namespace QZTramites {

using namespace plataforma::formas;

namespace {

constexpr int32_t kMaximoCaracteres = 65000;
constexpr int16_t kBarraVertical = 2;

}  // namespace

F_ALEG_DOCU::F_ALEG_DOCU() : Form("F_ALEG_DOCU") {
  // clang-format off
  interno::DisenarVentanaFija(
      *this, {8895, 4290, "Alegaciones/Documentacion_", vbStartUpOwner, false}, {
      {"TextBox", "txtMemo", 0, 120, 120, 8655, 3495, nullptr, nullptr,
       {{"MultiLine", true}, {"ScrollBars", kBarraVertical}, {"MaxLength", kMaximoCaracteres},
        {"TabIndex", 0}}},
      {"CommandButton", "cmd", 0, 6315, 3720, 1215, 495, nullptr, nullptr, {{"TabIndex", 1}}},
      {"CommandButton", "cmd", 1, 7560, 3720, 1215, 495, nullptr, nullptr, {{"TabIndex", 2}}},
  });
  // clang-format on
  cmd.Click = [this](int16_t i) {
    plataforma::Ejecutar("F_ALEG_DOCU", "cmd_Click", [&] {
      // Statements bind their values, so the text is kept as typed,
      // apostrophes included.
      if (i == 0) strTexto = txtMemo(0).Text();
      booAceptar = i == 0;
      Unload();
    });
  };
}

void F_ALEG_DOCU::Form_Load() {
  // Only "E" selects Basque; any other value, the empty one included, gives Spanish.
  const bool euskera = strIdioma == "E";
  plataforma::PasoConAviso("Form load", [&] {
    Caption(booAlegacion ? (euskera ? "Alegazioak" : "Alegaciones")
                         : (euskera ? "Agiria" : "Documentación"));
  });
  plataforma::PasoConAviso("Form load", [&] {
    cmd(0).Caption(euskera ? "&Onartu" : "&Aceptar");
    cmd(1).Caption(euskera ? "&Ezeztatu" : "&Cancelar");
  });
  plataforma::PasoConAviso("Form load", [&] { txtMemo(0).Text(strTexto); });
}

}  // namespace QZTramites
