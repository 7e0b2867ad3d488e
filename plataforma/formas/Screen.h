#pragma once

#include <cstdint>

#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Form;

// The runtime's Screen object: the size of the primary screen in twips, the
// application's mouse pointer (0 default, 11 hourglass: a busy cursor over
// every window) and the active form.
class Screen {
 public:
  static int32_t Width();
  static int32_t Height();
  static int32_t TwipsPerPixelX() { return 15; }
  static int32_t TwipsPerPixelY() { return 15; }
  static int16_t MousePointer();
  // Raises 380 for a pointer the runtime does not have.
  static void MousePointer(int16_t puntero);
  // The form that is active, or null.
  static Form* ActiveForm();
};

}  // namespace formas
}  // namespace plataforma
