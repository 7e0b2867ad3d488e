/*
 * Does the calendar arithmetic, formatting and reading of dates over day serials. A date is split
 * by Descomponer into a day count, seconds of the day and year, month and day; the work is done on
 * those integers, and Componer joins days and seconds back into a serial. Date order, separator,
 * first weekday and century window are read from Regional() at the time of the call, so the same
 * input can give another result under other settings. Bad arguments raise ErrorVB, while LeerFecha
 * answers false for text it cannot read.
 */
#include "plataforma/Fechas.h"

#include <cmath>
#include <vector>

#include "plataforma/Configuracion.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Reloj.h"
#include "plataforma/interno/Calendario.h"

namespace plataforma {

using interno::Componer;
using interno::Descomponer;
using interno::PartesFecha;

namespace {

constexpr int64_t kSegundosDia = 86400;

// Division rounded down, where C++ rounds toward zero: -1 by 7 gives -1, not 0. With a positive
// divisor the remainder taken from it is never negative, which keeps months and weekdays right
// before year or day zero.
int64_t DivisionEntera(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Lowers ASCII letters only, so the bytes of UTF-8 characters pass through unchanged.
std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Takes 64 bits because callers add months to the result; the range test comes first so that the
// narrowing below cannot lose digits.
int64_t AnoConSiglo(int64_t ano) {
  if (ano < 0 || ano > 99) return ano;
  return AnoDeDosCifras(static_cast<int32_t>(ano));
}

// Day 1 is a Sunday.
int32_t DiaSemanaDesdeDomingo(int64_t dias) {
  // Serial 0 (30 December 1899) gives -1 - (-1 * 7) + 1 = 7, a Saturday; a plain % would go wrong
  // for negative serials.
  return static_cast<int32_t>(dias - 1 - DivisionEntera(dias - 1, 7) * 7) + 1;
}

// Counts months from year 0, moves that count and splits it again, keeping the time of day. 31
// January 2004 plus 1 gives total 24049, so year 2004, month 2, and the day drops from 31 to 29.
Fecha SumarMeses(const PartesFecha& p, int64_t meses) {
  int64_t total = int64_t{p.ano} * 12 + (p.mes - 1) + meses;
  int64_t ano = DivisionEntera(total, 12);
  int32_t mes = static_cast<int32_t>(total - ano * 12 + 1);
  // Checked before the calendar is asked about the month, so only years 100 to 9999 reach it.
  if (ano < 100 || ano > 9999) Raise(vbErrLlamadaNoValida);
  int32_t dia = std::min(p.dia, interno::DiasDelMes(ano, mes));
  return Componer(interno::SerialDeDia(ano, mes, dia), p.segundos);
}

// Kinds of interval of DateAdd and DateDiff.
enum class Intervalo {
  kAno,
  kTrimestre,
  kMes,
  kDia,
  kSemana,
  kSemanaNatural,
  kHora,
  kMinuto,
  kSegundo
};

// Reads an interval code without regard to case. Minutes are "n" because "m" is the month; an
// unknown code raises 5.
Intervalo LeerIntervalo(std::string_view texto) {
  std::string i = Minusculas(texto);
  if (i == "yyyy") return Intervalo::kAno;
  if (i == "q") return Intervalo::kTrimestre;
  if (i == "m") return Intervalo::kMes;
  if (i == "d" || i == "y") return Intervalo::kDia;
  if (i == "w") return Intervalo::kSemana;
  if (i == "ww") return Intervalo::kSemanaNatural;
  if (i == "h") return Intervalo::kHora;
  if (i == "n") return Intervalo::kMinuto;
  if (i == "s") return Intervalo::kSegundo;
  Raise(vbErrLlamadaNoValida);
}

// Seconds on one continuous scale, so that hours and minutes of different days can be subtracted.
int64_t SegundosTotales(const PartesFecha& p) { return p.dias * kSegundosDia + p.segundos; }

// Pads with a zero but never cuts: a number of three digits comes out whole.
std::string DosCifras(int64_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

std::string CuatroCifras(int64_t n) {
  std::string s = std::to_string(n);
  return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}

// Indexed by month - 1; the weekday table below is indexed by weekday - 1 and must begin with
// Sunday to agree with DiaSemanaDesdeDomingo.
const char* const kMeses[] = {"enero",      "febrero", "marzo",     "abril",
                              "mayo",       "junio",   "julio",     "agosto",
                              "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kDiasSemana[] = {"domingo", "lunes",   "martes", "miércoles",
                                   "jueves",  "viernes", "sábado"};

// The first three characters of a Spanish name (UTF-8 aware: "sáb").
std::string Abreviatura(std::string_view nombre) {
  // Each turn takes one lead byte and then its continuation bytes (10xxxxxx), so a character is
  // never split: "sábado" is cut after 4 bytes, not 3.
  size_t fin = 0;
  for (int n = 0; n < 3 && fin < nombre.size(); ++n) {
    ++fin;
    while (fin < nombre.size() && (static_cast<unsigned char>(nombre[fin]) & 0xC0) == 0x80) ++fin;
  }
  return std::string(nombre.substr(0, fin));
}

// An order other than "MDY" or "YMD" is written day first.
std::string FechaCorta(const PartesFecha& p) {
  const auto& r = Regional();
  const std::string& s = r.separadorFecha;
  std::string d = DosCifras(p.dia), m = DosCifras(p.mes), a = CuatroCifras(p.ano);
  if (r.ordenFecha == "MDY") return m + s + d + s + a;
  if (r.ordenFecha == "YMD") return a + s + m + s + d;
  return d + s + m + s + a;
}

// The hour has no leading zero: 32709 seconds give "9:05:09".
std::string HoraLarga(const PartesFecha& p) {
  return std::to_string(p.segundos / 3600) + ":" + DosCifras(p.segundos / 60 % 60) + ":" +
         DosCifras(p.segundos % 60);
}

// "miércoles, 12 de mayo de 2004", the Spanish long date.
std::string FechaLarga(const PartesFecha& p) {
  return std::string(kDiasSemana[DiaSemanaDesdeDomingo(p.dias) - 1]) + ", " +
         std::to_string(p.dia) + " de " + kMeses[p.mes - 1] + " de " + CuatroCifras(p.ano);
}

// Week of the year counted from Sunday, the week of 1 January being 1.
int64_t SemanaDelAno(const PartesFecha& p) {
  int64_t primero = interno::SerialDeDia(p.ano, 1, 1);
  // The weekday of 1 January shifts the count so that it steps on Sundays. In 2004 that day was a
  // Thursday (5): Saturday the 3rd gives (2 + 5 - 1) / 7 + 1 = 1, Sunday the 4th gives 2.
  return (p.dias - primero + DiaSemanaDesdeDomingo(primero) - 1) / 7 + 1;
}

// One element of a format pattern: a letter repeated, taken as the longest
// element the runtime knows.
size_t LongitudElemento(char letra, size_t repetidas) {
  // The longest run taken as one element for each letter; FormatFecha reads what is left of a
  // longer run as a new element, so eight "d" are six and then two.
  static const struct {
    char letra;
    size_t maximo;
  } kMaximos[] = {{'d', 6}, {'m', 4}, {'y', 4}, {'h', 2}, {'n', 2},
                  {'s', 2}, {'w', 2}, {'q', 1}, {'c', 1}};
  for (const auto& k : kMaximos) {
    if (k.letra != letra) continue;
    size_t n = std::min(repetidas, k.maximo);
    if (letra == 'y' && n == 3) n = 2;  // "yyy" is "yy" followed by "y"
    return n;
  }
  // Zero tells FormatFecha that the character is a literal.
  return 0;
}

std::string Elemento(const PartesFecha& p, char letra, size_t n, bool minutos) {
  switch (letra) {
    case 'd':
      if (n == 1) return std::to_string(p.dia);
      if (n == 2) return DosCifras(p.dia);
      if (n == 3) return Abreviatura(kDiasSemana[DiaSemanaDesdeDomingo(p.dias) - 1]);
      if (n == 4) return kDiasSemana[DiaSemanaDesdeDomingo(p.dias) - 1];
      if (n == 5) return FechaCorta(p);
      return FechaLarga(p);
    case 'm':
      // Only "m" and "mm" can mean minutes; "mmm" and "mmmm" stay month names even after an hour.
      if (minutos && n <= 2)
        return n == 1 ? std::to_string(p.segundos / 60 % 60) : DosCifras(p.segundos / 60 % 60);
      if (n == 1) return std::to_string(p.mes);
      if (n == 2) return DosCifras(p.mes);
      if (n == 3) return Abreviatura(kMeses[p.mes - 1]);
      return kMeses[p.mes - 1];
    case 'y':
      // Day of the year, 1 January being 1.
      if (n == 1) return std::to_string(p.dias - interno::SerialDeDia(p.ano, 1, 1) + 1);
      if (n == 2) return DosCifras(p.ano % 100);
      return CuatroCifras(p.ano);
    case 'h':
      return n == 1 ? std::to_string(p.segundos / 3600) : DosCifras(p.segundos / 3600);
    case 'n':
      return n == 1 ? std::to_string(p.segundos / 60 % 60) : DosCifras(p.segundos / 60 % 60);
    case 's':
      return n == 1 ? std::to_string(p.segundos % 60) : DosCifras(p.segundos % 60);
    case 'w':
      return std::to_string(n == 1 ? DiaSemanaDesdeDomingo(p.dias) : SemanaDelAno(p));
    case 'q':
      return std::to_string((p.mes - 1) / 3 + 1);
    default:
      // Only "c" gets here, since LongitudElemento gives no length to letters without a case
      // above.
      return TextoFecha(Componer(p.dias, p.segundos));
  }
}

// Fields of digits split by one separator character (the same throughout).
bool PartirCampos(std::string_view s, std::string_view separadores,
                  std::vector<std::string_view>& campos) {
  // The fields are views into the text, which must outlive them. After a false answer the list may
  // hold the fields read so far.
  campos.clear();
  char separador = 0;
  size_t inicio = 0;
  // Runs one step past the end so that the last field is closed by the same code as the others.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && EsDigito(s[i])) continue;
    if (i < s.size()) {
      if (separadores.find(s[i]) == std::string_view::npos) return false;
      if (separador != 0 && s[i] != separador) return false;
      separador = s[i];
    }
    // Refuses an empty field: a separator at either end, two in a row, or an empty text.
    if (i == inicio) return false;
    campos.push_back(s.substr(inicio, i - inicio));
    inicio = i + 1;
  }
  return true;
}

// Expects digits only and has no overflow check; callers refuse fields longer than 4 or 2 digits.
int32_t NumeroCampo(std::string_view c) {
  int32_t n = 0;
  for (char ch : c) n = n * 10 + (ch - '0');
  return n;
}

bool LeerParteFecha(std::string_view s, int64_t& dias) {
  std::string separadores = "/-.";
  // Separators are compared byte by byte, so a locale separator of several bytes cannot be added.
  if (Regional().separadorFecha.size() == 1) separadores += Regional().separadorFecha;
  std::vector<std::string_view> c;
  if (!PartirCampos(s, separadores, c) || c.size() != 3) return false;
  for (auto campo : c)
    if (campo.size() > 4) return false;
  // More than two digits in front can only be a year, so "2004/05/12" is read year first whatever
  // the locale's order.
  std::string orden = c[0].size() > 2 ? "YMD" : Regional().ordenFecha;
  std::string_view ano, mes, dia;
  for (size_t i = 0; i < 3 && i < orden.size(); ++i) {
    if (orden[i] == 'Y') ano = c[i];
    if (orden[i] == 'M') mes = c[i];
    if (orden[i] == 'D') dia = c[i];
  }
  // A view is still empty here when the configured order lacks its letter.
  if (ano.empty() || mes.size() > 2 || dia.size() > 2 || mes.empty() || dia.empty()) return false;
  int64_t a = AnoConSiglo(NumeroCampo(ano));
  int32_t m = NumeroCampo(mes), d = NumeroCampo(dia);
  // The month is tested before DiasDelMes is asked for its length; the order of the conditions
  // matters.
  if (a < 100 || m < 1 || m > 12 || d < 1 || d > interno::DiasDelMes(a, m)) return false;
  dias = interno::SerialDeDia(a, m, d);
  return true;
}

bool LeerParteHora(std::string_view s, std::string_view meridiano, int64_t& segundos) {
  std::vector<std::string_view> c;
  if (!PartirCampos(s, ":", c) || c.size() < 2 || c.size() > 3) return false;
  for (auto campo : c)
    if (campo.size() > 2) return false;
  int32_t h = NumeroCampo(c[0]), m = NumeroCampo(c[1]), sg = c.size() == 3 ? NumeroCampo(c[2]) : 0;
  std::string am = Minusculas(meridiano);
  if (!am.empty()) {
    if ((am != "am" && am != "pm") || h < 1 || h > 12) return false;
    // On the 12-hour clock 12 counts as 0: 12 am is hour 0, 12 pm is 12 and 3 pm is 15.
    h = h % 12 + (am == "pm" ? 12 : 0);
  }
  if (h > 23 || m > 59 || sg > 59) return false;
  segundos = h * 3600 + m * 60 + sg;
  return true;
}

// Runs of spaces and tabs give no empty parts, and a blank text gives an empty list. The parts are
// views into the text.
std::vector<std::string_view> PartirBlancos(std::string_view s) {
  std::vector<std::string_view> partes;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t inicio = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > inicio) partes.push_back(s.substr(inicio, i - inicio));
  }
  return partes;
}

}  // namespace

