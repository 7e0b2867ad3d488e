/*
 * Creates the public objects of QZUtiles from one fixed table, which the exported function hands
 * to the platform's search.
 */
#include "utiles/Fabrica.h"

#include "plataforma/Fabrica.h"
#include "utiles/clsCompresorPkware.h"
#include "utiles/clsCompresorZip.h"
#include "utiles/clsFicTemporal.h"
#include "utiles/clsMD5.h"
#include "utiles/clsPDF.h"
#include "utiles/clsQrtMD5.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;

// Each row ties a name and the class's own CLSID to the function that makes it. A new class needs
// its row here before this factory can create it.
const ClaseCreable kClases[] = {
    {"clsMD5", QZUtiles::clsMD5::CLSID, Crear<QZUtiles::clsMD5>},
    {"clsQrtMD5", QZUtiles::clsQrtMD5::CLSID, Crear<QZUtiles::clsQrtMD5>},
    {"clsCompresorPkware", QZUtiles::clsCompresorPkware::CLSID,
     Crear<QZUtiles::clsCompresorPkware>},
    {"clsFicTemporal", QZUtiles::clsFicTemporal::CLSID, Crear<QZUtiles::clsFicTemporal>},
    {"clsPDF", QZUtiles::clsPDF::CLSID, Crear<QZUtiles::clsPDF>},
    {"clsCompresorZip", QZUtiles::clsCompresorZip::CLSID, Crear<QZUtiles::clsCompresorZip>},
};

}  // namespace

// C linkage keeps the symbol's name unmangled.
extern "C" bool QZUtiles_CrearObjeto(const char* nombre,
                                     std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
