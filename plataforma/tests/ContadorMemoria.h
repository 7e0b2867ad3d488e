#pragma once

#include <cstddef>

namespace plataforma::prueba {

// What the program holds through operator new, for tests that a routine's
// memory stays bounded. Linking ContadorMemoria.cpp into a test program
// replaces the global operator new and delete of that program.

// Bytes held now.
size_t MemoriaActual();
// The most bytes held at once since the last ReiniciarPico.
size_t PicoMemoria();
// Starts a new peak from what is held now.
void ReiniciarPico();

}  // namespace plataforma::prueba