int32_t AnoDeDosCifras(int32_t ano) {
  if (ano < 0 || ano > 99) return ano;
  const std::optional<int>& fijado = Regional().ultimoAnoSiglo2000;
  // Without a configured limit the window ends 20 years after the current year: in 2010, 30 reads
  // as 2030 and 31 as 1931.
  const int32_t ultimo = fijado ? *fijado : Year(Date()) % 100 + 20;
  return ano + (ano <= ultimo ? 2000 : 1900);
}

// The century is settled before months carry, and the sums use 64 bits so that extreme arguments
// cannot overflow.
Fecha DateSerial(int32_t ano, int32_t mes, int32_t dia) {
  int64_t total = AnoConSiglo(ano) * 12 + (int64_t{mes} - 1);
  int64_t a = DivisionEntera(total, 12);
  int32_t m = static_cast<int32_t>(total - a * 12 + 1);
  // Year 10000 is let through because the day can still bring the date back: month 13, day 0 of
  // 9999 is 31 December 9999.
  if (a < 0 || a > 10000) Raise(vbErrLlamadaNoValida);
  return Componer(interno::SerialDeDia(a, m, 1) + (int64_t{dia} - 1), 0);
}

// Arguments outside their usual range simply add up: hour 6 with minute -15 is 20700 seconds,
// 5:45.
Fecha TimeSerial(int32_t hora, int32_t minuto, int32_t segundo) {
  return Componer(0, int64_t{hora} * 3600 + int64_t{minuto} * 60 + segundo);
}

