/*
 * Copies the current row of a recordset into a record by following a list of steps worked out
 * once. The constructor pairs the access items with the record fields of the same name and finds
 * their recordset fields, so the name lookups are not repeated for every row. Copiar and Trasladar
 * walk the same steps through Recorrer; the first leaves the row's values in place, while the
 * second moves them out where it can.
 */
#include "datos/servidor/interno/CopiaDeFila.h"

#include <algorithm>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/Field.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos::interno {

namespace pf = plataforma;

CopiaDeFila::CopiaDeFila(const clsDefRegistro* p_objDefinicion, const clsAccesoBD& p_objAccesoBD,
                         const pf::dao::Recordset& p_rcsRecordSet)
    : definicion_(p_objDefinicion) {
  if (!p_objAccesoBD.objDefinicion()) pf::Raise(pf::vbErrObjeto);
  for (const auto& item : *p_objAccesoBD.objDefinicion()) {
    const clsDefRegistroItem* campo =
        p_objDefinicion ? p_objDefinicion->Buscar(pf::Variant(item->strNombre())) : nullptr;
    // Access items with no record field of their name are skipped. With a null definition no step
    // is made, and copying does nothing.
    if (!campo) continue;
    Paso paso{pf::Variant(campo->intIndice()), campo, item->strNombre(), item->strField(), nullptr};
    try {
      // A column absent from the recordset does not fail here. Its step keeps a null field, and
      // the error is raised when a row is copied, where the message can name the field.
      paso.field = p_rcsRecordSet.Fields(item->strField());
    } catch (const pf::ErrorVB&) {
    }
    pasos_.push_back(std::move(paso));
  }
  // This needs the full list, since a later step may read the same field. Two steps on one field
  // both count 2, so neither moves the value away before the other has read it.
  for (Paso& paso : pasos_) {
    paso.unico = paso.field && std::count_if(pasos_.begin(), pasos_.end(), [&](const Paso& otro) {
                                 return otro.field == paso.field;
                               }) == 1;
  }
}

template <class F>
void CopiaDeFila::Recorrer(clsRegistro& p_objRegistro, F&& copiarPaso) const {
  const Paso* actual = nullptr;
  const bool copiado = pf::Atrapar("CopiaDeFila", "Copiar", false, [&] {
    for (const Paso& paso : pasos_) {
      // Noted before the step runs, so that a failure can be reported with the names of the field
      // being copied.
      actual = &paso;
      copiarPaso(p_objRegistro, paso);
    }
    return true;
  });
  if (copiado) return;
  if (!actual) pf::Raise(pf::vbErrTipos, "[ConexionBD]");
  pf::Raise(pf::vbErrTipos, "[ConexionBD]",
            "Error cargando Campo=" + actual->campo + " Field=" + actual->columna);
}

void CopiaDeFila::Copiar(clsRegistro& p_objRegistro) const {
  Recorrer(p_objRegistro, [this](clsRegistro& r, const Paso& paso) { CopiarPaso(r, paso); });
}

void CopiaDeFila::Trasladar(clsRegistro& p_objRegistro) const {
  Recorrer(p_objRegistro, [this](clsRegistro& r, const Paso& paso) { TrasladarPaso(r, paso); });
}

// The field found beforehand serves only a record of the definition it was
// found in; any other record looks its field up by position.
void CopiaDeFila::CopiarPaso(clsRegistro& p_objRegistro, const Paso& paso) const {
  if (!paso.field) pf::Raise(pf::vbErrTipos);
  const pf::Variant& valor = paso.field->Value();
  // An empty or null column leaves the record's field as it was; it does not clear it.
  if (valor.IsEmpty() || valor.IsNull()) return;
  if (p_objRegistro.objDefinicion().get() == definicion_) {
    p_objRegistro.CargarValorBD(*paso.item, valor);
  } else {
    p_objRegistro.CargarValorBD(paso.posicion, valor);
  }
}

void CopiaDeFila::TrasladarPaso(clsRegistro& p_objRegistro, const Paso& paso) const {
  // Moving needs a field read by one step only and a record of the definition the steps were built
  // for; otherwise the value is copied.
  if (!paso.unico || p_objRegistro.objDefinicion().get() != definicion_) {
    CopiarPaso(p_objRegistro, paso);
    return;
  }
  pf::Variant& valor = paso.field->ValueToTake();
  if (valor.IsEmpty() || valor.IsNull()) return;
  // The value may be gone from the recordset field after this, so the row should not be read again
  // once it has been moved.
  p_objRegistro.CargarValorBD(*paso.item, std::move(valor));
}

}  // namespace QZDatos::interno
