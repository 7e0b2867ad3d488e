#pragma once

#include <memory>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

// The factory of QZDatos: creates a public, creatable class by its name.
extern "C" QZDATOS_API bool QZDatos_CrearObjeto(const char* nombre,
                                                std::shared_ptr<plataforma::Objeto>* resultado);