int32_t Year(Fecha f) { return Descomponer(f).ano; }
int32_t Month(Fecha f) { return Descomponer(f).mes; }
int32_t Day(Fecha f) { return Descomponer(f).dia; }
int32_t Hour(Fecha f) { return static_cast<int32_t>(Descomponer(f).segundos / 3600); }
int32_t Minute(Fecha f) { return static_cast<int32_t>(Descomponer(f).segundos / 60 % 60); }
int32_t Second(Fecha f) { return static_cast<int32_t>(Descomponer(f).segundos % 60); }

int32_t Weekday(Fecha f, int32_t primerDia) {
  // Zero asks for the locale's first day, which then passes the same range check as an argument.
  if (primerDia == 0) primerDia = Regional().primerDiaSemana;
  if (primerDia < vbSunday || primerDia > vbSaturday) Raise(vbErrLlamadaNoValida);
  int32_t desdeDomingo = DiaSemanaDesdeDomingo(Descomponer(f).dias);
  // Adding 7 keeps the remainder positive: with weeks from Monday (2), a Sunday (1) gives (1 - 2 +
  // 7) % 7 + 1 = 7.
  return (desdeDomingo - primerDia + 7) % 7 + 1;
}

Fecha DateAdd(std::string_view intervalo, double numero, Fecha f) {
  Intervalo i = LeerIntervalo(intervalo);
  PartesFecha p = Descomponer(f);
  // The fraction of the number is dropped; beyond this any sum leaves the
  // range of dates, so it is refused before it can overflow.
  if (!std::isfinite(numero) || std::fabs(numero) > 1e12) Raise(vbErrLlamadaNoValida);
  // Rounds toward zero, so -1.9 adds -1.
  int64_t n = static_cast<int64_t>(std::trunc(numero));
  switch (i) {
    case Intervalo::kAno:
      return SumarMeses(p, n * 12);
    case Intervalo::kTrimestre:
      return SumarMeses(p, n * 3);
    case Intervalo::kMes:
      return SumarMeses(p, n);
    // "w" adds single days like "d"; only "ww" adds weeks.
    case Intervalo::kDia:
    case Intervalo::kSemana:
      return Componer(p.dias + n, p.segundos);
    case Intervalo::kSemanaNatural:
      return Componer(p.dias + 7 * n, p.segundos);
    case Intervalo::kHora:
      // The seconds may leave the range of one day here; the day is passed unchanged and the carry
      // is left to Componer.
      return Componer(p.dias, p.segundos + 3600 * n);
    case Intervalo::kMinuto:
      return Componer(p.dias, p.segundos + 60 * n);
    case Intervalo::kSegundo:
      return Componer(p.dias, p.segundos + n);
  }
  Raise(vbErrLlamadaNoValida);
}

