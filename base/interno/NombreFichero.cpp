/*
 * Looks for the characters that a file name part must not hold.
 */
#include "base/interno/NombreFichero.h"

namespace QZBase::interno {

bool booSaleDeCarpeta(const std::string& p_strParte) {
  // The explicit length 3 keeps the NUL in the set; without it the literal would end there.
  return p_strParte.find_first_of(std::string("\\/\0", 3)) != std::string::npos;
}

}  // namespace QZBase::interno
