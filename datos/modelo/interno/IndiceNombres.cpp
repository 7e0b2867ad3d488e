/*
 * Finds field positions by name through a hash map, and turns numeric keys into positions. The map
 * relies on Hash and Igual agreeing: names that Igual accepts must hash alike, so a change to the
 * folding in one needs the same in the other.
 */
#include "datos/modelo/interno/IndiceNombres.h"

#include <cmath>

#include "plataforma/Cadenas.h"

namespace QZDatos::interno {

namespace {

char MinusculaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
bool EsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// Only ASCII bytes enter the hash, folded to lower case: two names equal
// without regard to case then always hash alike, whatever letters outside
// ASCII the platform folds.
size_t IndiceNombres::Hash::operator()(std::string_view s) const {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    // Names that differ only in these bytes share a hash; Igual tells them apart.
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    h ^= static_cast<unsigned char>(MinusculaAscii(c));
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

bool IndiceNombres::Igual::operator()(std::string_view a, std::string_view b) const {
  // Plain ASCII pairs are settled here byte by byte; only other names need the platform's
  // comparison.
  if (EsAscii(a) && EsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (MinusculaAscii(a[i]) != MinusculaAscii(b[i])) return false;
    return true;
  }
  return plataforma::IgualesSinCaso(a, b);
}

int32_t IndiceNombres::Buscar(std::string_view nombre) const {
  // The transparent functors let the map search by view, without building a string.
  const auto it = posiciones_.find(nombre);
  return it == posiciones_.end() ? 0 : it->second;
}

bool IndiceNombres::Agregar(const std::string& nombre, int32_t posicion) {
  return posiciones_.emplace(nombre, posicion).second;
}

bool PosicionDeClave(const plataforma::Variant& clave, int64_t& posicion) {
  using plataforma::VbVarType;
  double numero = 0;
  switch (clave.VarType()) {
    case VbVarType::vbInteger:
      posicion = clave.Integer();
      return true;
    case VbVarType::vbLong:
      posicion = clave.Long();
      return true;
    case VbVarType::vbByte:
      posicion = clave.Byte();
      return true;
    case VbVarType::vbCurrency:
      numero = static_cast<double>(clave.Moneda().valor) / plataforma::Currency::kEscala;
      break;
    case VbVarType::vbDouble:
      numero = clave.Double();
      break;
    default:
      return false;
  }
  // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4. NaN fails both comparisons below
  // and gives position 0, still with true returned.
  const double redondeado = std::nearbyint(numero);
  posicion = (redondeado >= -2147483648.0 && redondeado <= 2147483647.0)
                 ? static_cast<int64_t>(redondeado)
                 : 0;
  return true;
}

}  // namespace QZDatos::interno
