/*
 * Recognises a record definition by a case-sensitive prefix of its key, ignoring its kind.
 */
#include "datos/servidor/interno/clsObjetoCache.h"

namespace QZDatos::interno {

plataforma::Variant clsObjetoCache::booEsOwner() const {
  if (strClave_.rfind("DefReg$", 0) == 0) return plataforma::Variant(true);
  return plataforma::Variant();
}

}  // namespace QZDatos::interno
