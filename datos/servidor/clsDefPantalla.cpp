/*
 * Keeps a screen's controls in the order added and finds them by control key, association or data
 * origin, beside the grid and list-view definitions attached to the screen. booAddDefPantaItem
 * fills the item list and two indexes holding 1-based positions in it, so items must keep their
 * place once added. Lookups by control key raise when the key is missing, while those by position,
 * data origin or grid key return null.
 */
#include "datos/servidor/clsDefPantalla.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/interno/LlaveDefiniciones.h"

namespace QZDatos {

namespace {

// Control "TXT" with index 3 gives "TXT3"; an item's strAsociado must hold a key of this same
// form.
std::string ClaveControl(const std::string& control, int16_t indice) {
  return control + std::to_string(indice);
}

}  // namespace

// The first definition under a key stays and a later one is dropped silently; the collection is
// created on the first add.
void clsDefPantalla::Adjuntar(std::shared_ptr<plataforma::Collection>& destino,
                              std::shared_ptr<plataforma::Collection> definicion,
                              const std::string& clave) {
  if (destino && destino->Contiene(clave)) return;
  if (!destino) destino = std::make_shared<plataforma::Collection>();
  destino->Add(plataforma::Variant(std::move(definicion)), clave);
}

std::shared_ptr<plataforma::Collection> clsDefPantalla::Adjunta(
    const std::shared_ptr<plataforma::Collection>& origen, const std::string& clave) {
  if (!origen || !origen->Contiene(clave)) return nullptr;
  return origen->Item(clave).Objeto_<plataforma::Collection>();
}

void clsDefPantalla::AddDefGrid(std::shared_ptr<plataforma::Collection> p_objDefGrid,
                                const std::string& p_strClave) {
  Adjuntar(colDefGrids_, std::move(p_objDefGrid), p_strClave);
}

void clsDefPantalla::AddDefListView(std::shared_ptr<plataforma::Collection> p_objDefListView,
                                    const std::string& p_strClave) {
  Adjuntar(colDefListViews_, std::move(p_objDefListView), p_strClave);
}

std::shared_ptr<plataforma::Collection> clsDefPantalla::objDefGrid(
    const std::string& p_strClave) const {
  return Adjunta(colDefGrids_, p_strClave);
}

std::shared_ptr<plataforma::Collection> clsDefPantalla::objDefListView(
    const std::string& p_strClave) const {
  return Adjunta(colDefListViews_, p_strClave);
}

// Returns False for null or for a key already present; an item without a control is filed under
// its label's key. The item takes the key as its name even when it is then refused as a duplicate.
bool clsDefPantalla::booAddDefPantaItem(const std::shared_ptr<clsDefPantaItem>& p_objDefPantaItem) {
  if (!p_objDefPantaItem) return false;
  clsDefPantaItem& item = *p_objDefPantaItem;
  const std::string clave = QZBase::FuncionesBasicas::booStrVacio(item.strControl())
                                ? ClaveControl(item.strControlEtiqueta(), item.intIndexEtiqueta())
                                : ClaveControl(item.strControl(), item.intIndex());
  item.strNombre(clave, interno::LlaveDefiniciones());
  if (colClaves_.Contiene(clave)) return false;
  items_.push_back(p_objDefPantaItem);
  // Counted after the push, so the first item gets 1; ItemPorClave subtracts 1 to reach items_[0].
  const int32_t posicion = intCount();
  colClaves_.Add(plataforma::Variant(posicion), clave);
  if (QZBase::FuncionesBasicas::booStrVacio(item.strOrigenDato())) return true;
  if (!colOrigenDatos_) colOrigenDatos_ = std::make_shared<plataforma::Collection>();
  // When several controls show the same field, the first one added is the one found by data
  // origin.
  if (!colOrigenDatos_->Contiene(item.strOrigenDato())) {
    colOrigenDatos_->Add(plataforma::Variant(posicion), item.strOrigenDato());
  }
  return true;
}

std::shared_ptr<clsDefPantaItem> clsDefPantalla::Item(int16_t p_intIndex) const {
  if (p_intIndex < 1 || p_intIndex > intCount()) return nullptr;
  return items_[static_cast<size_t>(p_intIndex - 1)];
}

std::shared_ptr<clsDefPantaItem> clsDefPantalla::ItemPorClave(const std::string& clave) const {
  // A missing key raises the collection's own error, which callers expect.
  const int32_t posicion = colClaves_.Item(plataforma::Variant(clave)).Long();
  return items_[static_cast<size_t>(posicion - 1)];
}

std::shared_ptr<clsDefPantaItem> clsDefPantalla::objDefItem(const std::string& p_strControl,
                                                            int16_t p_intIndex) const {
  return ItemPorClave(ClaveControl(p_strControl, p_intIndex));
}

// Looks up twice: the control's own item, then the item whose key its strAsociado holds; raises
// when either is missing.
std::shared_ptr<clsDefPantaItem> clsDefPantalla::objDefItemAsociado(const std::string& p_strControl,
                                                                    int16_t p_intIndex) const {
  return ItemPorClave(objDefItem(p_strControl, p_intIndex)->strAsociado());
}

std::shared_ptr<clsDefPantaItem> clsDefPantalla::objDefItemByOrigenDato(
    const plataforma::Variant& p_strOrigenDato) const {
  // A value that is not text gives null here, before Texto is read.
  if (!colOrigenDatos_ || !p_strOrigenDato.EsTexto()) return nullptr;
  const std::string& origen = p_strOrigenDato.Texto();
  if (!colOrigenDatos_->Contiene(origen)) return nullptr;
  return Item(static_cast<int16_t>(colOrigenDatos_->Item(plataforma::Variant(origen)).Long()));
}

}  // namespace QZDatos
