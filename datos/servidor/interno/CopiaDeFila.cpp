#include "datos/servidor/interno/CopiaDeFila.h"

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/Field.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos::interno {

namespace pf = plataforma;

CopiaDeFila::CopiaDeFila(const clsDefRegistro* p_objDefinicion, const clsAccesoBD& p_objAccesoBD,
                         const pf::dao::Recordset& p_rcsRecordSet) {
  if (!p_objAccesoBD.objDefinicion()) pf::Raise(pf::vbErrObjeto);
  for (const auto& item : *p_objAccesoBD.objDefinicion()) {
    const clsDefRegistroItem* campo = p_objDefinicion ? p_objDefinicion->Buscar(pf::Variant(item->strNombre())) : nullptr;
    if (!campo) continue;
    Paso paso{pf::Variant(campo->intIndice()), item->strNombre(), item->strField(), nullptr};
    try {
      paso.field = p_rcsRecordSet.Fields(item->strField());
    } catch (const pf::ErrorVB&) {
    }
    pasos_.push_back(std::move(paso));
  }
}

void CopiaDeFila::Copiar(clsRegistro& p_objRegistro) const {
  for (const Paso& paso : pasos_) {
    try {
      if (!paso.field) pf::Raise(pf::vbErrTipos);
      p_objRegistro.CargarValorBD(paso.posicion, paso.field->Value());
    } catch (...) {
      pf::Raise(pf::vbErrTipos, "[ConexionBD]", "Error cargando Campo=" + paso.campo + " Field=" + paso.columna);
    }
  }
}

}  // namespace QZDatos::interno
