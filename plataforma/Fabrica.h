#pragma once

#include <memory>
#include <string_view>

#include "plataforma/Cadenas.h"
#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"

namespace PLATAFORMA_API plataforma {

// Each library publishes one factory, an exported C function of this shape
// (for example QZBase_CrearObjeto): it creates a public class by its name, or
// by its class identifier where the class has one ("{6F78FCAC-...}"), compared
// without regard to case. It answers false and leaves `resultado` untouched
// for a name it does not know.
using FuncionCrearObjeto = bool (*)(const char* nombre, std::shared_ptr<Objeto>* resultado);

// One creatable class in a library's factory table.
struct ClaseCreable {
  const char* nombre;
  const char* identificador;  // nullptr when the class has none
  std::shared_ptr<Objeto> (*crear)();
};

template <class T>
std::shared_ptr<Objeto> Crear() {
  return std::make_shared<T>();
}

// Looks the name up in a factory table and creates the class.
template <size_t N>
bool CrearDeTabla(const ClaseCreable (&tabla)[N], const char* nombre,
                  std::shared_ptr<Objeto>* resultado) {
  if (nombre == nullptr || resultado == nullptr) return false;
  for (const ClaseCreable& clase : tabla) {
    if (IgualesSinCaso(nombre, clase.nombre) ||
        (clase.identificador != nullptr && IgualesSinCaso(nombre, clase.identificador))) {
      *resultado = clase.crear();
      return true;
    }
  }
  return false;
}

}  // namespace plataforma
