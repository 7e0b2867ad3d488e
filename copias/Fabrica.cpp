/*
 * Creates this library's objects by class name: QZCopias_CrearObjeto passes the name to
 * CrearDeTabla with a table that pairs each class's name and CLSID with its Crear function.
 */
#include "copias/Fabrica.h"

#include "copias/clsCompresorPkware.h"
#include "copias/clsFicTemporal.h"
#include "copias/clsGestorCopiaSeguridad.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

const ClaseCreable kClases[] = {
    {"clsGestorCopiaSeguridad", QZCopias::clsGestorCopiaSeguridad::CLSID,
     Crear<QZCopias::clsGestorCopiaSeguridad>},
    {"clsCompresorPkware", QZCopias::clsCompresorPkware::CLSID,
     Crear<QZCopias::clsCompresorPkware>},
    {"clsFicTemporal", QZCopias::clsFicTemporal::CLSID, Crear<QZCopias::clsFicTemporal>},
};

}  // namespace

// C linkage gives the function an unmangled symbol name.
extern "C" bool QZCopias_CrearObjeto(const char* nombre,
                                     std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
