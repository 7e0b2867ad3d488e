#pragma once

#include <memory>

#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

// The factory of QZTramites: creates a public class by its name.
extern "C" QZTRAMITES_API bool QZTramites_CrearObjeto(
    const char* nombre, std::shared_ptr<plataforma::Objeto>* resultado);
