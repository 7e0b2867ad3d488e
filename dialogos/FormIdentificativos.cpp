/*
 * Asks which identification data changed and passes the answer through a single string that serves
 * as both input and output. Position i of that string belongs to box Chck(i): loading ticks the
 * boxes from it and accepting rebuilds it. Excluir keeps "no change" apart from the other boxes,
 * and a separate flag tells the host whether the window was accepted.
 */
#include "dialogos/FormIdentificativos.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Diseno.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {

constexpr int32_t kAncho = 6360;
constexpr const char* kCmdClick = "Cmd Click";

}  // namespace

FormIdentificativos::FormIdentificativos() : Form("FormIdentificativos") {
  iDor::Main();
  interno::VentanaConCabecera(*this, kAncho, 4500);
  // The boxes start at 480 and are 5640 wide, so they end at 6120, 240 short of the right edge.
  constexpr int32_t kAnchoCasilla = kAncho - 720;
  // The boxes stand from the top in the order of their tags, not of their indexes.
  // clang-format off
  Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Datos identificativos",
       {{"Tag", "MSG1"}}},
      {"Label", "Lbl", 0, 180, 420, kAncho - 360, 660, nullptr,
       "Marque los cambios producidos respecto a la declaración del año anterior, según "
       "figuran en la hoja de datos identificativos enviada por la Administración.",
       {{"Tag", "MSG2"}, {"WordWrap", true}}},
      {"Label", "Lbl", 1, 240, 1170, 1300, 225, nullptr, "_Declarante :", {{"Tag", "MSG3"}}},
      {"Label", "Lbl", 3, 1560, 1170, kAncho - 1800, 225, nullptr, "",
       {{"Tag", "MSG12"}, {"FontBold", true}}},
      {"CheckBox", "Chck", 2, 480, 1530, kAnchoCasilla, 255, nullptr, "_Cambio de domicilio",
       {{"Tag", "MSG4"}}},
      {"CheckBox", "Chck", 3, 480, 1860, kAnchoCasilla, 255, nullptr,
       "_Cambio de la cuenta de domiciliación", {{"Tag", "MSG5"}}},
      {"CheckBox", "Chck", 4, 480, 2190, kAnchoCasilla, 255, nullptr,
       "_Cambio del Nif o Nombre del Declarante", {{"Tag", "MSG6"}}},
      {"CheckBox", "Chck", 5, 480, 2520, kAnchoCasilla, 255, nullptr,
       "_Cambio del Nif o Nombre del Cónyuge", {{"Tag", "MSG7"}}},
      {"CheckBox", "Chck", 1, 480, 2850, kAnchoCasilla, 255, nullptr, "No hay Ningún cambio",
       {{"Tag", "MSG8"}}},
      {"Label", "Lbl", 2, 180, 3240, kAncho - 360, 480, nullptr,
       "_Le rogamos que conteste adecuadamente a estas cuestiones , ya que ello redundará en "
       "su propio beneficio.",
       {{"Tag", "MSG9"}, {"WordWrap", true}}},
      {"CommandButton", "Cmd", 0, 1800, 3900, 1215, 375, nullptr, "Aceptar", {{"Tag", "MSG10"}}},
      {"CommandButton", "Cmd", 1, 3345, 3900, 1215, 375, nullptr, "Cancelar", {{"Tag", "MSG11"}}},
  });
  // clang-format on
  Chck.Click = [this](int16_t i) { Excluir(i); };
  Cmd.Click = [this](int16_t i) {
    if (i == 0) {
      Aceptar();
    } else {
      Cancelar();
    }
  };
}

void FormIdentificativos::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
  // Each part of loading is its own step, so one that fails shows its notice and the next still
  // runs. Box 5, on the spouse, starts disabled and is enabled only at the host's request.
  PasoConAviso("Form Load", [&] { Chck(5).Enabled(false); });
  PasoConAviso("Form Load", [&] {
    if (habilitarConyuge_) Chck(5).Enabled(true);
  });
  PasoConAviso("Form Load", [&] {
    for (int16_t i = 1; i <= 5; ++i) {
      // Only a capital "S" ticks a box. "NSNNS" ticks boxes 2 and 5 and clears the rest.
      Chck(i).Value(plataforma::Mid(valores_, i, 1) == "S" ? vbChecked : vbUnchecked);
    }
  });
}

void FormIdentificativos::Excluir(int16_t casilla) {
  // Only ticking excludes other boxes. This also ends the chain should clearing a box below raise
  // its own click.
  if (Chck(casilla).Value() != vbChecked) return;
  if (casilla == 1) {
    for (int16_t i = 2; i <= 5; ++i) Chck(i).Value(vbUnchecked);
  } else {
    Chck(1).Value(vbUnchecked);
  }
}

void FormIdentificativos::Aceptar() {
  bool alguna = false;
  PasoConAviso(kCmdClick, [&] {
    // The string still holds the host's input, so it is emptied before the new answer is appended.
    // Ticking only boxes 2 and 4 gives "NSNSN".
    valores_.clear();
    for (int16_t i = 1; i <= 5; ++i) {
      const bool marcada = Chck(i).Value() == vbChecked;
      valores_ += marcada ? "S" : "N";
      alguna = alguna || marcada;
    }
  });
  // The flag is set before Unload so that the host finds it ready. With no box ticked, the window
  // stays open, the string is "NNNNN" and the host's validation message is shown.
  if (alguna) {
    aceptar_ = true;
    PasoConAviso(kCmdClick, [&] { Unload(); });
    return;
  }
  PasoConAviso(kCmdClick, [&] {
    plataforma::MsgBox(mensajeVal_, plataforma::vbInformation, interno::TituloProducto());
  });
}

void FormIdentificativos::Cancelar() {
  // The empty string sets a cancelled window apart from an accepted one, which gives five letters.
  valores_.clear();
  aceptar_ = false;
  PasoConAviso(kCmdClick, [&] { Unload(); });
}

}  // namespace QZDialogos
