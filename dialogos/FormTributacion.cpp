/*
 * Builds the window that asks for the kind of taxation and keeps the answer in two fields the
 * caller reads once it closes. The constructor lays out the controls and hooks their clicks.
 * Form_Load then hands over the host's texts, so ColMensajes has to come before the window loads.
 */
#include "dialogos/FormTributacion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Diseno.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {
constexpr int32_t kAncho = 4560;
}

FormTributacion::FormTributacion() : Form("FormTributacion") {
  iDor::Main();
  interno::VentanaConCabecera(*this, kAncho, 2160);
  // clang-format off
  Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Tributación", {{"Tag", "MSG1"}}},
      {"OptionButton", "Opt", 0, 600, 560, 3600, 255, nullptr, "Tributación Individual_",
       {{"Tag", "MSG2"}}},
      {"OptionButton", "Opt", 1, 600, 980, 3600, 255, nullptr, "Tributación Conjunta_",
       {{"Tag", "MSG3"}}},
      {"CommandButton", "cmdTributacion", 1, 840, 1560, 1215, 375, nullptr, "Aceptar",
       {{"Tag", "MSG4"}}},
      {"CommandButton", "cmdTributacion", 0, 2505, 1560, 1215, 375, nullptr, "Cancelar",
       {{"Tag", "MSG5"}}},
  });
  // clang-format on
  Opt.Click = [this](int16_t i) { tipoTrib_ = i == 0 ? 1 : 2; };
  // Index 1 is accept and 0 is cancel; both unload the window.
  cmdTributacion.Click = [this](int16_t i) {
    if (i == 1) aceptar_ = true;
    Unload();
  };
}

void FormTributacion::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
  PasoConAviso("Form Load", [&] {
    // tipoTrib_ is also set directly, so the default does not depend on Value raising Click.
    Opt(0).Value(true);
    tipoTrib_ = 1;
  });
}

}  // namespace QZDialogos