// Counts the boundaries crossed, not the time elapsed: 31 December to 1 January is 1 year. "w" is
// the exception, counting full spans of seven days. The result is negative when b is earlier.
int32_t DateDiff(std::string_view intervalo, Fecha a, Fecha b) {
  Intervalo i = LeerIntervalo(intervalo);
  PartesFecha pa = Descomponer(a), pb = Descomponer(b);
  int64_t r = 0;
  switch (i) {
    case Intervalo::kAno:
      r = pb.ano - pa.ano;
      break;
    case Intervalo::kTrimestre:
      r = (pb.ano * 4 + (pb.mes - 1) / 3) - (pa.ano * 4 + (pa.mes - 1) / 3);
      break;
    case Intervalo::kMes:
      r = (pb.ano * 12 + pb.mes) - (pa.ano * 12 + pa.mes);
      break;
    case Intervalo::kDia:
      r = pb.dias - pa.dias;
      break;
    case Intervalo::kSemana:
      r = (pb.dias - pa.dias) / 7;
      break;
    case Intervalo::kSemanaNatural:
      // Day 1 is a Sunday, so the quotient steps on each Sunday: Saturday 7 gives 0 and Sunday 8
      // gives 1.
      r = DivisionEntera(pb.dias - 1, 7) - DivisionEntera(pa.dias - 1, 7);
      break;
    case Intervalo::kHora:
      r = DivisionEntera(SegundosTotales(pb), 3600) - DivisionEntera(SegundosTotales(pa), 3600);
      break;
    case Intervalo::kMinuto:
      r = DivisionEntera(SegundosTotales(pb), 60) - DivisionEntera(SegundosTotales(pa), 60);
      break;
    case Intervalo::kSegundo:
      r = SegundosTotales(pb) - SegundosTotales(pa);
      break;
  }
  // Seconds pass 32 bits after about 68 years, which raises 6.
  if (r < INT32_MIN || r > INT32_MAX) Raise(vbErrDesbordamiento);
  return static_cast<int32_t>(r);
}

