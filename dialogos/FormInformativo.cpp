#include "dialogos/FormInformativo.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Recursos.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {
constexpr int32_t kAncho = 6660;
}

FormInformativo::FormInformativo() : Form("FormInformativo") {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, 3345);
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Información");
  Lbl(2).Tag("MSG2");
  Lbl(2).Caption(
      "Para crear una nueva declaración elija en el menú la opción Declaración\\NUEVA.");
  Lbl(2).WordWrap(true);
  Lbl(2).Move(180, 420, kAncho - 360, 480);
  Lbl(1).Tag("MSG3");
  Lbl(1).Caption(
      "Para ver o modificar una declaración introducida anteriormente elija en el menú la "
      "opción Declaración\\ABRIR.");
  Lbl(1).WordWrap(true);
  Lbl(1).Move(180, 1000, kAncho - 360, 480);
  Image2->BorderStyle(1);
  Image2->Stretch(true);
  Image2->Picture_(Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kBitmapEuro,
                                            Recursos::vbResBitmap));
  Image2->Move(240, 1580, 660, 660);
  Lbl(0).Tag("MSG4");
  Lbl(0).Caption("Todos los importes deben expresarse únicamente en euros.");
  Lbl(0).WordWrap(true);
  Lbl(0).Move(1080, 1640, kAncho - 1260, 540);
  Chck->Tag("MSG5");
  Chck->Caption("No volver a mostar esta ventana");
  Chck->Move(180, 2460, 4500, 255);
  Cmd(0).Tag("MSG6");
  Cmd(0).Caption("&Aceptar_");
  Cmd(0).Move(kAncho - 1395, 2820, 1215, 375);
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Chck.Click = [this] { chek_ = Chck->Value() == vbChecked; };
  Cmd.Click = [this] { PasoConAviso("Click Botón", [&] { Unload(); }); };
}

void FormInformativo::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
}

}  // namespace QZDialogos
