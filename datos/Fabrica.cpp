#include "datos/Fabrica.h"

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsRegIncidencia.h"
#include "datos/modelo/colRegIncidencias.h"
#include "datos/modelo/iDefinicion.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// The host creates the server, its connections and the incident lists it
// hands to the validation rules; callers may also build record definitions
// of their own. Records, lists and types come only from definitions.
const ClaseCreable kClases[] = {
    {"clsServApp", nullptr, Crear<QZDatos::clsServApp>},
    {"clsConexionBD", nullptr, Crear<QZDatos::clsConexionBD>},
    {"colRegIncidencias", nullptr, Crear<QZDatos::colRegIncidencias>},
    {"clsRegIncidencia", nullptr, Crear<QZDatos::clsRegIncidencia>},
    {"clsDefRegistro", nullptr, Crear<QZDatos::clsDefRegistro>},
    {"clsDefRegistroItem", nullptr, Crear<QZDatos::clsDefRegistroItem>},
    {"iDefinicion", nullptr, Crear<QZDatos::iDefinicion>},
};

}  // namespace

extern "C" bool QZDatos_CrearObjeto(const char* nombre,
                                    std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
