/*
 * Looks up a class by name in one table and hands back a new object as a shared pointer to the
 * platform's base type. The exported function holds no state and passes the table, name and result
 * pointer straight to CrearDeTabla.
 */
#include "dialogos/Fabrica.h"

#include "dialogos/clsFormAcercade.h"
#include "dialogos/clsFormAtencion.h"
#include "dialogos/clsFormCarga.h"
#include "dialogos/clsFormInformativo.h"
#include "dialogos/clsFormMensajes.h"
#include "dialogos/clsFormPreImpresion.h"
#include "dialogos/clsFormPresentacion.h"
#include "dialogos/clsFormProgreso.h"
#include "dialogos/clsFormSaveAs.h"
#include "dialogos/iDorvan.h"
#include "plataforma/Fabrica.h"

namespace {

using plataforma::ClaseCreable;
using plataforma::Crear;
using namespace QZDialogos;

// Gives iDorvan::Global the base-class return type that a table entry needs.
std::shared_ptr<plataforma::Objeto> Global() { return iDorvan::Global(); }

// A class missing here cannot be created by name through this library. The iDorvan entry answers
// the global object instead of using Crear as the others do.
const ClaseCreable kClases[] = {
    {"iDorvan", nullptr, Global},
    {"clsFormMensajes", nullptr, Crear<clsFormMensajes>},
    {"clsFormPreImpresion", nullptr, Crear<clsFormPreImpresion>},
    {"clsFormInformativo", nullptr, Crear<clsFormInformativo>},
    {"clsFormPresentacion", nullptr, Crear<clsFormPresentacion>},
    {"clsFormAcercade", nullptr, Crear<clsFormAcercade>},
    {"clsFormCarga", nullptr, Crear<clsFormCarga>},
    {"clsFormProgreso", nullptr, Crear<clsFormProgreso>},
    {"clsFormAtencion", nullptr, Crear<clsFormAtencion>},
    {"clsFormSaveAs", nullptr, Crear<clsFormSaveAs>},
};

}  // namespace

extern "C" bool QZDialogos_CrearObjeto(const char* nombre,
                                       std::shared_ptr<plataforma::Objeto>* resultado) {
  return plataforma::CrearDeTabla(kClases, nombre, resultado);
}
