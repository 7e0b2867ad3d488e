/*
 * Ties three class names to their creator functions and leaves the lookup to the platform, behind
 * one entry point with C linkage.
 */
#include "declaracion/Fabrica.h"

#include "declaracion/cls600Presenta.h"
#include "declaracion/clsValidacionInforme.h"
#include "declaracion/controlModelo600.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// A class without a row here cannot be created by name through this entry point.
const ClaseCreable kClases[] = {
    {"clsValidacionInforme", nullptr, Crear<QZDeclaracion::clsValidacionInforme>},
    {"cls600Presenta", nullptr, Crear<QZDeclaracion::cls600Presenta>},
    {"controlModelo600", nullptr, Crear<QZDeclaracion::controlModelo600>},
};

}  // namespace

extern "C" bool QZDeclaracion_CrearObjeto(const char* nombre,
                                          std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
