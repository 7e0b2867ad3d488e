#pragma once
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// Common base of every public object of the system, so that a variant value
// can hold any of them (the runtime's object reference). Objects live in
// std::shared_ptr; "Nothing" is a null pointer.
class Objeto {
 public:
  virtual ~Objeto() = default;
};

}  // namespace plataforma
