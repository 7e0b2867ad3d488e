/*
 * Translates between the external value, internal value and text of a set of entries. colItems_
 * holds the entries under their external value, and colIndice_ maps an internal value to the
 * entry's position in colItems_. AddItem fills both, so internal lookups take two steps and
 * external ones take one. Some lookups answer only for active entries, while others ignore that
 * state.
 */
#include "datos/modelo/clsListaValores.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsListaValoresItem.h"
#include "datos/modelo/interno/RegistrarError.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

namespace fb = QZBase::FuncionesBasicas;

using plataforma::Variant;

clsListaValores::clsListaValores() = default;

// The count is narrowed to 16 bits by CInt; if that fails, the result is 0.
int16_t clsListaValores::intCount() const {
  return plataforma::Atrapar("clsListaValores", "intCount", int16_t{0},
                             [&] { return plataforma::CInt(Variant(colItems_.Count())); });
}

void clsListaValores::AddItem(const std::shared_ptr<clsListaValoresItem>& p_objItem) {
  plataforma::Ejecutar(
      "clsListaValores", "AddItem",
      [&] {
        if (!p_objItem) plataforma::Raise(plataforma::vbErrObjeto);
        // The entry goes in before its index key, so that Count() below is already its own
        // position.
        colItems_.Add(Variant(p_objItem), Variant(p_objItem->strValorExt()));
        // The entry stays even when its index key is refused: it can still be
        // reached by its external value.
        const std::string& clave = fb::booStrVacio(p_objItem->strValorInt())
                                       ? p_objItem->strValorExt()
                                       : p_objItem->strValorInt();
        // A third entry with external value "A" and a blank internal value is indexed as "A" -> 3.
        // When two entries share an internal value, the index keeps the position of the first.
        colIndice_.Add(Variant(colItems_.Count()), Variant(clave));
      },
      [&] { RegistrarError(":AddRegistro"); });
}

void clsListaValores::Add(const std::string& p_strTexto, const std::string& p_strValorExt,
                          const std::string& p_strValorInt) {
  auto item = std::make_shared<clsListaValoresItem>();
  item->strTexto(p_strTexto);
  item->strValorExt(p_strValorExt);
  item->strValorInt(p_strValorInt);
  AddItem(item);
}

// A text key is an external value and a number is a 1-based position, so the kind of Variant
// decides which entry is meant. Errors for a missing key are not caught here.
std::shared_ptr<clsListaValoresItem> clsListaValores::Item(const Variant& p_varIndexKay) const {
  return colItems_.Item(p_varIndexKay).Objeto_<clsListaValoresItem>();
}

// Also true for the external value of an entry without internal value, since AddItem indexes it
// under that. The active state is not considered.
bool clsListaValores::booExisteValorInt(const std::string& p_strValorInt) const {
  if (!colIndice_.Contiene(p_strValorInt)) return false;
  return plataforma::CLng(colIndice_.Item(Variant(p_strValorInt))) > 0;
}

int16_t clsListaValores::intIndValorInt(const std::string& p_strValorInt) const {
  return plataforma::Atrapar("clsListaValores", "intIndValorInt", int16_t{0}, [&]() -> int16_t {
    if (!colIndice_.Contiene(p_strValorInt)) return 0;
    return plataforma::CInt(colIndice_.Item(Variant(p_strValorInt)));
  });
}

// An inactive entry counts as absent here, unlike in booExisteValorInt.
bool clsListaValores::booExisteValorExt(const std::string& p_strValorExt) const {
  return plataforma::Atrapar("clsListaValores", "booExisteValorExt", false, [&]() -> bool {
    if (!colItems_.Contiene(p_strValorExt)) return false;
    return Item(Variant(p_strValorExt))->booActivo();
  });
}

std::string clsListaValores::strValorExtToInt(const std::string& p_strValorExt) const {
  return plataforma::Atrapar("clsListaValores", "strValorExtToInt", std::string(),
                             [&]() -> std::string {
                               if (!colItems_.Contiene(p_strValorExt)) return std::string();
                               const auto item = Item(Variant(p_strValorExt));
                               // An entry without internal value stores its external value, and
                               // that one is given back whether the entry is active or not.
                               if (fb::booStrVacio(item->strValorInt())) return p_strValorExt;
                               // For an entry "A" with internal value "1", "A" gives "1" while
                               // active and an empty string once inactive.
                               return item->booActivo() ? item->strValorInt() : std::string();
                             });
}

std::string clsListaValores::strValorIntToExt(const std::string& p_strValorInt) const {
  return plataforma::Atrapar("clsListaValores", "strValorIntToExt", std::string(),
                             [&]() -> std::string {
                               if (!booExisteValorInt(p_strValorInt)) return std::string();
                               const Variant& posicion = colIndice_.Item(Variant(p_strValorInt));
                               // posicion holds a number, so this finds the entry by position; the
                               // next line finds it again by its external value to read its state.
                               const std::string externo = Item(posicion)->strValorExt();
                               return Item(Variant(externo))->booActivo() ? externo : std::string();
                             });
}

// Applies the same fallback as AddItem, so the result is the key under which the entry was
// indexed. Activity is ignored.
std::string clsListaValores::strValorInt(const Variant& p_varClave) const {
  const auto item = Item(p_varClave);
  if (fb::booStrVacio(item->strValorInt())) return item->strValorExt();
  return item->strValorInt();
}

std::string clsListaValores::strValorExt(const Variant& p_varClave) const {
  return Item(p_varClave)->strValorExt();
}

std::string clsListaValores::strTexto(const Variant& p_varClave) const {
  return Item(p_varClave)->strTexto();
}

// Texts are also given for inactive entries, unlike in strValorIntToExt, and the second parameter
// has no effect.
std::string clsListaValores::strValorIntToTexto(const std::string& p_strValorInt,
                                                const std::string& /*p_strIdioma*/) const {
  const int16_t posicion = intIndValorInt(p_strValorInt);
  // Position 0 stands for "not found" or a failed lookup, and must not reach Item, where positions
  // start at 1.
  if (posicion <= 0) return std::string();
  return Item(Variant(posicion))->strTexto();
}

// The flag sits in the shared entry, so other holders of that entry see the change too.
void clsListaValores::booActivo(const Variant& p_varIndexKey, bool p_booActivo) {
  Item(p_varIndexKey)->booActivo(p_booActivo);
}

bool clsListaValores::booActivo(const Variant& p_varIndexKey) const {
  return Item(p_varIndexKey)->booActivo();
}

void clsListaValores::RegistrarError(const std::string& p_strOperacion) {
  interno::RegistrarErrorActual("[ListaValores]" + p_strOperacion);
}

}  // namespace QZDatos
