#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// A keyed collection that also tells the key of the item at a position and
// the position of the item of a key. Keys ignore case. No member shows or
// raises anything: a failing step gives nothing added, nothing removed, the
// empty value, "" or 0.
class clsColeccion : public plataforma::Objeto {
 public:
  ~clsColeccion() override;

  // Appends the item, under the key when it is not blank; a key already
  // present leaves the collection unchanged.
  void Add(const plataforma::Variant& p_varItem, const std::string& p_strClave = "");
  // Iteration over the items in order.
  std::vector<plataforma::Collection::Elemento>::const_iterator begin() const;
  std::vector<plataforma::Collection::Elemento>::const_iterator end() const;
  // Removes the item of a key or a 1-based position; an absent one is ignored.
  void Remove(const plataforma::Variant& p_varClave);
  // The item of a key or position; the empty value when absent.
  plataforma::Variant Item(const plataforma::Variant& p_varClave) const;
  std::string strClave(int32_t p_lngIndice) const;
  int32_t lngIndice(const std::string& p_strClave) const;
  int32_t lngCount() const;
  // Removes every item; the next Add starts afresh.
  void Clear();

 private:
  int32_t Posicion(const plataforma::Variant& p_varClave) const;

  std::shared_ptr<plataforma::Collection> colElementos_;
  std::vector<std::string> colClaves_;  // "" for an item without key
};

}  // namespace QZBase
