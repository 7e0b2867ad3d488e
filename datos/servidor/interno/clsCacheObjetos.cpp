/*
 * Keeps built definitions in a keyed collection whose order is the order of arrival, and makes
 * room by kind when the limit is reached. Add asks booLiberarEntrada to drop one entry, which
 * walks the positions and lets strClaveLiberable judge each entry. An empty key stands for "may
 * not be dropped" all through that search.
 */
#include "datos/servidor/interno/clsCacheObjetos.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/iDefinicion.h"
#include "datos/servidor/interno/clsObjetoCache.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos::interno {

clsCacheObjetos::~clsCacheObjetos() { Clear(); }

void clsCacheObjetos::Add(std::shared_ptr<plataforma::Objeto> objeto, const std::string& clave,
                          int32_t tipo) {
  plataforma::Ejecutar("clsCacheObjetos", "Add", [&] {
    auto entrada = std::make_shared<clsObjetoCache>();
    entrada->strClave(clave);
    entrada->Tipo(tipo);
    entrada->Objeto(std::move(objeto));
    // Room is made before adding: with a limit of 100 and 100 entries, one goes and the new one
    // brings the count back to 100. Kinds other than 1, 2 and 3 enter only below the limit.
    if (Count() >= lngMaxNumObjetosCache()) {
      if (tipo == 1 || tipo == 2) {
        if (!booLiberarEntrada(tipo)) return;
      } else if (tipo == 3) {
        // Record definitions are kept even past the limit: the records that
        // hold them must find the same definition on the next request.
        booLiberarEntrada(tipo);
      } else {
        return;
      }
    }
    // The entry already stored under the key stays, and the definition offered is dropped.
    if (col_->Contiene(clave)) return;
    col_->Add(plataforma::Variant(entrada), clave);
  });
}

std::shared_ptr<clsObjetoCache> clsCacheObjetos::objObjetoCache(
    const plataforma::Variant& indice) const {
  return plataforma::Atrapar("clsCacheObjetos", "objObjetoCache", std::shared_ptr<clsObjetoCache>(),
                             [&]() -> std::shared_ptr<clsObjetoCache> {
                               // A missing key is an ordinary miss, so it is answered here without
                               // raising an error.
                               if (indice.EsTexto() && !col_->Contiene(indice.Texto()))
                                 return nullptr;
                               return col_->Item(indice).Objeto_<clsObjetoCache>();
                             });
}

std::shared_ptr<plataforma::Objeto> clsCacheObjetos::Objeto(
    const plataforma::Variant& indice) const {
  auto entrada = objObjetoCache(indice);
  return entrada ? entrada->Objeto() : nullptr;
}

void clsCacheObjetos::Clear() { QZBase::FuncionesBasicas::lngClearColeccion(col_); }

// Drops one entry at most. With 5 entries, kind 1 looks at positions 1 to 5 and kind 3 at 5 down
// to 1, stopping at the first that may go.
bool clsCacheObjetos::booLiberarEntrada(int32_t tipo) {
  return plataforma::Atrapar("clsCacheObjetos", "booLiberarEntrada", false, [&]() -> bool {
    std::string clave;
    const int32_t total = Count();
    for (int32_t paso = 0; paso < total && QZBase::FuncionesBasicas::booStrVacio(clave); ++paso) {
      // Other kinds give up their oldest entry, record definitions their
      // newest one that nothing depends on.
      const int32_t posicion = tipo < 3 ? paso + 1 : total - paso;
      clave = strClaveLiberable(*objObjetoCache(plataforma::Variant(posicion)), tipo);
    }
    if (QZBase::FuncionesBasicas::booStrVacio(clave)) return false;
    col_->Remove(plataforma::Variant(clave));
    return true;
  });
}

std::string clsCacheObjetos::strClaveLiberable(const clsObjetoCache& entrada, int32_t tipo) {
  if (tipo < 3) return entrada.Tipo() == tipo ? entrada.strClave() : std::string();
  // Record definitions are recognised by their key here, not by the stored kind.
  const plataforma::Variant propietario = entrada.booEsOwner();
  if (propietario.IsEmpty() || !propietario.Boolean()) return std::string();
  auto definicion = std::dynamic_pointer_cast<iDefinicion>(entrada.Objeto());
  // The error ends the whole search, so nothing is dropped; Add still stores a kind 3 definition
  // after that.
  if (!definicion) plataforma::Raise(plataforma::vbErrTipos, "clsCacheObjetos");
  return definicion->lngDependenciasActivas() == 0 ? entrada.strClave() : std::string();
}

}  // namespace QZDatos::interno
