#pragma once

#include <memory>

#include "plataforma/Objeto.h"

// The factory of QZBase: creates a public class by its name.
extern "C" bool QZBase_CrearObjeto(const char* nombre,
                                   std::shared_ptr<plataforma::Objeto>* resultado);
