#pragma once

#include <utility>

#include "plataforma/Ficheros.h"

namespace plataforma::pruebas {

// Puts a fault source of the file layer in force for the life of the object,
// then puts back the one it replaced.
class FallosFicheros {
 public:
  explicit FallosFicheros(FuenteFallosFicheros fuente)
      : anterior_(EstablecerFallosFicheros(std::move(fuente))) {}
  ~FallosFicheros() { EstablecerFallosFicheros(anterior_); }
  FallosFicheros(const FallosFicheros&) = delete;
  FallosFicheros& operator=(const FallosFicheros&) = delete;

 private:
  FuenteFallosFicheros anterior_;
};

}  // namespace plataforma::pruebas
