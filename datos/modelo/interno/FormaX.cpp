/*
 * Turns currency amounts, doubles and dates into stored texts and reads amounts and dates back.
 * The date functions share one day count: SerialDeFecha goes from calendar to serial and
 * FechaDeSerial goes back, both through years that begin on 1 March, and TextoFecha and
 * FechaDePartes build on that pair. Currency stays in integers throughout, while doubles are
 * rebuilt from the digits snprintf gives.
 */
#include "datos/modelo/interno/FormaX.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "plataforma/ErrorVB.h"

namespace QZDatos::interno {

namespace {

// Days from 1 January 1970 of a date of the proleptic Gregorian calendar.
int64_t DiasDesde1970(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the year before, so a leap day falls last and shifts
  // no other month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day within the year that begins in March: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5
  // = 306.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr int64_t kDias1970DesdeSerial0 = 25569;  // 30 December 1899 to 1 January 1970

int64_t DivisionPorDefecto(int64_t a, int64_t b) {
  int64_t q = a / b;
  // C++ division truncates towards zero; stepping down makes month 0 (-1 / 12) fall in the year
  // before.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::string TextoMoneda(plataforma::Currency c) {
  const bool negativo = c.valor < 0;
  // Negating in unsigned arithmetic also holds for the lowest int64_t, whose positive value does
  // not fit the signed type.
  const uint64_t absoluto =
      negativo ? 0 - static_cast<uint64_t>(c.valor) : static_cast<uint64_t>(c.valor);
  const uint64_t entero = absoluto / plataforma::Currency::kEscala;
  uint64_t fraccion = absoluto % plataforma::Currency::kEscala;
  std::string texto = negativo ? "-" : "";
  if (entero != 0) texto += std::to_string(entero);
  if (fraccion != 0) {
    char cifras[8];
    // The padding keeps the zeros after the point: a valor of 10050 leaves 50, written "0050",
    // trimmed to "005", giving 1.005.
    std::snprintf(cifras, sizeof cifras, "%04u", static_cast<unsigned>(fraccion));
    std::string decimales(cifras);
    decimales.erase(decimales.find_last_not_of('0') + 1);
    if (entero == 0 && !negativo) texto += "0";
    texto += "." + decimales;
  }
  return texto.empty() ? "0" : texto;
}

namespace {

// Writes d with the given number of significant digits (at most 17).
std::string TextoDobleConCifras(double d, int cifrasSignificativas) {
  char buf[40];
  // This notation puts one digit before the point, hence the precision of one less than the digits
  // wanted.
  std::snprintf(buf, sizeof buf, "%.*e", cifrasSignificativas - 1, d);
  const std::string s(buf);
  const size_t posE = s.find('e');
  const bool negativo = s[0] == '-';
  std::string cifras;
  for (size_t i = negativo ? 1 : 0; i < posE; ++i)
    if (s[i] != '.') cifras += s[i];
  cifras.erase(cifras.find_last_not_of('0') + 1);
  const int exponente = std::atoi(s.c_str() + posE + 1);
  std::string texto = negativo ? "-" : "";
  // Plain notation covers exponents -4 to 14: 0.0001 stays as it is, 0.00001 becomes 1E-05.
  if (exponente >= 15 || exponente < -4) {
    texto += cifras.substr(0, 1);
    if (cifras.size() > 1) texto += "." + cifras.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponente < 0 ? '-' : '+', std::abs(exponente));
    return texto + exp;
  }
  if (exponente < 0) {
    if (!negativo) texto += "0";
    // For 0.0025 the exponent is -3, so two zeros go before the digits "25".
    return texto + "." + std::string(static_cast<size_t>(-exponente - 1), '0') + cifras;
  }
  const size_t enteras = static_cast<size_t>(exponente) + 1;
  // Trailing zeros were trimmed from the digits, so whole numbers get them back: 1500 has "15" and
  // four whole places.
  if (cifras.size() <= enteras) return texto + cifras + std::string(enteras - cifras.size(), '0');
  return texto + cifras.substr(0, enteras) + "." + cifras.substr(enteras);
}

// True when the text reads as a finite double (no overflow), whatever the
// process's locale.
bool SeLeeFinito(const std::string& texto) {
  double valor = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return r.ec == std::errc() && std::isfinite(valor);
}

}  // namespace

// Fifteen digits as a rule. Next to the largest double, fifteen digits round
// up past it and the text would read as an overflow: more digits are taken
// until it reads back. A value that is not a number, or infinite, has no
// stored form.
std::string TextoDoble(double d) {
  if (!std::isfinite(d)) plataforma::Raise(plataforma::vbErrDesbordamiento);
  // Takes negative zero too, which the steps below would write as "-0".
  if (d == 0) return "0";
  std::string texto = TextoDobleConCifras(d, 15);
  for (int cifras = 16; cifras <= 17 && !SeLeeFinito(texto); ++cifras) {
    texto = TextoDobleConCifras(d, cifras);
  }
  return texto;
}

bool EsNumeroSQL(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t cifras = 0;
  bool punto = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++cifras;
    } else if (t[i] == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  // A digit is needed on either side of the point: ".5" and "5." pass, "." and "-" do not.
  if (cifras == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t inicio = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    // An exponent mark without digits, as in "1E" or "1E+", is refused.
    if (i == inicio) return false;
  }
  return i == t.size();
}

// The month is brought into 1 to 12 first, then days are added to the first of that month. Month
// 14 of 2023 becomes February 2024, and day 0 is the last day of the month before.
double SerialDeFecha(int64_t ano, int64_t mes, int64_t dia) {
  const int64_t anoFinal = ano + DivisionPorDefecto(mes - 1, 12);
  const int64_t mesFinal = (mes - 1) - DivisionPorDefecto(mes - 1, 12) * 12 + 1;
  return static_cast<double>(DiasDesde1970(anoFinal, mesFinal, 1) + (dia - 1) +
                             kDias1970DesdeSerial0);
}

std::string TextoFecha(double serial) {
  static const double kPrimero = SerialDeFecha(1, 1, 1);
  static const double kUltimo = SerialDeFecha(9999, 12, 31);
  // Must come before FechaDeSerial, which converts to an integer that a NaN or a huge serial does
  // not fit. Comparing whole parts lets any time on 31 December 9999 through.
  if (!std::isfinite(serial) || std::trunc(serial) < kPrimero || std::trunc(serial) > kUltimo) {
    plataforma::Raise(plataforma::vbErrDesbordamiento);
  }
  int64_t ano = 0, mes = 0, dia = 0;
  FechaDeSerial(serial, ano, mes, dia);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04lld%02lld%02lld", static_cast<long long>(ano),
                static_cast<long long>(mes), static_cast<long long>(dia));
  return texto;
}

void FechaDeSerial(double serial, int64_t& ano, int64_t& mes, int64_t& dia) {
  // The day of a negative serial is its whole part towards zero: -1.5 is
  // noon of 29 December 1899.
  int64_t z = static_cast<int64_t>(std::trunc(serial)) - kDias1970DesdeSerial0 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days, so that the last day of a leap year does not spill
  // into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  dia = doy - (153 * mp + 2) / 5 + 1;
  // Back from March-based months to calendar ones. Serial 0 gives mp 9, day 30, so December, in
  // the year 1899.
  mes = mp < 10 ? mp + 3 : mp - 9;
  ano = yoe + era * 400 + (mes <= 2 ? 1 : 0);
}

}  // namespace QZDatos::interno

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZDatos::interno {

plataforma::Fecha FechaDePartes(const std::string& texto) {
  using plataforma::Variant;
  const int64_t ano = plataforma::CInt(Variant(plataforma::Left(texto, 4)));
  const int64_t mes = plataforma::CInt(Variant(plataforma::Mid(texto, 5, 2)));
  const int64_t dia = plataforma::CInt(Variant(plataforma::Right(texto, 2)));
  const double serial = SerialDeFecha(ano, mes, dia);
  int64_t anoFinal = 0, mesFinal = 0, diaFinal = 0;
  // The date is converted back to test the year after carrying: month 13 of 9999 reaches 10000 and
  // raises.
  FechaDeSerial(serial, anoFinal, mesFinal, diaFinal);
  if (anoFinal < 1 || anoFinal > 9999) plataforma::Raise(plataforma::vbErrLlamadaNoValida);
  return plataforma::Fecha{serial};
}

}  // namespace QZDatos::interno

