/*
 * Converts variants to concrete types, raising the runtime's error when a value does not fit.
 * CInt, CLng and CByte share EnteroDe, which rounds to 64 bits, and then narrow the result with
 * EnteroEnRango. CDbl is the common path for the kinds that the other conversions do not treat on
 * their own. Text is read with the regional settings in force at the time of the call, whereas Val
 * reads and Str writes numbers with a fixed point.
 */
#include "plataforma/Conversiones.h"

#include <cmath>
#include <limits>

#include "plataforma/Configuracion.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/interno/Calendario.h"
#include "plataforma/interno/EscrituraNumeros.h"
#include "plataforma/interno/NumeroDecimal.h"

namespace plataforma {

using interno::NumeroDecimal;

namespace {

// 2^63, the first double beyond the range of int64 (exact in a double).
constexpr double kDosA63 = 9223372036854775808.0;

// Rejects the kinds that no conversion takes: null (94) and objects (13).
void ExigirValor(const Variant& v) {
  if (v.IsNull()) Raise(vbErrNull);
  if (v.IsObject()) Raise(vbErrTipos);
}

NumeroDecimal NumeroDeTexto(const std::string& texto) {
  const auto& r = Regional();
  auto n = interno::LeerNumeroRegional(texto, r.separadorDecimal, r.separadorMiles);
  if (!n) Raise(vbErrTipos);
  return *n;
}

// Currency to a whole number, half to even.
int64_t EnteroDeMoneda(Currency c) {
  // Division truncates toward zero, so the remainder carries the sign of the amount and each sign
  // needs its own test. At a scale of 10000, 25000 (2.5) gives q 2 and remainder 5000; 2 is even
  // and stays. 35000 (3.5) goes to 4, and -35000 to -4.
  int64_t q = c.valor / Currency::kEscala;
  int64_t resto = c.valor % Currency::kEscala;
  int64_t mitad = Currency::kEscala / 2;
  if (resto > mitad || (resto == mitad && (q & 1))) ++q;
  if (resto < -mitad || (resto == -mitad && (q & 1))) --q;
  return q;
}

// Any value brought to a whole number that the caller then checks against
// its range; 6 when it is beyond 64 bits.
int64_t EnteroDe(const Variant& v, bool verdaderoComoByte) {
  ExigirValor(v);
  switch (v.VarType()) {
    case VbVarType::vbEmpty:
      return 0;
    // The runtime's True is all bits set: -1, or 255 as a byte.
    case VbVarType::vbBoolean:
      return v.Boolean() ? (verdaderoComoByte ? 255 : -1) : 0;
    case VbVarType::vbByte:
      return v.Byte();
    case VbVarType::vbInteger:
      return v.Integer();
    case VbVarType::vbLong:
      return v.Long();
    case VbVarType::vbCurrency:
      return EnteroDeMoneda(v.Moneda());
    case VbVarType::vbString: {
      // The text goes from decimal digits to an integer without a double between them, so large
      // values keep their last digits.
      auto n = interno::EnteroEscalado(NumeroDeTexto(v.Texto()), 0);
      if (!n) Raise(vbErrDesbordamiento);
      return *n;
    }
    default: {
      double r = RedondearPar(CDbl(v));
      // The upper bound is strict because 2^63 itself does not fit in an int64. The negated test
      // also stops NaN and infinities, which RedondearPar returns unchanged, before the cast.
      if (!(r >= -kDosA63 && r < kDosA63)) Raise(vbErrDesbordamiento);
      return static_cast<int64_t>(r);
    }
  }
}

// The check sees a value already rounded: CInt of 32767.5 arrives as 32768 and raises 6, while
// -32768.5 arrives as -32768 and passes.
template <class T>
T EnteroEnRango(int64_t n) {
  if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
    Raise(vbErrDesbordamiento);
  return static_cast<T>(n);
}

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string SinBlancos(const std::string& s) {
  size_t i = s.find_first_not_of(" \t");
  // A blank text leaves here, before the length is computed from positions that do not exist.
  if (i == std::string::npos) return "";
  return s.substr(i, s.find_last_not_of(" \t") - i + 1);
}

// The words of a boolean, compared without regard to case (ASCII letters:
// the words of the locales in use have no others).
std::optional<bool> BooleanoDeTexto(const std::string& texto) {
  const auto& r = Regional();
  std::string t = Minusculas(SinBlancos(texto));
  // The English words are accepted under every regional setting. No match is not an error here:
  // CBool goes on to read the text as a number.
  if (t == "true" || t == Minusculas(r.textoVerdadero)) return true;
  if (t == "false" || t == Minusculas(r.textoFalso)) return false;
  return std::nullopt;
}

// Zero is not negative, so it gets the space too: " 0".
std::string ConEspacio(std::string numero) {
  return numero.starts_with('-') ? numero : " " + numero;
}

}  // namespace

double RedondearPar(double x) {
  // Infinities and NaN are handed back for the caller's range check to refuse.
  if (!std::isfinite(x)) return x;
  double abajo = std::floor(x);
  double diferencia = x - abajo;
  if (diferencia > 0.5) return abajo + 1;
  if (diferencia < 0.5) return abajo;
  // On an exact half the even neighbour wins. 2.5 has floor 2, which is even, and gives 2; -2.5
  // has floor -3, which is odd, and gives -2.
  return std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
}

Currency CurrencyDesdeDouble(double x) {
  // Scaling comes before rounding so that the fourth decimal is the one rounded: 1.23456 becomes
  // 12345.6, then 12346, that is 1.2346.
  double escalado = RedondearPar(x * Currency::kEscala);
  if (!(escalado >= -kDosA63 && escalado < kDosA63)) Raise(vbErrDesbordamiento);
  return Currency{static_cast<int64_t>(escalado)};
}

// A double holds 53 significant bits, so very large amounts can lose their last decimals.
double DoubleDesdeCurrency(Currency c) { return static_cast<double>(c.valor) / Currency::kEscala; }

std::string TextoSinNulo(const Variant& v) {
  // An object still raises 13, through CStr.
  return v.IsNull() || v.IsEmpty() ? std::string() : CStr(v);
}

std::string CStr(const Variant& v) {
  ExigirValor(v);
  const auto& r = Regional();
  switch (v.VarType()) {
    case VbVarType::vbEmpty:
      return "";
    case VbVarType::vbString:
      return v.Texto();
    // As the runtime on a Spanish system: the locale's words, "Verdadero" and
    // "Falso". The system stores booleans as "1" and "0", never as these.
    case VbVarType::vbBoolean:
      return v.Boolean() ? r.textoVerdadero : r.textoFalso;
    case VbVarType::vbByte:
      return std::to_string(v.Byte());
    case VbVarType::vbInteger:
      return std::to_string(v.Integer());
    case VbVarType::vbLong:
      return std::to_string(v.Long());
    case VbVarType::vbCurrency:
      return interno::EscribirCurrency(v.Moneda(), r.separadorDecimal);
    case VbVarType::vbDouble:
      return interno::EscribirDouble(v.Double(), r.separadorDecimal);
    case VbVarType::vbDate:
      return TextoFecha(v.Date());
    default:
      Raise(vbErrTipos);
  }
}

int16_t CInt(const Variant& v) { return EnteroEnRango<int16_t>(EnteroDe(v, false)); }
int32_t CLng(const Variant& v) { return EnteroEnRango<int32_t>(EnteroDe(v, false)); }
// True must come as 255 here, because -1 would fail the range check of a byte.
uint8_t CByte(const Variant& v) { return EnteroEnRango<uint8_t>(EnteroDe(v, true)); }

Currency CCur(const Variant& v) {
  ExigirValor(v);
  switch (v.VarType()) {
    case VbVarType::vbCurrency:
      return v.Moneda();
    case VbVarType::vbDouble:
    case VbVarType::vbDate:
      return CurrencyDesdeDouble(CDbl(v));
    case VbVarType::vbString: {
      // Read digit by digit: a decimal text never passes through a double.
      auto n = interno::EnteroEscalado(NumeroDeTexto(v.Texto()), 4);
      // No result means that the amount, once scaled by four decimals, does not fit in 64 bits.
      if (!n) Raise(vbErrDesbordamiento);
      return Currency{*n};
    }
    default:
      // Empty, booleans and whole numbers of at most 32 bits reach this product, so it cannot
      // overflow. True gives -1.
      return Currency{EnteroDe(v, false) * Currency::kEscala};
  }
}

double CDbl(const Variant& v) {
  ExigirValor(v);
  switch (v.VarType()) {
    case VbVarType::vbEmpty:
      return 0;
    case VbVarType::vbBoolean:
      return v.Boolean() ? -1 : 0;
    case VbVarType::vbByte:
      return v.Byte();
    case VbVarType::vbInteger:
      return v.Integer();
    case VbVarType::vbLong:
      return v.Long();
    case VbVarType::vbCurrency:
      return DoubleDesdeCurrency(v.Moneda());
    case VbVarType::vbDouble:
      return v.Double();
    case VbVarType::vbDate:
      return v.Date().serial;
    case VbVarType::vbString: {
      auto d = interno::ADouble(NumeroDeTexto(v.Texto()));
      if (!d) Raise(vbErrDesbordamiento);
      return *d;
    }
    default:
      Raise(vbErrTipos);
  }
}

// A date comes back as it is and a text goes through the date reader; anything else is taken as a
// serial number.
Fecha CDate(const Variant& v) {
  ExigirValor(v);
  if (v.VarType() == VbVarType::vbDate) return v.Date();
  if (v.EsTexto()) {
    Fecha f;
    if (!LeerFecha(v.Texto(), f)) Raise(vbErrTipos);
    return f;
  }
  double d = CDbl(v);
  // The fraction of a serial is its time of day, so the open limits lie one day beyond the extreme
  // serials and admit times within those days. NaN fails the test as well.
  if (!(d > interno::kSerialMinimo - 1.0 && d < interno::kSerialMaximo + 1.0))
    Raise(vbErrDesbordamiento);
  return Fecha{d};
}

bool CBool(const Variant& v) {
  ExigirValor(v);
  switch (v.VarType()) {
    case VbVarType::vbBoolean:
      return v.Boolean();
    case VbVarType::vbCurrency:
      // The scaled integer is compared, so even 0.0001 counts as true.
      return v.Moneda().valor != 0;
    case VbVarType::vbString: {
      // Words are tried before numbers; a text that is neither raises 13 in NumeroDeTexto.
      if (auto b = BooleanoDeTexto(v.Texto())) return *b;
      // An empty digit list stands for zero. No double is built, so the size of the number does
      // not matter.
      return !NumeroDeTexto(v.Texto()).digitos.empty();
    }
    default:
      return CDbl(v) != 0;
  }
}

double Val(const std::string& texto) {
  auto d = interno::ADouble(interno::LeerNumeroVal(texto));
  if (!d) Raise(vbErrDesbordamiento);
  return *d;
}

std::string Str(const Variant& numero) {
  ExigirValor(numero);
  switch (numero.VarType()) {
    case VbVarType::vbBoolean:
      // These words are fixed, unlike those of CStr, and take no leading space.
      return numero.Boolean() ? "True" : "False";
    case VbVarType::vbDate:
      return TextoFecha(numero.Date());
    case VbVarType::vbCurrency:
      return ConEspacio(interno::EscribirCurrency(numero.Moneda(), "."));
    case VbVarType::vbByte:
    case VbVarType::vbInteger:
    case VbVarType::vbLong:
      // The three whole types all fit in a Long, so CLng cannot raise here.
      return ConEspacio(std::to_string(CLng(numero)));
    default:
      // Doubles, Empty and texts end here. A text is still read with the regional separators: with
      // a decimal comma, "1,5" gives " 1.5".
      return ConEspacio(interno::EscribirDouble(CDbl(numero), "."));
  }
}

// Answers false for a null or an object instead of raising as the conversions do.
bool IsNumeric(const Variant& v) {
  switch (v.VarType()) {
    case VbVarType::vbNull:
    case VbVarType::vbObject:
    case VbVarType::vbDate:
      return false;
    case VbVarType::vbString: {
      const auto& r = Regional();
      auto n = interno::LeerNumeroRegional(v.Texto(), r.separadorDecimal, r.separadorMiles);
      // A text that reads as a number but exceeds a double is not numeric, in line with CDbl
      // raising 6 for it.
      return n && interno::ADouble(*n).has_value();
    }
    default:
      return true;
  }
}

// A plain number is not a date here, although CDate would convert it.
bool IsDate(const Variant& v) {
  if (v.VarType() == VbVarType::vbDate) return true;
  if (!v.EsTexto()) return false;
  Fecha f;
  return LeerFecha(v.Texto(), f);
}

}  // namespace plataforma
