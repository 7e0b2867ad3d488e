#pragma once

#include <string>

#include "base/clsValNIF.h"

namespace QZTramites::interno {

// True when the text is a well-formed NIF or CIF with its control character.
inline bool booNIFValido(const std::string& p_strNIF) {
  QZBase::clsValNIF validador;
  validador.strValor(p_strNIF);
  return validador.booFmt_Correcto() && validador.booVal_Correcto();
}

}  // namespace QZTramites::interno
