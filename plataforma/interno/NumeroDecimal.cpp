#include "plataforma/interno/NumeroDecimal.h"

#include <charconv>
#include <limits>

#include "plataforma/ErrorVB.h"

namespace plataforma::interno {

namespace {

// Exponents are kept far below the range of int64 so that no sum of them can
// overflow; anything this large is already beyond a double either way.
constexpr int64_t kExponenteMaximo = 1000000;

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

void Normalizar(NumeroDecimal& n) {
  size_t inicio = n.digitos.find_first_not_of('0');
  if (inicio == std::string::npos) {
    n = NumeroDecimal{};
    return;
  }
  n.digitos.erase(0, inicio);
  size_t fin = n.digitos.find_last_not_of('0');
  n.exponente += static_cast<int64_t>(n.digitos.size() - fin - 1);
  n.digitos.erase(fin + 1);
}

int ValorHex(char c) {
  if (EsDigito(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The runtime reads "&H" and "&O" numbers as 16-bit integers while they fit
// in four hex digits and as 32-bit integers up to eight ("&HFFFF" is -1,
// "&H10000" is 65536).
std::optional<int64_t> EnteroConSigno(uint64_t v) {
  if (v <= 0xFFFF) return v > 0x7FFF ? static_cast<int64_t>(v) - 0x10000 : static_cast<int64_t>(v);
  if (v <= 0xFFFFFFFF)
    return v > 0x7FFFFFFF ? static_cast<int64_t>(v) - 0x100000000LL : static_cast<int64_t>(v);
  return std::nullopt;
}

// Reads "&H..." or "&O..." at `pos` (which points to "&"); advances `pos`.
// Returns nothing when there is no such prefix; sets `desborde` when the
// digits go beyond 32 bits.
std::optional<int64_t> LeerHexOctal(std::string_view t, size_t& pos, bool& desborde) {
  if (pos + 1 >= t.size() || t[pos] != '&') return std::nullopt;
  char p = t[pos + 1];
  int base = 0;
  size_t i = pos + 2;
  if (p == 'h' || p == 'H') {
    base = 16;
  } else if (p == 'o' || p == 'O') {
    base = 8;
  } else {
    return std::nullopt;
  }
  uint64_t v = 0;
  size_t leidos = 0;
  for (; i < t.size(); ++i) {
    int d = ValorHex(t[i]);
    if (d < 0 || d >= base) break;
    if (v <= 0xFFFFFFFFu) v = v * base + d;
    ++leidos;
  }
  if (leidos == 0) return std::nullopt;
  pos = i;
  auto r = EnteroConSigno(v);
  desborde = !r;
  return r.value_or(0);
}

bool Empieza(std::string_view t, size_t pos, std::string_view s) {
  return !s.empty() && t.substr(pos, s.size()) == s;
}

// Reads an exponent ("E", optional sign, digits) at `pos`; advances `pos` only
// when one is there.
void LeerExponente(std::string_view t, size_t& pos, NumeroDecimal& n) {
  if (pos >= t.size()) return;
  char c = t[pos];
  if (c != 'e' && c != 'E' && c != 'd' && c != 'D') return;
  size_t i = pos + 1;
  bool negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
  if (i >= t.size() || !EsDigito(t[i])) return;
  int64_t e = 0;
  for (; i < t.size() && EsDigito(t[i]); ++i)
    if (e < kExponenteMaximo) e = e * 10 + (t[i] - '0');
  n.exponente += negativo ? -e : e;
  pos = i;
}

}  // namespace

NumeroDecimal DesdeEntero(int64_t v) {
  NumeroDecimal n;
  n.negativo = v < 0;
  uint64_t u = n.negativo ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  n.digitos = std::to_string(u);
  Normalizar(n);
  return n;
}

std::optional<NumeroDecimal> LeerNumeroRegional(std::string_view t, std::string_view decimal,
                                                std::string_view miles) {
  while (!t.empty() && EsBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && EsBlanco(t.back())) t.remove_suffix(1);
  size_t pos = 0;
  bool negativo = false;
  if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) negativo = t[pos++] == '-';

  bool desborde = false;
  if (auto hex = LeerHexOctal(t, pos, desborde)) {
    if (desborde || pos != t.size()) return std::nullopt;
    NumeroDecimal n = DesdeEntero(*hex);
    if (negativo && !n.digitos.empty()) n.negativo = !n.negativo;
    return n;
  }

  NumeroDecimal n;
  n.negativo = negativo;
  bool hayDigito = false;
  bool hayDecimal = false;
  // The thousands separator is only taken where it cannot be the decimal one.
  bool milesUtil = !miles.empty() && miles != decimal;
  while (pos < t.size()) {
    char c = t[pos];
    if (EsDigito(c)) {
      n.digitos.push_back(c);
      if (hayDecimal) --n.exponente;
      hayDigito = true;
      ++pos;
    } else if (!hayDecimal && Empieza(t, pos, decimal)) {
      hayDecimal = true;
      pos += decimal.size();
    } else if (!hayDecimal && hayDigito && milesUtil && Empieza(t, pos, miles)) {
      pos += miles.size();
    } else {
      break;
    }
  }
  if (!hayDigito) return std::nullopt;
  size_t antes = pos;
  LeerExponente(t, pos, n);
  if (pos == antes && pos < t.size()) return std::nullopt;
  if (pos != t.size()) return std::nullopt;
  Normalizar(n);
  return n;
}

NumeroDecimal LeerNumeroVal(std::string_view texto) {
  std::string t;
  for (char c : texto)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t.push_back(c);
  size_t pos = 0;
  bool desborde = false;
  if (auto hex = LeerHexOctal(t, pos, desborde)) {
    if (desborde) Raise(vbErrDesbordamiento);
    return DesdeEntero(*hex);
  }
  NumeroDecimal n;
  if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) n.negativo = t[pos++] == '-';
  bool hayDecimal = false;
  bool hayDigito = false;
  for (; pos < t.size(); ++pos) {
    char c = t[pos];
    if (EsDigito(c)) {
      n.digitos.push_back(c);
      if (hayDecimal) --n.exponente;
      hayDigito = true;
    } else if (c == '.' && !hayDecimal) {
      hayDecimal = true;
    } else {
      break;
    }
  }
  if (hayDigito) LeerExponente(t, pos, n);
  Normalizar(n);
  return n;
}

std::optional<int64_t> EnteroEscalado(const NumeroDecimal& n, int escala) {
  if (n.digitos.empty()) return 0;
  const int64_t k = static_cast<int64_t>(n.digitos.size());
  const int64_t p = n.exponente + escala;
  const int64_t enteros = k + p;  // digits before the point once scaled
  if (enteros > 19) return std::nullopt;
  uint64_t v = 0;
  for (int64_t i = 0; i < enteros && i < k; ++i) v = v * 10 + (n.digitos[i] - '0');
  for (int64_t i = k; i < enteros; ++i) v *= 10;
  if (enteros < k) {
    // Digits below the unit: round half to even. Normalized digits end in a
    // non-zero digit, so any digit after the first dropped one is non-zero.
    int primero = enteros >= 0 ? n.digitos[enteros] - '0' : 0;
    bool resto = enteros >= 0 ? enteros + 1 < k : true;
    if (primero > 5 || (primero == 5 && (resto || (v & 1)))) ++v;
  }
  const uint64_t limite = n.negativo ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (v > limite) return std::nullopt;
  if (!n.negativo) return static_cast<int64_t>(v);
  if (v == uint64_t{1} << 63) return std::numeric_limits<int64_t>::min();
  return -static_cast<int64_t>(v);
}

std::optional<double> ADouble(const NumeroDecimal& n) {
  if (n.digitos.empty()) return 0.0;
  std::string s = n.digitos + "e" + std::to_string(n.exponente);
  double d = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), d);
  if (r.ec == std::errc::result_out_of_range) {
    if (static_cast<int64_t>(n.digitos.size()) + n.exponente <= 0) return 0.0;
    return std::nullopt;
  }
  if (r.ec != std::errc()) return std::nullopt;
  return n.negativo ? -d : d;
}

}  // namespace plataforma::interno
