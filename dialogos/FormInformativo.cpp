/*
 * Shows the start-up advice and remembers whether the user asked not to see it again. The tick is
 * copied to a member at each click, so the host can read it after closing without going back to
 * the control. Acting on that choice is left to the host.
 */
#include "dialogos/FormInformativo.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Recursos.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {
// The texts and the button keep 180 free on the right: the button starts at 5265 and ends at 6480.
constexpr int32_t kAncho = 6660;
}

FormInformativo::FormInformativo() : Form("FormInformativo") {
  iDor::Main();
  // The text labels are numbered from the bottom up, so Lbl(2) is the top one.
  interno::VentanaConCabecera(*this, kAncho, 3345);
  const auto euro =
      Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kBitmapEuro, Recursos::vbResBitmap);
  // clang-format off
  Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Información", {{"Tag", "MSG1"}}},
      {"Label", "Lbl", 2, 180, 420, kAncho - 360, 480, nullptr,
       "Para crear una nueva declaración elija en el menú la opción Declaración\\NUEVA.",
       {{"Tag", "MSG2"}, {"WordWrap", true}}},
      {"Label", "Lbl", 1, 180, 1000, kAncho - 360, 480, nullptr,
       "Para ver o modificar una declaración introducida anteriormente elija en el menú la "
       "opción Declaración\\ABRIR.",
       {{"Tag", "MSG3"}, {"WordWrap", true}}},
      {"Image", "Image2", -1, 240, 1580, 660, 660, nullptr, nullptr,
       {{"BorderStyle", 1}, {"Stretch", true}, {"Picture", euro}}},
      {"Label", "Lbl", 0, 1080, 1640, kAncho - 1260, 540, nullptr,
       "Todos los importes deben expresarse únicamente en euros.",
       {{"Tag", "MSG4"}, {"WordWrap", true}}},
      {"CheckBox", "Chck", -1, 180, 2460, 4500, 255, nullptr, "No volver a mostar esta ventana",
       {{"Tag", "MSG5"}}},
      {"CommandButton", "Cmd", 0, kAncho - 1395, 2820, 1215, 375, nullptr, "&Aceptar_",
       {{"Tag", "MSG6"}}},
  });
  // clang-format on
  Chck.Click = [this] { chek_ = Chck->Value() == vbChecked; };
  // A failure while closing shows a notice headed by this step name.
  Cmd.Click = [this] { PasoConAviso("Click Botón", [&] { Unload(); }); };
}

void FormInformativo::Form_Load() { interno::CargarComun(*this, colMensajes_); }

}  // namespace QZDialogos
