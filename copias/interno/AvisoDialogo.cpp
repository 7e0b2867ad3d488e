#include "copias/interno/AvisoDialogo.h"

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZCopias::interno {

void PasoConAviso(const std::string& titulo, const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
    const plataforma::ErrorVB error = plataforma::ErrorEnCurso();
    try {
      plataforma::MsgBox(error.Description(), plataforma::vbInformation, titulo);
    } catch (...) {
      // A box that cannot be shown leaves the window going on as it would.
    }
  }
}

void PasoCallado(const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
    // Ignored on purpose: see the header.
  }
}

}  // namespace QZCopias::interno
