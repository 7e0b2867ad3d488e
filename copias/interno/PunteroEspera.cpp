#include "copias/interno/PunteroEspera.h"

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"

namespace QZCopias::interno {

using plataforma::formas::Screen;

PunteroEspera::PunteroEspera() : anterior_(Screen::MousePointer()) {
  Screen::MousePointer(plataforma::formas::vbHourglass);
}

PunteroEspera::~PunteroEspera() {
  try {
    Screen::MousePointer(anterior_);
  } catch (...) {
    // The pointer read back is always one the screen takes.
  }
}

}  // namespace QZCopias::interno
