#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plataforma/Variant.h"

namespace QZDatos::interno {

// Positions of the fields of a definition by name, names compared without
// regard to case; built once as fields are added, so that a look-up by name
// is one hash of the name instead of a walk over upper-cased copies.
class IndiceNombres {
 public:
  // The 1-based position stored under the name, or 0.
  int32_t Buscar(std::string_view nombre) const;
  // Stores the position under the name; false (and nothing stored) when the
  // name is already present in any case.
  bool Agregar(const std::string& nombre, int32_t posicion);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct Igual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::unordered_map<std::string, int32_t, Hash, Igual> posiciones_;
};

// The position that a field key holding a number names, rounded to the
// nearest with ties to the even one; 0 for a number outside 32 bits. False
// when the key does not hold a number.
bool PosicionDeClave(const plataforma::Variant& clave, int64_t& posicion);

}  // namespace QZDatos::interno
