#pragma once

#include <cstdint>

#include "plataforma/Variant.h"

namespace plataforma::interno {

// Day serials of the first and the last date the runtime holds
// (1 January 100 and 31 December 9999).
constexpr int64_t kSerialMinimo = -657434;
constexpr int64_t kSerialMaximo = 2958465;

// A date taken apart. `dias` is the day serial of the date part and
// `segundos` the time of day rounded to the second (a time that rounds to
// midnight has moved into the next day).
struct PartesFecha {
  int64_t dias = 0;
  int64_t segundos = 0;
  int32_t ano = 1899;
  int32_t mes = 12;
  int32_t dia = 30;
};

bool EsBisiesto(int64_t ano);
int32_t DiasDelMes(int64_t ano, int32_t mes);

// Day serial of a calendar date (proleptic Gregorian calendar).
int64_t SerialDeDia(int64_t ano, int32_t mes, int32_t dia);

// Takes a date apart; raises 5 for a serial that is no date.
PartesFecha Descomponer(Fecha f);

// Builds the serial of a day plus a number of seconds (any number: whole days
// carry into the day); raises 5 outside 1 January 100 to 31 December 9999.
Fecha Componer(int64_t dias, int64_t segundos);

}  // namespace plataforma::interno
