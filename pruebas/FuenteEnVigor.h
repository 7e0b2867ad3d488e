#pragma once

#include <utility>

namespace plataforma::pruebas {

// Puts a fault source of the platform in force for the life of the object,
// then puts back the one it replaced. `Establecer` is the platform's setter
// of that source, which returns the source it replaces.
template <class Fuente, Fuente (*Establecer)(Fuente)>
class FuenteEnVigor {
 public:
  explicit FuenteEnVigor(Fuente fuente) : anterior_(Establecer(std::move(fuente))) {}
  ~FuenteEnVigor() { Establecer(std::move(anterior_)); }
  FuenteEnVigor(const FuenteEnVigor&) = delete;
  FuenteEnVigor& operator=(const FuenteEnVigor&) = delete;

 private:
  Fuente anterior_;
};

}  // namespace plataforma::pruebas
