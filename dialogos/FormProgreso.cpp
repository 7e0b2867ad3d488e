/*
 * Shows a message over a bar that runs from 0 to 100, with no control for closing it. Form_Load
 * sets the title, centres the window and calls Refrescar, which copies the stored position and
 * message to the controls.
 */
#include "dialogos/FormProgreso.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Diseno.h"

namespace QZDialogos {

using namespace plataforma::formas;

FormProgreso::FormProgreso() : Form("FormProgreso") {
  iDor::Main();
  interno::FuenteDelDiseno(*this);
  // clang-format off
  Disenar(*this,
          {0, 0, 6000, 1365, nullptr, {{"BorderStyle", vbFixedDialog}, {"ControlBox", false}}},
          {
              {"Label", "lblMensaje", -1, 120, 120, 5760, 480, nullptr, "",
               {{"Alignment", vbCenter}, {"WordWrap", true}}},
              {"ProgressBar", "prgProgreso", -1, 120, 720, 5760, 375, nullptr, nullptr,
               {{"Min", 0}, {"Max", 100}}},
          });
  // clang-format on
}

// The bar first: a position it refuses (380) leaves the message as well.
void FormProgreso::Refrescar() {
  prgProgreso->Value(progreso_);
  lblMensaje->Caption(mensaje_);
  // Repaints at once, so progress shows even while the host is busy and handles no events.
  Refresh();
}

void FormProgreso::Form_Load() {
  Caption(titulo_);
  interno::Centrar(*this);
  Refrescar();
}

}  // namespace QZDialogos
