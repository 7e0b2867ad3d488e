#include "utiles/interno/PunteroAccion.h"

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"

namespace QZUtiles::interno {

using plataforma::formas::Screen;

PunteroAccion::PunteroAccion() { Screen::MousePointer(plataforma::formas::vbHourglass); }

PunteroAccion::~PunteroAccion() {
  try {
    Screen::MousePointer(plataforma::formas::vbDefault);
  } catch (...) {
    // The default pointer is always one the screen takes.
  }
}

}  // namespace QZUtiles::interno
