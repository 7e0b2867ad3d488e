#pragma once

#include <memory>

#include "declaracion/Exporta.h"
#include "plataforma/Objeto.h"

// The factory of QZDeclaracion: creates a public class that the host may
// create, by its name.
extern "C" QZDECLARACION_API bool QZDeclaracion_CrearObjeto(
    const char* nombre, std::shared_ptr<plataforma::Objeto>* resultado);
