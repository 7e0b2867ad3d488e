#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/Exporta.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The runtime's calendar functions over day serials (0 is 30 December 1899,
// negative serials go back to 1 January 100; the time of day is the
// fraction, taken as its absolute value for negative serials).

// Builds a date; a month or day outside its range carries into the next or
// previous month or year (month 13 of 2004 is January 2005, day 0 is the last
// day of the previous month). Years 0 to 99 are two-digit years, read by the
// century window of Configuracion.h. Raises 5 outside 1 January 100 to
// 31 December 9999.
Fecha DateSerial(int32_t ano, int32_t mes, int32_t dia);
// The year of a two-digit year (0 to 99) by the one rule of the system, the
// century window of Configuracion.h; any other year is returned as it is.
int32_t AnoDeDosCifras(int32_t ano);
Fecha TimeSerial(int32_t hora, int32_t minuto, int32_t segundo);

int32_t Year(Fecha f);
int32_t Month(Fecha f);
int32_t Day(Fecha f);
int32_t Hour(Fecha f);
int32_t Minute(Fecha f);
int32_t Second(Fecha f);

// Day of the week, 1 to 7, counted from `primerDia` (1 Sunday ... 7 Saturday).
enum VbDayOfWeek : int32_t {
  vbSunday = 1,
  vbMonday,
  vbTuesday,
  vbWednesday,
  vbThursday,
  vbFriday,
  vbSaturday
};
int32_t Weekday(Fecha f, int32_t primerDia = vbSunday);

// Adds days (negative to subtract), months or years ("d", "m", "yyyy"), as the
// runtime's DateAdd; a month or year added to the 31st keeps to the last day
// of the month reached. Raises 5 for another interval.
Fecha DateAdd(std::string_view intervalo, double numero, Fecha f);
// Whole intervals from `a` to `b` ("d", "m", "yyyy").
int32_t DateDiff(std::string_view intervalo, Fecha a, Fecha b);

// The date part and the time part of a serial.
Fecha DateValue(Fecha f);
Fecha TimeValue(Fecha f);

// Formats a date by a pattern made of d, dd, m, mm, yy, yyyy, h, hh, n, nn,
// s, ss and literal characters ("dd/mm/yyyy", "yyyymmdd", "hh:nn:ss", ...).
// "m" right after "h" or "hh" means minutes, as in the runtime.
std::string FormatFecha(Fecha f, std::string_view patron);

// Reads a date (and optional time) written in the locale's short date order
// with "/", "-" or "." separators, or year first ("yyyy/mm/dd"), or a time
// alone ("hh:nn[:ss]"). Two-digit years follow the century window. Returns
// false when the text is not a date.
bool LeerFecha(std::string_view texto, Fecha& resultado);

// The short date of the locale ("dd/mm/yyyy" in Spanish) followed by the
// time " h:nn:ss" when the value has one; a time alone gives only the time.
// This is what CStr writes for a date.
std::string TextoFecha(Fecha f);

}  // namespace plataforma
