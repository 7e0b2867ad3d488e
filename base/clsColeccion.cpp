/*
 * Keeps items in a plataforma collection and their keys in a parallel vector, so that the item at
 * position n has its key at index n - 1. Add and Remove change both in step. Posicion turns a key
 * or a number into a 1-based position, and Item and Remove then work by position alone. The
 * collection is made on the first Add, and reads before that answer as for an empty one.
 */
#include "base/clsColeccion.h"

#include "base/FuncionesBasicas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZBase {

namespace pf = plataforma;

namespace {
constexpr const char* kClase = "clsColeccion";
// Gives begin and end iterators of one same container while there is no collection, so a loop over
// the items runs zero times.
const std::vector<pf::Collection::Elemento> kVacia;
}  // namespace

clsColeccion::~clsColeccion() { Clear(); }

void clsColeccion::Add(const pf::Variant& p_varItem, const std::string& p_strClave) {
  pf::Ejecutar(kClase, "Add", [&] {
    if (!colElementos_) colElementos_ = std::make_shared<pf::Collection>();
    if (FuncionesBasicas::booStrVacio(p_strClave)) {
      colElementos_->Add(p_varItem);
      // The empty entry keeps later keys lined up with their items.
      colClaves_.emplace_back();
      return;
    }
    if (colElementos_->Contiene(p_strClave)) return;
    colElementos_->Add(p_varItem, pf::Variant(p_strClave));
    // Stored after the item, so a failure while adding it leaves no key without an item.
    colClaves_.push_back(p_strClave);
  });
}

std::vector<pf::Collection::Elemento>::const_iterator clsColeccion::begin() const {
  return colElementos_ ? colElementos_->begin() : kVacia.begin();
}

std::vector<pf::Collection::Elemento>::const_iterator clsColeccion::end() const {
  return colElementos_ ? colElementos_->end() : kVacia.end();
}

// The 1-based position of a key or a position; 0 when there is none.
int32_t clsColeccion::Posicion(const pf::Variant& p_varClave) const {
  if (!colElementos_) return 0;
  if (p_varClave.EsTexto()) return lngIndice(p_varClave.Texto());
  // A value that is not a number can raise here; Item and Remove call this inside their traps.
  const int32_t n = pf::CLng(p_varClave);
  return (n >= 1 && n <= colElementos_->Count()) ? n : 0;
}

void clsColeccion::Remove(const pf::Variant& p_varClave) {
  pf::Ejecutar(kClase, "Remove", [&] {
    const int32_t pos = Posicion(p_varClave);
    if (pos == 0) return;
    // Removal by position also reaches items without a key. Position 3 is index 2 in the key
    // vector.
    colElementos_->Remove(pf::Variant(pos));
    colClaves_.erase(colClaves_.begin() + (pos - 1));
  });
}

pf::Variant clsColeccion::Item(const pf::Variant& p_varClave) const {
  return pf::Atrapar(kClase, "Item", pf::Variant(), [&] {
    const int32_t pos = Posicion(p_varClave);
    if (pos == 0) return pf::Variant();
    return colElementos_->Item(pf::Variant(pos));
  });
}

std::string clsColeccion::strClave(int32_t p_lngIndice) const {
  if (p_lngIndice < 1 || p_lngIndice > static_cast<int32_t>(colClaves_.size())) return "";
  return colClaves_[p_lngIndice - 1];
}

int32_t clsColeccion::lngIndice(const std::string& p_strClave) const {
  if (FuncionesBasicas::booStrVacio(p_strClave)) return 0;
  for (size_t i = 0; i < colClaves_.size(); ++i) {
    if (!colClaves_[i].empty() && pf::IgualesSinCaso(colClaves_[i], p_strClave)) {
      return static_cast<int32_t>(i + 1);
    }
  }
  return 0;
}

int32_t clsColeccion::lngCount() const { return colElementos_ ? colElementos_->Count() : 0; }

void clsColeccion::Clear() {
  FuncionesBasicas::lngBorrarColeccion(colElementos_);
  colClaves_.clear();
}

}  // namespace QZBase
