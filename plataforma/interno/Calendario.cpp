/*
 * Converts between calendar dates and day serials, where day 0 is 30 December 1899 and the
 * fraction is the time of day. Both directions pass through a count of days from 1970, shifted by
 * kDiasBase. Descomponer and Componer add the time and raise an error for serials out of range.
 */
#include "plataforma/interno/Calendario.h"

#include <cmath>

#include "plataforma/ErrorVB.h"

namespace plataforma::interno {

namespace {

constexpr int64_t kSegundosDia = 86400;

// Rounds down where `/` rounds towards zero: -1 over 86400 gives -1, not 0. Dates before the epoch
// and negative seconds depend on it.
int64_t DivisionEntera(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1 January 1970 of a Gregorian date (H. Hinnant's algorithm).
int64_t DiasDesdeCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the year before, which puts the leap day last.
  y -= m <= 2;
  const int64_t era = DivisionEntera(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilDesdeDias(int64_t z, int32_t& ano, int32_t& mes, int32_t& dia) {
  z += 719468;
  const int64_t era = DivisionEntera(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  dia = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  mes = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  ano = static_cast<int32_t>(yoe + era * 400 + (mes <= 2));
}

// This is -25569, so 1 January 1970 has serial 25569.
const int64_t kDiasBase = DiasDesdeCivil(1899, 12, 30);

}  // namespace

bool EsBisiesto(int64_t ano) { return ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0); }

int32_t DiasDelMes(int64_t ano, int32_t mes) {
  static const int32_t kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mes == 2 && EsBisiesto(ano)) return 29;
  // `mes` must be 1 to 12, as it indexes the table directly.
  return kDias[mes - 1];
}

int64_t SerialDeDia(int64_t ano, int32_t mes, int32_t dia) {
  return DiasDesdeCivil(ano, mes, dia) - kDiasBase;
}

PartesFecha Descomponer(Fecha f) {
  // Serials below zero keep the time of day as a positive fraction:
  // -1.25 is 29 December 1899 at 6:00.
  if (!std::isfinite(f.serial) || f.serial <= kSerialMinimo - 1.0 ||
      f.serial >= kSerialMaximo + 1.0)
    Raise(vbErrLlamadaNoValida);
  PartesFecha p;
  double entero = std::trunc(f.serial);
  p.dias = static_cast<int64_t>(entero);
  p.segundos = std::llround(std::fabs(f.serial - entero) * kSegundosDia);
  // 0.999999 of a day rounds to 86400 seconds, which is midnight of the next day.
  if (p.segundos >= kSegundosDia) {
    p.segundos -= kSegundosDia;
    ++p.dias;
  }
  CivilDesdeDias(p.dias + kDiasBase, p.ano, p.mes, p.dia);
  return p;
}

Fecha Componer(int64_t dias, int64_t segundos) {
  dias += DivisionEntera(segundos, kSegundosDia);
  segundos -= DivisionEntera(segundos, kSegundosDia) * kSegundosDia;
  if (dias < kSerialMinimo || dias > kSerialMaximo) Raise(vbErrLlamadaNoValida);
  double fraccion = static_cast<double>(segundos) / kSegundosDia;
  double d = static_cast<double>(dias);
  // Below zero the time is subtracted: day -1 at 6:00 is -1.25, as Descomponer reads it.
  return Fecha{dias < 0 ? d - fraccion : d + fraccion};
}

}  // namespace plataforma::interno
