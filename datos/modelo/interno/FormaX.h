#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/Variant.h"

namespace QZDatos::interno {

// Writes a currency amount as a stored form: "." as the point, no trailing
// zeros, "0" before the point of a positive fraction and none before that of
// a negative one (-.5).
std::string TextoMoneda(plataforma::Currency c);

// Writes a double with 15 significant digits (up to 17 next to the largest
// doubles, so that the text reads back); large and small magnitudes in
// exponent notation (1.5E-07, 1E+15). Raises 6 for NaN and infinities.
std::string TextoDoble(double d);

// True when the text is a number an SQL statement can take as it stands: an
// optional sign, digits with at most one ".", an optional exponent.
bool EsNumeroSQL(std::string_view texto);

// The day serial of a calendar date; a month or day beyond its range carries
// into the next month or year. The year is taken as it stands (99 is the
// year 99).
double SerialDeFecha(int64_t ano, int64_t mes, int64_t dia);

// Writes the stored form yyyymmdd of the day of a serial. Raises 6 for a
// serial that is not a number or whose year is outside 1 to 9999, which no
// stored form holds.
std::string TextoFecha(double serial);

// The calendar date of the day of a serial (the time of day is dropped).
void FechaDeSerial(double serial, int64_t& ano, int64_t& mes, int64_t& dia);

}  // namespace QZDatos::interno

namespace QZDatos::interno {

// Reads a date written as year (first four characters, taken as they
// stand), month (characters 5 and 6) and day (last two characters), each a
// 16-bit integer; month and day carry. Raises 13 when a part is not a number
// and 5 when the year reached is outside 1 to 9999.
plataforma::Fecha FechaDePartes(const std::string& texto);

}  // namespace QZDatos::interno

namespace QZDatos::interno {

// Reads a plain decimal text (an optional "-", digits, at most one ".") as a
// currency amount exactly, to four decimals with ties to the even one;
// false, and nothing read, for any other text. Raises 6 beyond the range.
bool LeerMonedaExacta(const std::string& texto, plataforma::Currency& resultado);

}  // namespace QZDatos::interno
