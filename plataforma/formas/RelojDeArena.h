#pragma once

#include <cstdint>

#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// Shows the hourglass over every window for as long as the object lives and
// sets the screen's pointer when it ends, on every way out: the pointer the
// screen had before (Anterior) or the default one (Predeterminado).
class RelojDeArena {
 public:
  enum class AlTerminar { Anterior, Predeterminado };

  explicit RelojDeArena(AlTerminar alTerminar = AlTerminar::Anterior);
  ~RelojDeArena();
  RelojDeArena(const RelojDeArena&) = delete;
  RelojDeArena& operator=(const RelojDeArena&) = delete;

 private:
  int16_t despues_;
};

}  // namespace formas
}  // namespace plataforma
