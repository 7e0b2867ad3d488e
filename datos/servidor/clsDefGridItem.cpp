/*
 * Stores the column's presentation type, moving the passed pointer so no extra reference is
 * counted.
 */
#include "datos/servidor/clsDefGridItem.h"

#include "datos/modelo/clsTipoPublico.h"

namespace QZDatos {

void clsDefGridItem::objTipoDato(std::shared_ptr<clsTipoPublico> tipo,
                                 const interno::LlaveDefiniciones&) {
  objTipoDato_ = std::move(tipo);
}

}  // namespace QZDatos