Fecha DateValue(Fecha f) { return Fecha{static_cast<double>(Descomponer(f).dias)}; }

Fecha TimeValue(Fecha f) { return Componer(0, Descomponer(f).segundos); }

std::string FormatFecha(Fecha f, std::string_view patron) {
  PartesFecha p = Descomponer(f);
  std::string r;
  bool minutos = false;  // an "m" now means minutes: an hour came just before
  for (size_t i = 0; i < patron.size();) {
    char c = patron[i];
    char letra = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // A backslash that ends the pattern has nothing to escape and is written as it is.
    if (c == '\\' && i + 1 < patron.size()) {
      r += patron[i + 1];
      i += 2;
      continue;
    }
    if (c == '"') {
      size_t fin = patron.find('"', i + 1);
      // An unclosed quote takes the rest of the pattern as literal text.
      if (fin == std::string_view::npos) fin = patron.size();
      r += patron.substr(i + 1, fin - i - 1);
      i = fin + 1;
      continue;
    }
    size_t repetidas = 1;
    while (i + repetidas < patron.size() && (patron[i + repetidas] | 0x20) == letra) ++repetidas;
    size_t n = LongitudElemento(letra, repetidas);
    if (n == 0) {
      // A slash stands for the locale's date separator; other literals are copied one byte at a
      // time.
      r += c == '/' ? Regional().separadorFecha : std::string(1, c);
      ++i;
      continue;
    }
    r += Elemento(p, letra, n, minutos);
    // Literals skip this step, so the colon in "hh:mm" does not end the effect of the hour.
    // Another element does: in "hh:mm mm" the second "mm" is the month.
    if (letra == 'h') {
      minutos = true;
    } else if (letra != 'c') {
      minutos = false;
    }
    i += n;
  }
  return r;
}

