/*
 * Reads typed values out of one bound row by name. The typed getters ask Buscar for a pointer into
 * the row, let ConValor turn down a null pointer, Empty or Null, and only then convert, so a
 * missing name and a name without content end in the same default. The conversions run outside any
 * trap, which is how their errors reach the caller. Bind a row with colPropiedades first: until
 * then the getters give their defaults, while Propiedad raises.
 */
#include "base/clsColPropiedades.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZBase {

namespace pf = plataforma;

namespace {

// A property that is there and holds neither Empty nor Null; the typed
// readers convert it in place, without a copy.
bool ConValor(const pf::Variant* valor) {
  return valor != nullptr && !valor->IsEmpty() && !valor->IsNull();
}

}  // namespace

void clsColPropiedades::colPropiedades(std::shared_ptr<pf::Collection> p_col) {
  col_ = std::move(p_col);
}

pf::Variant clsColPropiedades::Propiedad(const pf::Variant& p_varClave) const {
  if (!col_) pf::Raise(pf::vbErrObjeto, "clsColPropiedades");
  return col_->Item(p_varClave);
}

// Finds the value without raising: rows are read many times while the
// metadata loads, and a missing name is an expected answer there.
const pf::Variant* clsColPropiedades::Buscar(const pf::Variant& p_varClave) const {
  if (!col_) return nullptr;
  // A text key uses the lookup that answers null for a missing name. Other keys go through Item,
  // and the trap turns its failure into the same null pointer.
  if (p_varClave.EsTexto()) return col_->Buscar(p_varClave.Texto());
  return pf::Atrapar("clsColPropiedades", "Buscar", static_cast<const pf::Variant*>(nullptr),
                     [&] { return &col_->Item(p_varClave); });
}

// The value is copied even when it is Empty or Null. For a missing name p_varValor keeps what it
// held before.
bool clsColPropiedades::booExiste(const pf::Variant& p_varClave, pf::Variant* p_varValor) const {
  const pf::Variant* valor = Buscar(p_varClave);
  if (valor == nullptr) return false;
  if (p_varValor != nullptr) *p_varValor = *valor;
  return true;
}

bool clsColPropiedades::booTieneValor(const pf::Variant& p_varClave,
                                      pf::Variant* p_varValor) const {
  const pf::Variant* valor = Buscar(p_varClave);
  if (!ConValor(valor)) return false;
  if (p_varValor != nullptr) *p_varValor = *valor;
  return true;
}

std::string clsColPropiedades::strPropiedad(const pf::Variant& p_varClave) const {
  const pf::Variant* valor = Buscar(p_varClave);
  return ConValor(valor) ? pf::CStr(*valor) : std::string();
}

int32_t clsColPropiedades::lngPropiedad(const pf::Variant& p_varClave) const {
  const pf::Variant* valor = Buscar(p_varClave);
  return ConValor(valor) ? pf::CLng(*valor) : 0;
}

int16_t clsColPropiedades::intPropiedad(const pf::Variant& p_varClave) const {
  const pf::Variant* valor = Buscar(p_varClave);
  return ConValor(valor) ? pf::CInt(*valor) : int16_t{0};
}

pf::Currency clsColPropiedades::curPropiedad(const pf::Variant& p_varClave) const {
  const pf::Variant* valor = Buscar(p_varClave);
  return ConValor(valor) ? pf::CCur(*valor) : pf::Currency{};
}

double clsColPropiedades::dblPropiedad(const pf::Variant& p_varClave) const {
  const pf::Variant* valor = Buscar(p_varClave);
  return ConValor(valor) ? pf::CDbl(*valor) : 0.0;
}

}  // namespace QZBase
