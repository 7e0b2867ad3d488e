#include "plataforma/Variant.h"

#include "plataforma/ErrorVB.h"

namespace plataforma {

Variant Variant::Null() { Variant v; v.valor_ = Nulo{}; return v; }
Variant Variant::TextoAusente() { Variant v; v.valor_ = Ausente{}; return v; }
VbVarType Variant::VarType() const { return VbVarType::vbEmpty; }
bool Variant::EsNumero() const { return false; }
const std::string& Variant::Texto() const { Raise(vbErrTipos); }
int16_t Variant::Integer() const { Raise(vbErrTipos); }
int32_t Variant::Long() const { Raise(vbErrTipos); }
uint8_t Variant::Byte() const { Raise(vbErrTipos); }
Currency Variant::Moneda() const { Raise(vbErrTipos); }
double Variant::Double() const { Raise(vbErrTipos); }
Fecha Variant::Date() const { Raise(vbErrTipos); }
bool Variant::Boolean() const { Raise(vbErrTipos); }
const std::shared_ptr<Objeto>& Variant::Object() const { Raise(vbErrTipos); }
std::optional<int> Comparar(const Variant&, const Variant&, VbCompareMethod) { return 0; }
bool operator==(const Variant&, const Variant&) { return false; }

}  // namespace plataforma
