#include "plataforma/formas/RelojDeArena.h"

#include "plataforma/Atrapar.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"

namespace plataforma::formas {

RelojDeArena::RelojDeArena(AlTerminar alTerminar)
    : despues_(alTerminar == AlTerminar::Anterior ? Screen::MousePointer() : int16_t{vbDefault}) {
  Screen::MousePointer(vbHourglass);
}

// The pointer read back and the default one are pointers the screen takes.
RelojDeArena::~RelojDeArena() {
  Ignorar([&] { Screen::MousePointer(despues_); });
}

}  // namespace plataforma::formas
