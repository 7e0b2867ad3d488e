/*
 * Stores ordered items in a vector whose first inicio_ slots may be dead, and finds keyed items
 * through a map from upper-cased key to absolute slot. Public calls turn an index into a
 * zero-based position, then add inicio_ to reach the slot. Insertar and Quitar shift whichever
 * side of the vector is cheaper, and must call Reindexar over the slots that moved, or the map
 * would point at the wrong items. References and iterators handed out point into the vector, so
 * adding or removing items can invalidate them.
 */
#include "plataforma/Collection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"

namespace plataforma {

namespace {

// Below this many dead front slots the collection does not compact.
constexpr size_t kHuecoMinimo = 32;

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range test comes after
// rounding: 2147483647.5 becomes 2147483648 and overflows. Its negated form also rejects NaN.
int64_t RedondearPar(double d) {
  const double r = std::nearbyint(d);  // the default rounding mode: ties to even
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(vbErrDesbordamiento);
  return static_cast<int64_t>(r);
}

// A key without lower-case letters or bytes outside ASCII is its own
// upper-cased form: it is looked up as it stands, without a folded copy.
bool YaPlegada(std::string_view clave) {
  for (const char c : clave)
    if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The position a non-text index stands for, converted as the runtime
// converts a variant to Long.
int64_t NumeroDePosicion(const Variant& indice) {
  switch (indice.VarType()) {
    case VbVarType::vbEmpty:
      // Empty becomes 0, which Posicion then refuses as out of range; both booleans end the same
      // way, as -1 or 0.
      return 0;
    case VbVarType::vbInteger:
      return indice.Integer();
    case VbVarType::vbLong:
      return indice.Long();
    case VbVarType::vbByte:
      return indice.Byte();
    case VbVarType::vbBoolean:
      return indice.Boolean() ? -1 : 0;
    case VbVarType::vbDouble:
      return RedondearPar(indice.Double());
    case VbVarType::vbCurrency:
      return RedondearPar(static_cast<double>(indice.Moneda().valor) / Currency::kEscala);
    case VbVarType::vbDate:
      return RedondearPar(indice.Date().serial);
    case VbVarType::vbNull:
      Raise(vbErrNull);
    default:
      Raise(vbErrTipos);
  }
}

}  // namespace

// Every check and the lookup of the neighbour come before Insertar, so a bad argument leaves the
// collection as it was. An Empty `antes` or `despues` counts as not given. A repeated key is
// reported before a bad position.
void Collection::Add(const Variant& item, const Variant& clave, const Variant& antes,
                     const Variant& despues) {
  if (!antes.IsEmpty() && !despues.IsEmpty()) Raise(vbErrLlamadaNoValida);
  Elemento e{item, std::string(), false};
  std::string plegada;
  if (!clave.IsEmpty()) {
    if (!clave.EsTexto()) Raise(vbErrLlamadaNoValida);
    plegada = UCase(clave.Texto());
    if (indice_.count(plegada) != 0) Raise(vbErrClaveRepetida);
    // The item keeps the key as written; only the map holds the folded form.
    e.clave = clave.Texto();
    e.tieneClave = true;
  }
  size_t posicion = static_cast<size_t>(Count());
  if (!antes.IsEmpty())
    posicion = Posicion(antes);
  else if (!despues.IsEmpty())
    posicion = Posicion(despues) + 1;
  Insertar(posicion, std::move(e), std::move(plegada));
}

const Variant& Collection::Item(const Variant& indice) const {
  return elementos_[inicio_ + Posicion(indice)].valor;
}

Variant& Collection::Item(const Variant& indice) {
  return elementos_[inicio_ + Posicion(indice)].valor;
}

void Collection::Remove(const Variant& indice) { Quitar(Posicion(indice)); }

bool Collection::Contiene(const std::string& clave) const { return BuscarClave(clave) >= 0; }

const Variant* Collection::Buscar(const std::string& clave) const {
  const int64_t p = BuscarClave(clave);
  return p < 0 ? nullptr : &elementos_[inicio_ + static_cast<size_t>(p)].valor;
}

// A text is a key even when it looks like a number: "1" searches for that key, while the number 1
// gives position 0.
size_t Collection::Posicion(const Variant& indice) const {
  if (indice.EsTexto()) {
    const int64_t p = BuscarClave(indice.Texto());
    if (p < 0) Raise(vbErrLlamadaNoValida);
    return static_cast<size_t>(p);
  }
  const int64_t n = NumeroDePosicion(indice);
  if (n < 1 || n > Count()) Raise(vbErrSubindice);
  return static_cast<size_t>(n - 1);
}

int64_t Collection::BuscarClave(const std::string& clave) const {
  const auto it = YaPlegada(clave) ? indice_.find(clave) : indice_.find(UCase(clave));
  if (it == indice_.end()) return -1;
  // The map holds absolute slots, so the dead front is subtracted to give a position.
  return static_cast<int64_t>(it->second - inicio_);
}

void Collection::Insertar(size_t posicion, Elemento e, std::string plegada) {
  const bool conClave = e.tieneClave;
  size_t hueco = inicio_ + posicion;
  // Shifting the front needs a dead slot to move into. With inicio_ 3, ten items and position 2,
  // slots 3 and 4 move to 2 and 3, the new item takes slot 4 and inicio_ becomes 2.
  if (inicio_ > 0 && posicion < static_cast<size_t>(Count()) / 2) {
    auto primero = elementos_.begin() + static_cast<std::ptrdiff_t>(inicio_);
    std::move(primero, primero + static_cast<std::ptrdiff_t>(posicion), primero - 1);
    --inicio_;
    --hueco;
    elementos_[hueco] = std::move(e);
    Reindexar(inicio_, hueco);
  } else {
    elementos_.insert(elementos_.begin() + static_cast<std::ptrdiff_t>(hueco), std::move(e));
    Reindexar(hueco + 1, elementos_.size());
  }
  // The key goes in last, once the final slot is known.
  if (conClave) indice_.emplace(std::move(plegada), hueco);
}

void Collection::Quitar(size_t posicion) {
  const size_t hueco = inicio_ + posicion;
  // The key must leave the map before its slot is overwritten or erased.
  if (elementos_[hueco].tieneClave) indice_.erase(UCase(elementos_[hueco].clave));
  // With inicio_ 0, ten items and position 2, slots 0 and 1 move to 1 and 2, and slot 0 becomes
  // dead.
  if (posicion < static_cast<size_t>(Count()) / 2) {
    auto primero = elementos_.begin() + static_cast<std::ptrdiff_t>(inicio_);
    std::move_backward(primero, elementos_.begin() + static_cast<std::ptrdiff_t>(hueco),
                       elementos_.begin() + static_cast<std::ptrdiff_t>(hueco + 1));
    elementos_[inicio_] = Elemento{};  // releases the moved-from value now
    ++inicio_;
    Reindexar(inicio_, hueco + 1);
    Compactar();
  } else {
    elementos_.erase(elementos_.begin() + static_cast<std::ptrdiff_t>(hueco));
    Reindexar(hueco, elementos_.size());
  }
  // A last remaining item takes the erase branch, since 1 / 2 is 0; any dead slots left are
  // dropped here.
  if (elementos_.size() == inicio_) {
    elementos_.clear();
    inicio_ = 0;
  }
}

// Drops the dead front slots once they are at least as many as the items,
// so their cost is paid once for as many removals.
void Collection::Compactar() {
  if (inicio_ < kHuecoMinimo || inicio_ < static_cast<size_t>(Count())) return;
  elementos_.erase(elementos_.begin(), elementos_.begin() + static_cast<std::ptrdiff_t>(inicio_));
  inicio_ = 0;
  Reindexar(0, elementos_.size());
}

// Covers the half-open range [desde, hasta) and overwrites the entries of keyed items.
void Collection::Reindexar(size_t desde, size_t hasta) {
  for (size_t hueco = desde; hueco < hasta; ++hueco) {
    const Elemento& e = elementos_[hueco];
    if (e.tieneClave) indice_[UCase(e.clave)] = hueco;
  }
}

}  // namespace plataforma
