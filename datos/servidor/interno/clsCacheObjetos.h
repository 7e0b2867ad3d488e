#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos::interno {

class clsObjetoCache;

// The bounded cache of the definitions that the application server builds,
// oldest first, keyed without regard to case. Kinds 1 and 2 replace the
// oldest entry of their kind when full (or are not kept); kind 3, record
// definitions, is always kept and evicts the newest record definition that
// nothing depends on. Owned by the server; holds one reference to each
// definition. Only Remove of a missing entry raises (5 or 9).
class clsCacheObjetos {
 public:
  ~clsCacheObjetos();

  // The limit; 0 (never set) reads as 100.
  int32_t lngMaxNumObjetosCache() const { return lngMax_ == 0 ? kMaxPorDefecto : lngMax_; }
  void lngMaxNumObjetosCache(int32_t valor) { lngMax_ = valor; }
  // Offers a definition; whether it was kept is not told.
  void Add(std::shared_ptr<plataforma::Objeto> objeto, const std::string& clave, int32_t tipo);
  // The definition at a 1-based position or under a key; null when none.
  std::shared_ptr<plataforma::Objeto> Objeto(const plataforma::Variant& indice) const;
  int32_t Count() const { return col_->Count(); }
  void Remove(const plataforma::Variant& indice) { col_->Remove(indice); }
  void Clear();

 private:
  static constexpr int32_t kMaxPorDefecto = 100;

  std::shared_ptr<clsObjetoCache> objObjetoCache(const plataforma::Variant& indice) const;
  bool booLiberarEntrada(int32_t tipo);
  static std::string strClaveLiberable(const clsObjetoCache& entrada, int32_t tipo);

  std::shared_ptr<plataforma::Collection> col_ = std::make_shared<plataforma::Collection>();
  int32_t lngMax_ = 0;
};

}  // namespace QZDatos::interno
