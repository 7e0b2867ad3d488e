#pragma once

#include <cstdint>

#include "dialogos/Exporta.h"
#include "dialogos/clsFormAcercade.h"

namespace QZDIALOGOS_API QZDialogos {

// The loading screen: the about window without its button, shown without
// blocking the host, which refreshes it between its own steps.
class clsFormCarga : public clsFormAcercade {
 public:
  // Shows the window and returns at once.
  void Show() override;
  // The window's handle; reading it before Show loads the window unseen.
  int32_t hWnd();
};

}  // namespace QZDialogos