// The result is written only on success. "12/5/2004 3:30 pm" splits into three parts: the date,
// the time and its meridian, giving 55800 seconds.
bool LeerFecha(std::string_view texto, Fecha& resultado) {
  std::vector<std::string_view> partes = PartirBlancos(texto);
  if (partes.empty()) return false;
  int64_t dias = 0, segundos = 0;
  size_t hora = 0;  // where the time begins
  // A colon in the first part means a time alone, which keeps day 0.
  if (partes[0].find(':') == std::string_view::npos) {
    if (!LeerParteFecha(partes[0], dias)) return false;
    hora = 1;
  }
  size_t restantes = partes.size() - hora;  // the time and its AM/PM
  if (restantes > 2) return false;
  if (restantes > 0) {
    // Whatever follows the time must be am or pm, so a date written after the time is refused.
    std::string_view meridiano = restantes == 2 ? partes[hora + 1] : std::string_view();
    if (!LeerParteHora(partes[hora], meridiano, segundos)) return false;
  }
  resultado = Componer(dias, segundos);
  return true;
}

std::string TextoFecha(Fecha f) {
  PartesFecha p = Descomponer(f);
  // As the runtime: the day 0 (30 December 1899) is not written, so a time
  // alone reads as a time; midnight is not written after a date.
  if (p.dias == 0) return HoraLarga(p);
  if (p.segundos == 0) return FechaCorta(p);
  return FechaCorta(p) + " " + HoraLarga(p);
}

}  // namespace plataforma
