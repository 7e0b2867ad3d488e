#pragma once

#include <memory>

#include "plataforma/Objeto.h"

// The factory of QZTramites: creates a public class by its name.
extern "C" bool QZTramites_CrearObjeto(const char* nombre,
                                       std::shared_ptr<plataforma::Objeto>* resultado);
