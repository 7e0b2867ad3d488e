#pragma once

#include <memory>

#include "plataforma/Objeto.h"
#include "utiles/Exporta.h"

// The factory of QZUtiles: creates a public class by its name ("clsMD5") or
// by its class identifier ("{6F78FCAC-...}"), without regard to case; false
// and `resultado` untouched for a name it does not know.
extern "C" QZUTILES_API bool QZUtiles_CrearObjeto(const char* nombre,
                                                  std::shared_ptr<plataforma::Objeto>* resultado);
