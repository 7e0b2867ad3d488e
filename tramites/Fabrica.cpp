#include "tramites/Fabrica.h"

#include "plataforma/Fabrica.h"
#include "tramites/nucleo/clsValidaciones.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

const ClaseCreable kClases[] = {
    {"clsValidaciones", nullptr, Crear<QZTramites::clsValidaciones>},
};

}  // namespace

extern "C" bool QZTramites_CrearObjeto(const char* nombre,
                                       std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
