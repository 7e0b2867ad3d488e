#pragma once

#include <memory>

#include "copias/Exporta.h"
#include "plataforma/Objeto.h"

// The factory of QZCopias: creates a public class by its name
// ("clsGestorCopiaSeguridad") or by its class identifier, without regard to
// case; false and `resultado` untouched for a name it does not know.
extern "C" QZCOPIAS_API bool QZCopias_CrearObjeto(const char* nombre,
                                                  std::shared_ptr<plataforma::Objeto>* resultado);
