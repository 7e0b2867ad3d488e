#pragma once

#include "datos/modelo/interno/LlaveDefiniciones.h"

namespace QZDatos::interno {

// The tests' key to the definition setters, for definitions built by hand.
// Only test code includes this header.
struct LlavePruebas {
  static LlaveDefiniciones Llave() { return {}; }
};

}  // namespace QZDatos::interno

namespace QZDatos::pruebas {

inline const interno::LlaveDefiniciones kLlave = interno::LlavePruebas::Llave();

}  // namespace QZDatos::pruebas
