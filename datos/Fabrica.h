#pragma once

#include <memory>

#include "plataforma/Objeto.h"

// The factory of QZDatos: creates a public, creatable class by its name.
extern "C" bool QZDatos_CrearObjeto(const char* nombre,
                                    std::shared_ptr<plataforma::Objeto>* resultado);
