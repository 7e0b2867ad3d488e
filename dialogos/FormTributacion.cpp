#include "dialogos/FormTributacion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {
constexpr int32_t kAncho = 4560;
}

FormTributacion::FormTributacion() : Form("FormTributacion") {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, 2160);
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Tributación");
  Opt(0).Tag("MSG2");
  Opt(0).Caption("Tributación Individual_");
  Opt(0).Move(600, 560, 3600, 255);
  Opt(1).Tag("MSG3");
  Opt(1).Caption("Tributación Conjunta_");
  Opt(1).Move(600, 980, 3600, 255);
  cmdTributacion(1).Tag("MSG4");
  cmdTributacion(1).Caption("Aceptar");
  cmdTributacion(1).Move(840, 1560, 1215, 375);
  cmdTributacion(0).Tag("MSG5");
  cmdTributacion(0).Caption("Cancelar");
  cmdTributacion(0).Move(2505, 1560, 1215, 375);
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Opt.Click = [this](int16_t i) { tipoTrib_ = i == 0 ? 1 : 2; };
  cmdTributacion.Click = [this](int16_t i) {
    if (i == 1) aceptar_ = true;
    Unload();
  };
}

void FormTributacion::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
  PasoConAviso("Form Load", [&] {
    Opt(0).Value(true);
    tipoTrib_ = 1;
  });
}

}  // namespace QZDialogos
