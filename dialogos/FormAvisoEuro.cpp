/*
 * Asks the user whether to go on after the euro notice and keeps the answer for the host. The
 * constructor builds the window and its buttons, loading applies the host's messages, and a button
 * click stores the answer and closes.
 */
#include "dialogos/FormAvisoEuro.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Recursos.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {
constexpr int32_t kAncho = 5400;
}

FormAvisoEuro::FormAvisoEuro() : Form("FormAvisoEuro") {
  iDor::Main();
  interno::VentanaConCabecera(*this, kAncho, 2760);
  Moveable(false);
  const auto euro =
      Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kBitmapEuro, Recursos::vbResBitmap);
  // Room for four lines in each text: the host may give longer texts than these.
  // clang-format off
  Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Aviso", {{"Tag", "MSG1"}}},
      {"Image", "Image2", -1, 240, 540, 780, 780, nullptr, nullptr,
       {{"BorderStyle", 1}, {"Stretch", true}, {"Picture", euro}}},
      {"Label", "Lbl", 0, 1200, 420, 3960, 795, nullptr,
       "Todos los importes de la declaración deben expresarse únicamente en euros.",
       {{"Tag", "MSG2"}, {"WordWrap", true}}},
      {"Label", "Lbl", 1, 1200, 1275, 3960, 795, nullptr,
       "Es posible que haya introducido importes en pesetas. ¿Desea continuar?",
       {{"Tag", "MSG3"}, {"WordWrap", true}}},
      {"CommandButton", "Cmd", 0, 1440, 2160, 1215, 375, nullptr, "&Continuar", {{"Tag", "MSG4"}}},
      {"CommandButton", "Cmd", 1, 2880, 2160, 1215, 375, nullptr, "&Cancelar", {{"Tag", "MSG5"}}},
  });
  // clang-format on
  Cmd.Click = [this](int16_t i) {
    // The answer is stored before Unload so that it is ready once the window closes. Button 0
    // gives true and button 1 false.
    continuar_ = i == 0;
    Unload();
  };
}

// The collection is read here, so the host has to pass it through ColMensajes before the window
// loads.
void FormAvisoEuro::Form_Load() { interno::CargarComun(*this, colMensajes_); }

}  // namespace QZDialogos
