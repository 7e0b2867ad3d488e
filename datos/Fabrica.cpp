#include "datos/Fabrica.h"

#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// Records, lists, definitions and types come only from the server and the
// definitions; the host creates the server and its connections.
const ClaseCreable kClases[] = {
    {"clsServApp", nullptr, Crear<QZDatos::clsServApp>},
    {"clsConexionBD", nullptr, Crear<QZDatos::clsConexionBD>},
};

}  // namespace

extern "C" bool QZDatos_CrearObjeto(const char* nombre,
                                    std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
