#include "base/interno/LectorCaracteres.h"

#include <algorithm>

#include "plataforma/Cadenas.h"

namespace QZBase::interno {

std::string LectorCaracteres::strSiguiente() {
  if (resto_.empty()) return "";
  // The platform cuts the character; the reader only steps over the bytes
  // it took, at least one, so that the walk always ends.
  const std::string caracter = plataforma::Left(resto_, 1);
  resto_.remove_prefix(std::clamp<size_t>(caracter.size(), 1, resto_.size()));
  return caracter;
}

bool booEsDigito(std::string_view p_strCaracter) {
  return p_strCaracter.size() == 1 && p_strCaracter[0] >= '0' && p_strCaracter[0] <= '9';
}

}  // namespace QZBase::interno
