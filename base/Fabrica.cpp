/*
 * Lets a caller create the library's objects from a class name given as text, by handing a fixed
 * table of names and creation functions to the platform's table lookup.
 */
#include "base/Fabrica.h"

#include "base/ClsValNifIntra.h"
#include "base/General.h"
#include "base/clsColPropiedades.h"
#include "base/clsColeccion.h"
#include "base/clsFicheroTemporal.h"
#include "base/clsFicheroUnico.h"
#include "base/clsTextoIdioma.h"
#include "base/clsValBanco.h"
#include "base/clsValFecha.h"
#include "base/clsValNIF.h"
#include "base/clsValNumFijo.h"
#include "base/clsValNumero.h"
#include "base/iObservable.h"
#include "base/iObserver.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// A class can be created by name only if it has a row here, so a new one needs both its include
// and its row.
const ClaseCreable kClases[] = {
    {"General", nullptr, Crear<QZBase::General>},
    {"clsColPropiedades", nullptr, Crear<QZBase::clsColPropiedades>},
    {"clsFicheroTemporal", nullptr, Crear<QZBase::clsFicheroTemporal>},
    {"clsFicheroUnico", nullptr, Crear<QZBase::clsFicheroUnico>},
    {"clsValNumero", nullptr, Crear<QZBase::clsValNumero>},
    {"clsValFecha", nullptr, Crear<QZBase::clsValFecha>},
    {"clsValNIF", nullptr, Crear<QZBase::clsValNIF>},
    {"clsValNumFijo", nullptr, Crear<QZBase::clsValNumFijo>},
    {"clsValBanco", nullptr, Crear<QZBase::clsValBanco>},
    {"ClsValNifIntra", nullptr, Crear<QZBase::ClsValNifIntra>},
    {"clsColeccion", nullptr, Crear<QZBase::clsColeccion>},
    {"clsTextoIdioma", nullptr, Crear<QZBase::clsTextoIdioma>},
    {"iObserver", nullptr, Crear<QZBase::iObserver>},
    {"iObservable", nullptr, Crear<QZBase::iObservable>},
};

}  // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by that exact text. The
// shared_ptr still ties both sides to the same C++ runtime and library layout.
extern "C" bool QZBase_CrearObjeto(const char* nombre,
                                   std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
