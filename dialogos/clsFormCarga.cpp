/*
 * Shows the inherited window modeless, without touching its button flag, and exposes its handle.
 */
#include "dialogos/clsFormCarga.h"

#include "dialogos/FormAcercade.h"

namespace QZDialogos {

void clsFormCarga::Show() { ventana_->Show(plataforma::formas::vbModeless); }

int32_t clsFormCarga::hWnd() { return ventana_->hWnd(); }

}  // namespace QZDialogos
