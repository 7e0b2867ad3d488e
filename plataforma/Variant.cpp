/*
 * Reads a tagged value by the kind it holds and orders two such values. The accessors go through
 * one checked read that raises on a wrong kind and converts nothing. Comparison first settles
 * nulls, objects and texts, so that numbers, dates, booleans and a lone Empty are what reach the
 * numeric path. Equality rests on that same comparison.
 */
#include "plataforma/Variant.h"

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace plataforma {

namespace {

// The check comes first so that a wrong kind raises the runtime's type mismatch instead of
// std::bad_variant_access. The reference returned points into the variant and ends with it, or
// when its kind changes.
template <class T>
const T& Obtener(const auto& valor) {
  if (!std::holds_alternative<T>(valor)) Raise(vbErrTipos);
  return std::get<T>(valor);
}

// Tests only "less than", both ways round, so a NaN double on either side gives 0, as if equal.
int Signo(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Numbers, dates and booleans compared as numbers. Two currencies or two
// integers are compared exactly; anything else through doubles, which hold
// every Long and every Integer exactly.
int CompararNumeros(const Variant& a, const Variant& b) {
  // Compares the scaled integers: 1.5 against 1.25 is 15000 against 12500. Amounts whose scaled
  // value passes 2^53 could lose their last digits as doubles.
  if (a.VarType() == VbVarType::vbCurrency && b.VarType() == VbVarType::vbCurrency)
    return Signo(a.Moneda(), b.Moneda());
  if (!a.IsEmpty() && !b.IsEmpty()) {
    auto entero = [](const Variant& v) {
      auto t = v.VarType();
      return t == VbVarType::vbInteger || t == VbVarType::vbLong || t == VbVarType::vbByte ||
             t == VbVarType::vbBoolean;
    };
    if (entero(a) && entero(b)) return Signo(CLng(a), CLng(b));
  }
  return Signo(CDbl(a), CDbl(b));
}

int CompararTextos(const std::string& a, const std::string& b, VbCompareMethod modo) {
  if (modo == VbCompareMethod::vbTextCompare) return StrComp(a, b, modo);
  // UTF-8 byte order is the order of the code points.
  int c = a.compare(b);
  // std::string::compare promises only a sign, so it is reduced to -1, 0 or 1. In this mode "Z"
  // (0x5A) comes before "a" (0x61).
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

Variant Variant::Null() {
  Variant v;
  v.valor_ = Nulo{};
  return v;
}

Variant Variant::TextoAusente() {
  Variant v;
  v.valor_ = Ausente{};
  return v;
}

// The absent text answers vbString like any other text; only EsTextoAusente tells them apart.
VbVarType Variant::VarType() const {
  struct Tipo {
    VbVarType operator()(std::monostate) const { return VbVarType::vbEmpty; }
    VbVarType operator()(Nulo) const { return VbVarType::vbNull; }
    VbVarType operator()(Ausente) const { return VbVarType::vbString; }
    VbVarType operator()(const std::string&) const { return VbVarType::vbString; }
    VbVarType operator()(int16_t) const { return VbVarType::vbInteger; }
    VbVarType operator()(int32_t) const { return VbVarType::vbLong; }
    VbVarType operator()(uint8_t) const { return VbVarType::vbByte; }
    VbVarType operator()(Currency) const { return VbVarType::vbCurrency; }
    VbVarType operator()(double) const { return VbVarType::vbDouble; }
    VbVarType operator()(Fecha) const { return VbVarType::vbDate; }
    VbVarType operator()(bool) const { return VbVarType::vbBoolean; }
    VbVarType operator()(const std::shared_ptr<Objeto>&) const { return VbVarType::vbObject; }
  };
  return std::visit(Tipo{}, valor_);
}

bool Variant::EsNumero() const {
  switch (VarType()) {
    case VbVarType::vbByte:
    case VbVarType::vbInteger:
    case VbVarType::vbLong:
    case VbVarType::vbCurrency:
    case VbVarType::vbDouble:
      return true;
    default:
      return false;
  }
}

const std::string& Variant::Texto() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kVacio;
  if (EsTextoAusente()) return kVacio;
  return Obtener<std::string>(valor_);
}

int16_t Variant::Integer() const { return Obtener<int16_t>(valor_); }
int32_t Variant::Long() const { return Obtener<int32_t>(valor_); }
uint8_t Variant::Byte() const { return Obtener<uint8_t>(valor_); }
Currency Variant::Moneda() const { return Obtener<Currency>(valor_); }
double Variant::Double() const { return Obtener<double>(valor_); }
Fecha Variant::Date() const { return Obtener<Fecha>(valor_); }
bool Variant::Boolean() const { return Obtener<bool>(valor_); }
const std::shared_ptr<Objeto>& Variant::Object() const {
  return Obtener<std::shared_ptr<Objeto>>(valor_);
}

std::optional<int> Comparar(const Variant& a, const Variant& b, VbCompareMethod modo) {
  // Nulls are settled before objects, so Null beside an object gives no answer instead of raising.
  if (a.IsNull() || b.IsNull()) return std::nullopt;
  if (a.IsObject() || b.IsObject()) Raise(vbErrTipos);
  if (a.IsEmpty() && b.IsEmpty()) return 0;
  // Empty takes the kind of the other side: "" beside a text, 0 beside a number.
  if (a.EsTexto() && (b.EsTexto() || b.IsEmpty()))
    return CompararTextos(a.Texto(), b.IsEmpty() ? std::string() : b.Texto(), modo);
  if (b.EsTexto() && a.IsEmpty()) return CompararTextos(std::string(), b.Texto(), modo);
  // Here the other side is neither text nor Empty, so the contents no longer matter: the text "10"
  // against the number 20 gives 1.
  if (a.EsTexto()) return 1;
  if (b.EsTexto()) return -1;
  return CompararNumeros(a, b);
}

// Texts compare in binary mode, so "a" and "A" differ. Two nulls are unequal, and an object on
// either side raises, even against itself.
bool operator==(const Variant& a, const Variant& b) {
  auto c = Comparar(a, b);
  return c && *c == 0;
}

}  // namespace plataforma
