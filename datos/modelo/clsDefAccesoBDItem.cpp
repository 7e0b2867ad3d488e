#include "datos/modelo/clsDefAccesoBDItem.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

// Key "0" is a key field of no numbered key: it counts for booEsClave(0)
// but not for any key number.
bool clsDefAccesoBDItem::booEsClave(int16_t p_intClave) const {
  if (p_intClave == 0) return claves_.any();
  if (p_intClave < 1 || p_intClave > 9) return false;
  return claves_.test(static_cast<size_t>(p_intClave));
}

std::string clsDefAccesoBDItem::strSQLField() const { return interno::NombreSQL(strField_); }

bool clsDefAccesoBDItem::booTieneValorFijo() const {
  return !QZBase::FuncionesBasicas::booStrVacio(strValorFijo_);
}

void clsDefAccesoBDItem::AgregarClaves(const std::string& claves) {
  for (char c : claves) {
    if (c < '0' || c > '9') continue;
    const auto digito = static_cast<size_t>(c - '0');
    if (claves_.test(digito)) plataforma::Raise(plataforma::vbErrClaveRepetida);
    claves_.set(digito);
  }
}

}  // namespace QZDatos
