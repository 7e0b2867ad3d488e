#pragma once

#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Objeto.h"

// The factory of QZDialogos: creates a public class by its name; iDorvan
// answers the library's global object.
extern "C" QZDIALOGOS_API bool QZDialogos_CrearObjeto(
    const char* nombre, std::shared_ptr<plataforma::Objeto>* resultado);
