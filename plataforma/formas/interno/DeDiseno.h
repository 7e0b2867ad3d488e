#pragma once

#include <cstddef>
#include <string_view>

#include "plataforma/Cadenas.h"
#include "plataforma/Variant.h"

namespace plataforma::formas::interno {

// A property a kind takes only at design time, with its typed setter.
template <class T>
struct DeDiseno {
  std::string_view nombre;
  void (*asignar)(T&, const Variant&);
};

// Sets the property of that name (any case) from the kind's list; false
// when the list does not hold it.
template <class T, std::size_t N>
bool AsignarDeDiseno(T& objeto, const DeDiseno<T> (&lista)[N], std::string_view propiedad,
                     const Variant& valor) {
  for (const DeDiseno<T>& p : lista) {
    if (!IgualesSinCaso(p.nombre, propiedad)) continue;
    p.asignar(objeto, valor);
    return true;
  }
  return false;
}

}  // namespace plataforma::formas::interno
