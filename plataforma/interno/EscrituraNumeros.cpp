/*
 * Turns doubles and currency amounts into text, with the decimal separator chosen by the caller. A
 * double is first reduced to a digit string and a decimal exponent, and the exponent then picks
 * plain or exponential notation. Currency stays in integer arithmetic throughout, so no binary
 * rounding reaches its text.
 */
#include "plataforma/interno/EscrituraNumeros.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plataforma::interno {

namespace {

constexpr int kDigitosSignificativos = 15;

// The 15 significant digits of |x| (trailing zeros dropped) and the decimal
// exponent of the first one.
void Digitos(double x, std::string& digitos, int& exponente) {
  char buf[64];
  // Precision 14 puts one digit before the point and 14 after it: 1234.5 gives
  // "1.23450000000000e+03", hence digits "12345" and exponent 3.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                         kDigitosSignificativos - 1);
  std::string_view s(buf, r.ptr - buf);
  size_t e = s.find('e');
  digitos.clear();
  for (char c : s.substr(0, e))
    if (c != '.') digitos.push_back(c);
  // The exponent is read after rounding, so a carry into a new digit is already counted; atoi
  // accepts its plus sign, which std::from_chars would refuse.
  exponente = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
}

std::string FormaExponencial(const std::string& digitos, int exponente, std::string_view decimal) {
  std::string s(1, digitos[0]);
  if (digitos.size() > 1) {
    s += decimal;
    s += digitos.substr(1);
  }
  s += exponente < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exponente));
  if (e.size() < 2) e.insert(0, "0");
  return s + e;
}

std::string FormaFija(const std::string& digitos, int exponente, std::string_view decimal) {
  const int k = static_cast<int>(digitos.size());
  // Digits "12" with exponent -3 give "0", the separator, two zeros and "12", that is 0.0012.
  if (exponente < 0) return "0" + std::string(decimal) + std::string(-exponente - 1, '0') + digitos;
  // Puts back the trailing zeros that Digitos dropped: "12" with exponent 3 becomes "1200".
  if (exponente + 1 >= k) return digitos + std::string(exponente + 1 - k, '0');
  return digitos.substr(0, exponente + 1) + std::string(decimal) + digitos.substr(exponente + 1);
}

}  // namespace

std::string EscribirDouble(double x, std::string_view decimal) {
  // A double never holds these in the runtime; write what its C library wrote.
  if (std::isnan(x)) return "-1" + std::string(decimal) + "#IND";
  if (std::isinf(x)) return (x < 0 ? "-1" : "1") + std::string(decimal) + "#INF";
  // Negative zero also compares equal here, so it is written without a sign.
  if (x == 0) return "0";
  std::string digitos;
  int exponente = 0;
  Digitos(x, digitos, exponente);
  std::string s = x < 0 ? "-" : "";
  if (exponente < -4 || exponente >= kDigitosSignificativos)
    return s + FormaExponencial(digitos, exponente, decimal);
  return s + FormaFija(digitos, exponente, decimal);
}

std::string EscribirCurrency(Currency c, std::string_view decimal) {
  bool negativo = c.valor < 0;
  // Negating as unsigned keeps the lowest 64-bit value defined, since its magnitude does not fit
  // in the signed type.
  uint64_t u = negativo ? 0 - static_cast<uint64_t>(c.valor) : static_cast<uint64_t>(c.valor);
  uint64_t escala = static_cast<uint64_t>(Currency::kEscala);
  std::string s = (negativo ? "-" : "") + std::to_string(u / escala);
  uint64_t fraccion = u % escala;
  if (fraccion == 0) return s;
  std::string f = std::to_string(fraccion);
  // Restores the leading zeros that to_string loses: a remainder of 500 becomes "0500", then "05"
  // once trimmed.
  f.insert(0, 4 - f.size(), '0');
  while (f.back() == '0') f.pop_back();
  return s + std::string(decimal) + f;
}

}  // namespace plataforma::interno
