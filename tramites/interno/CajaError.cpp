/*
 * Shows the description of the current error in an information box and lets no exception out.
 */
#include "tramites/interno/CajaError.h"

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZTramites::interno {

void MostrarError(const std::string& titulo) noexcept {
  try {
    plataforma::MsgBox(plataforma::ErrorEnCurso().Description(), plataforma::vbInformation, titulo);
  } catch (...) {
  }
}

}  // namespace QZTramites::interno