namespace QZDatos::interno {

// Accumulates the digits as a whole number of ten-thousandths, never passing through a double. The
// result is assigned only after every check has passed.
bool LeerMonedaExacta(const std::string& texto, plataforma::Currency& resultado) {
  size_t i = 0;
  const bool negativo = !texto.empty() && texto[0] == '-';
  if (negativo) ++i;
  __int128 valor = 0;
  int decimales = -1;  // digits seen after the point; -1 before it
  int cifras = 0;
  int primeraSobrante = -1;    // the fifth decimal
  bool restoSobrante = false;  // a non-zero digit after the fifth decimal
  const __int128 kTope = static_cast<__int128>(INT64_MAX) + 2;
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '.' && decimales < 0) {
      decimales = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    ++cifras;
    if (decimales >= 4) {
      if (decimales == 4)
        primeraSobrante = c - '0';
      else if (c != '0')
        restoSobrante = true;
      ++decimales;
      continue;
    }
    valor = valor * 10 + (c - '0');
    // The cap keeps a very long run of digits from overflowing the 128 bits, yet stays high enough
    // to raise at the end.
    if (valor > kTope * 10000) valor = kTope * 10000;  // beyond any range; raised below
    if (decimales >= 0) ++decimales;
  }
  if (cifras == 0) return false;
  // Scales up to four decimals: "1.5" has read 15 with one decimal, and becomes 15000.
  for (int d = decimales < 0 ? 0 : decimales; d < 4; ++d) valor *= 10;
  // Rounds the magnitude before the sign is applied: 0.00025 stays at 2 units, 0.00015 goes from 1
  // to 2, and 0.000251 goes up to 3.
  const bool arriba =
      primeraSobrante > 5 || (primeraSobrante == 5 && (restoSobrante || (valor % 2) != 0));
  if (arriba) ++valor;
  if (negativo) valor = -valor;
  if (valor > INT64_MAX || valor < INT64_MIN) plataforma::Raise(plataforma::vbErrDesbordamiento);
  resultado = plataforma::Currency{static_cast<int64_t>(valor)};
  return true;
}

}  // namespace QZDatos::interno
