/*
 * Creates the public classes of this library from a table that pairs each name with its creator,
 * through one exported function with C linkage.
 */
#include "tramites/Fabrica.h"

#include "plataforma/Fabrica.h"
#include "tramites/nucleo/clsValidaciones.h"
#include "tramites/tramite/clsRectificacion.h"
#include "tramites/tramite/clsRecurso.h"
#include "tramites/tramite/clsRequerimiento.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// A class can be created by name here only if it has a row.
const ClaseCreable kClases[] = {
    {"clsValidaciones", nullptr, Crear<QZTramites::clsValidaciones>},
    {"clsRequerimiento", nullptr, Crear<QZTramites::clsRequerimiento>},
    {"clsRectificacion", nullptr, Crear<QZTramites::clsRectificacion>},
    {"clsRecurso", nullptr, Crear<QZTramites::clsRecurso>},
};

}  // namespace

extern "C" bool QZTramites_CrearObjeto(const char* nombre,
                                       std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
