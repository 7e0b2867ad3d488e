/*
 * Builds a fixed reminder window and lets the user do nothing but close it. The constructor lays
 * out the heading, two columns of empty labels, a dividing line and one button, and each label
 * carries a tag naming its text. Form_Load then hands the window and the collection to the shared
 * loader, so ColMensajes has to be called before the window loads.
 */
#include "dialogos/FormJustificantes.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Diseno.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

// The left column runs from 240 to 3540 and the right one from 3720 to 7020. That leaves a gap of
// 180, and the dividing line at 3630 stands in its middle. Changing a column means moving the line
// too, since its position is written as a plain number in the table.
constexpr int32_t kAncho = 7200;
constexpr int32_t kIzquierda = 240;
constexpr int32_t kDerecha = 3720;
constexpr int32_t kAnchoColumna = 3300;
constexpr int32_t kAlto = 300;

}  // namespace

FormJustificantes::FormJustificantes() : Form("FormJustificantes") {
  iDor::Main();
  // The array indexes do not follow the tags: label 17 closes the left column with MSG11, so label
  // 9 opens the right one with MSG12. Reach a label by its index in the table, not by its place on
  // screen.
  interno::VentanaConCabecera(*this, kAncho, 4320);
  // The items' tags follow on down the left column and then down the right one.
  // clang-format off
  Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Justificantes", {{"Tag", "MSG1"}}},
      {"Label", "Lbl", 0, 180, 420, kAncho - 360, 480, nullptr,
       "RECUERDE que debe FIRMAR la declaración y aportar los justificantes correspondientes a "
       "los siguientes apartados:",
       {{"Tag", "MSG2"}, {"WordWrap", true}}},
      {"Label", "Lbl", 1, kIzquierda, 1020, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG3"}}},
      {"Label", "Lbl", 2, kIzquierda, 1320, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG4"}}},
      {"Label", "Lbl", 3, kIzquierda, 1620, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG5"}}},
      {"Label", "Lbl", 4, kIzquierda, 1920, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG6"}}},
      {"Label", "Lbl", 5, kIzquierda, 2220, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG7"}}},
      {"Label", "Lbl", 6, kIzquierda, 2520, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG8"}}},
      {"Label", "Lbl", 7, kIzquierda, 2820, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG9"}}},
      {"Label", "Lbl", 8, kIzquierda, 3120, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG10"}}},
      {"Label", "Lbl", 17, kIzquierda, 3420, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG11"}}},
      {"Label", "Lbl", 9, kDerecha, 1020, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG12"}}},
      {"Label", "Lbl", 10, kDerecha, 1320, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG13"}}},
      {"Label", "Lbl", 11, kDerecha, 1620, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG14"}}},
      {"Label", "Lbl", 12, kDerecha, 1920, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG15"}}},
      {"Label", "Lbl", 13, kDerecha, 2220, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG16"}}},
      {"Label", "Lbl", 14, kDerecha, 2520, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG17"}}},
      {"Label", "Lbl", 15, kDerecha, 2820, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG18"}}},
      {"Label", "Lbl", 16, kDerecha, 3120, kAnchoColumna, kAlto, nullptr, "", {{"Tag", "MSG19"}}},
      {"Line", "Line1", -1, kSinMover, 0, 0, 0, nullptr, nullptr,
       {{"X1", 3630}, {"Y1", 1020}, {"X2", 3630}, {"Y2", 3720}}},
      {"CommandButton", "Cmd", -1, (kAncho - 1215) / 2, 3840, 1215, 375, nullptr, "&Aceptar",
       {{"Tag", "MSG20"}}},
  });
  // clang-format on
  Cmd.Click = [this] { Unload(); };
}

// The pointer is passed on as it stands, null if ColMensajes was never called.
void FormJustificantes::Form_Load() { interno::CargarComun(*this, colMensajes_); }

}  // namespace QZDialogos
