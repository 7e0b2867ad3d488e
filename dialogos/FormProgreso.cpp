#include "dialogos/FormProgreso.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"

namespace QZDialogos {

using namespace plataforma::formas;

FormProgreso::FormProgreso() : Form("FormProgreso") {
  iDor::Main();
  BorderStyle(vbFixedDialog);
  ControlBox(false);
  Move(0, 0, 6000, 1365);
  lblMensaje->Caption("");
  lblMensaje->Alignment(vbCenter);
  lblMensaje->WordWrap(true);
  lblMensaje->Move(120, 120, 5760, 480);
  prgProgreso->Min(0);
  prgProgreso->Max(100);
  prgProgreso->Move(120, 720, 5760, 375);
  interno::FuenteDelDiseno(*this);
}

// The bar first: a position it refuses (380) leaves the message as well.
void FormProgreso::Refrescar() {
  prgProgreso->Value(progreso_);
  lblMensaje->Caption(mensaje_);
  Refresh();
}

void FormProgreso::Form_Load() {
  Caption(titulo_);
  interno::Centrar(*this);
  Refrescar();
}

}  // namespace QZDialogos
