#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/servidor/clsDefPantaItem.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos::interno {
class LlaveDefiniciones;
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

// A screen definition: the form's name, header control and title, its items
// in order keyed by control and index, an index from record field to item,
// and the column definitions of its grids, edit grids and list views keyed
// by control and index. Built by the screen loader, then shared through the
// cache by every form configured from it. objDefItem and objDefItemAsociado
// raise the collection's error 5 for a control without an item; the other
// look-ups answer null.
class clsDefPantalla : public plataforma::Objeto {
 public:
  using Items = std::vector<std::shared_ptr<clsDefPantaItem>>;

  const std::string& strNombre() const { return strNombre_; }
  const std::string& strControl() const { return strControl_; }
  const std::string& strTitulo() const { return strTitulo_; }
  // Attaches a column definition under a key; a key already used keeps the
  // first one.
  void AddDefGrid(std::shared_ptr<plataforma::Collection> p_objDefGrid,
                  const std::string& p_strClave);
  void AddDefListView(std::shared_ptr<plataforma::Collection> p_objDefListView,
                      const std::string& p_strClave);
  std::shared_ptr<plataforma::Collection> objDefGrid(const std::string& p_strClave) const;
  std::shared_ptr<plataforma::Collection> objDefListView(const std::string& p_strClave) const;
  // Names the item (control and index, or label control and index when the
  // control is blank) and adds it; false, with nothing added, when an item
  // of that name exists or when no item is given. A second item of one
  // record field is added, but the index keeps pointing at the first.
  bool booAddDefPantaItem(const std::shared_ptr<clsDefPantaItem>& p_objDefPantaItem);
  // The item at a 1-based position; null outside 1..intCount.
  std::shared_ptr<clsDefPantaItem> Item(int16_t p_intIndex) const;
  // The items in order (for-each over the screen).
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  int32_t intCount() const { return static_cast<int32_t>(items_.size()); }
  std::shared_ptr<clsDefPantaItem> objDefItem(const std::string& p_strControl,
                                              int16_t p_intIndex) const;
  // The item named by the strAsociado of the control's item.
  std::shared_ptr<clsDefPantaItem> objDefItemAsociado(const std::string& p_strControl,
                                                      int16_t p_intIndex) const;
  // The first item bound to that record field; null when none.
  std::shared_ptr<clsDefPantaItem> objDefItemByOrigenDato(
      const plataforma::Variant& p_strOrigenDato) const;

  // Inside QZDatos only (the screen loader):
  // Each setter asks for the key that only QZDatos' own code can make.
  void strNombre(const std::string& valor, const interno::LlaveDefiniciones&) {
    strNombre_ = valor;
  }
  void strControl(const std::string& valor, const interno::LlaveDefiniciones&) {
    strControl_ = valor;
  }
  void strTitulo(const std::string& valor, const interno::LlaveDefiniciones&) {
    strTitulo_ = valor;
  }

 private:
  static void Adjuntar(std::shared_ptr<plataforma::Collection>& destino,
                       std::shared_ptr<plataforma::Collection> definicion,
                       const std::string& clave);
  static std::shared_ptr<plataforma::Collection> Adjunta(
      const std::shared_ptr<plataforma::Collection>& origen, const std::string& clave);
  std::shared_ptr<clsDefPantaItem> ItemPorClave(const std::string& clave) const;

  std::string strNombre_;
  std::string strControl_;
  std::string strTitulo_;
  Items items_;
  // Item positions (1-based) by item name and, once an item has a data
  // origin, by record field.
  plataforma::Collection colClaves_;
  std::shared_ptr<plataforma::Collection> colOrigenDatos_;
  std::shared_ptr<plataforma::Collection> colDefGrids_;
  std::shared_ptr<plataforma::Collection> colDefListViews_;
};

}  // namespace QZDatos
