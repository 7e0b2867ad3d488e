#pragma once

#include <memory>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"

// The factory of QZBase: creates a public class by its name.
extern "C" QZBASE_API bool QZBase_CrearObjeto(const char* nombre,
                                              std::shared_ptr<plataforma::Objeto>* resultado);
