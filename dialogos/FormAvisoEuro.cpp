#include "dialogos/FormAvisoEuro.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Recursos.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {
constexpr int32_t kAncho = 5400;
}

FormAvisoEuro::FormAvisoEuro() : Form("FormAvisoEuro") {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, 2760);
  Moveable(false);
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Aviso");
  Image2->BorderStyle(1);
  Image2->Stretch(true);
  Image2->Picture_(Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kBitmapEuro,
                                            Recursos::vbResBitmap));
  Image2->Move(240, 540, 780, 780);
  Lbl(0).Tag("MSG2");
  Lbl(0).Caption("Todos los importes de la declaración deben expresarse únicamente en euros.");
  Lbl(0).WordWrap(true);
  // Room for four lines each: the host may give longer texts than these.
  Lbl(0).Move(1200, 420, 3960, 795);
  Lbl(1).Tag("MSG3");
  Lbl(1).Caption("Es posible que haya introducido importes en pesetas. ¿Desea continuar?");
  Lbl(1).WordWrap(true);
  Lbl(1).Move(1200, 1275, 3960, 795);
  Cmd(0).Tag("MSG4");
  Cmd(0).Caption("&Continuar");
  Cmd(0).Move(1440, 2160, 1215, 375);
  Cmd(1).Tag("MSG5");
  Cmd(1).Caption("&Cancelar");
  Cmd(1).Move(2880, 2160, 1215, 375);
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Cmd.Click = [this](int16_t i) {
    continuar_ = i == 0;
    Unload();
  };
}

void FormAvisoEuro::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
}

}  // namespace QZDialogos
