#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsListaValoresItem;

// A closed list of codes: entries in the order added, keyed by external
// value (without regard to case), with an index from internal value to
// position. Shared by the server's cache, the presentation types that attach
// it and their callers. The adder writes its failures to the event log; the
// conversions answer empty results; Item and the per-entry accessors raise
// 5 for a missing external value and 9 for a position out of range.
class clsListaValores : public plataforma::Objeto {
 public:
  clsListaValores();

  // Returns the number of entries; 0 on any failure.
  int16_t intCount() const;
  void strNombre(const std::string& p_strNombre) { strNombre_ = p_strNombre; }
  const std::string& strNombre() const { return strNombre_; }
  // Adds the entry under its external value and indexes its position under
  // its internal value (the external one when the internal value is blank).
  // Logs a failure and stops there: a repeated external value adds nothing,
  // a repeated internal value leaves the entry unindexed.
  void AddItem(const std::shared_ptr<clsListaValoresItem>& p_objItem);
  // Creates an active entry with these values and adds it with AddItem.
  void Add(const std::string& p_strTexto, const std::string& p_strValorExt,
           const std::string& p_strValorInt);
  // Returns the entry at a position (number) or under an external value (text).
  std::shared_ptr<clsListaValoresItem> Item(const plataforma::Variant& p_varIndexKay) const;
  // Returns the position of the entry with that internal value; 0 when none.
  int16_t intIndValorInt(const std::string& p_strValorInt) const;
  // True when an active entry has that external value.
  bool booExisteValorExt(const std::string& p_strValorExt) const;
  // Returns the internal value of an external value: the external value
  // itself for an entry without internal value, "" for an inactive entry or
  // none.
  std::string strValorExtToInt(const std::string& p_strValorExt) const;
  // Returns the external value of an internal value; "" when none or inactive.
  std::string strValorIntToExt(const std::string& p_strValorInt) const;
  // The entry's internal value, or its external value when that one is blank.
  std::string strValorInt(const plataforma::Variant& p_varClave) const;
  std::string strValorExt(const plataforma::Variant& p_varClave) const;
  std::string strTexto(const plataforma::Variant& p_varClave) const;
  // Returns the text of the entry with that internal value, "" when none;
  // the list holds one language, so p_strIdioma changes nothing.
  std::string strValorIntToTexto(const std::string& p_strValorInt,
                                 const std::string& p_strIdioma = "") const;
  void booActivo(const plataforma::Variant& p_varIndexKey, bool p_booActivo);
  bool booActivo(const plataforma::Variant& p_varIndexKey) const;

 private:
  bool booExisteValorInt(const std::string& p_strValorInt) const;
  static void RegistrarError(const std::string& p_strOperacion);

  std::string strNombre_;
  plataforma::Collection colItems_;
  plataforma::Collection colIndice_;
};

}  // namespace QZDatos
