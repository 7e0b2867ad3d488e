/*
 * Checks dates kept as a count of days in a double, with the time of day as the fraction: building
 * and taking them apart, adding, comparing, formatting, and reading them from text. The usual test
 * is a table of cases: DateSerial, TimeSerial or ConHora makes the input, a function turns it into
 * a result, and SCOPED_TRACE names the failing row. The clock and the regional settings outlive a
 * test, so one that replaces them must put them back before it ends. Refusals are expected as
 * error 5 with one common text, except from LeerFecha, which answers false.
 */
#include "plataforma/Fechas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "plataforma/Configuracion.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Reloj.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

const char* const kLlamada = "Llamada a procedimiento o argumento no válidos";

using pruebas::EsperarError;

// Puts a default configuration back at the end of the scope, not the one that was there before. As
// a destructor it also runs when an ASSERT leaves the test early.
struct RestaurarRegional {
  ~RestaurarRegional() { EstablecerRegional(ConfiguracionRegional{}); }
};

// Adding the serials is right only for days from 30 December 1899 on. Below zero the fraction
// counts away from zero: day -1 at 6:00 is -1.25, but the sum would give -0.75, which is 18:00 of
// day 0.
Fecha ConHora(Fecha dia, int32_t h, int32_t n, int32_t s) {
  return Fecha{dia.serial + TimeSerial(h, n, s).serial};
}

struct Ymd {
  int32_t ano, mes, dia;
};

// Compares the calendar parts and not the serial, so a time of day in f does not matter.
void EsperarDia(Ymd esperado, Fecha f) {
  EXPECT_EQ(esperado.ano, Year(f));
  EXPECT_EQ(esperado.mes, Month(f));
  EXPECT_EQ(esperado.dia, Day(f));
}

TEST(Fechas, CountsDaysFrom30December1899) {
  // From 1 January 1900 (2) a hundred years with 24 leap days are 36524 days, which gives 36526
  // for 2000: 1900 has no 29 February, while 1600 has one. The rows for the years 100 and 9999 are
  // the two ends of the accepted range.
  struct {
    Ymd dia;
    double serial;
  } casos[] = {{{1899, 12, 30}, 0},    {{1899, 12, 31}, 1},       {{1900, 1, 1}, 2},
               {{1899, 12, 29}, -1},   {{2000, 1, 1}, 36526},     {{2004, 5, 12}, 38119},
               {{100, 1, 1}, -657434}, {{9999, 12, 31}, 2958465}, {{1600, 2, 29}, -109512}};
  // Goes both ways, from parts to serial and back, so an error that cancels out in a round trip
  // still shows.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(c.serial, DateSerial(c.dia.ano, c.dia.mes, c.dia.dia).serial);
    EsperarDia(c.dia, Fecha{c.serial});
  }
}

TEST(Fechas, DateSerialCarriesMonthsAndDays) {
  // Month 0 is December of the year before, so month -11 of 2004 is January 2003; day 0 is the
  // last day of the month before. In the last row the century comes before the carry: 99 becomes
  // 1999 and its month 13 is January 2000. Carrying first would end in the year 100.
  struct {
    Ymd dado;
    Ymd esperado;
  } casos[] = {{{2004, 13, 1}, {2005, 1, 1}},    {{2004, 3, 0}, {2004, 2, 29}},
               {{2004, 2, 30}, {2004, 3, 1}},    {{2004, 0, 1}, {2003, 12, 1}},
               {{2004, 1, -1}, {2003, 12, 30}},  {{2004, -11, 1}, {2003, 1, 1}},
               {{2004, 25, 1}, {2006, 1, 1}},    {{2003, 2, 29}, {2003, 3, 1}},
               {{2004, 1, 366}, {2004, 12, 31}}, {{99, 13, 1}, {2000, 1, 1}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.dado.ano) + "-" + std::to_string(c.dado.mes) + "-" +
                 std::to_string(c.dado.dia));
    EsperarDia(c.esperado, DateSerial(c.dado.ano, c.dado.mes, c.dado.dia));
  }
}

// By default the window follows the clock: up to the current year's two
// digits plus 20 a two-digit year is 20yy.
TEST(Fechas, ReadsTwoDigitYearsByTheCenturyWindow) {
  // In 2026 the limit is 26 + 20 = 46, so 46 is 2046 and 47 is 1947. In 2085 it is 105, above any
  // two-digit year, so even 99 is 2099. From 100 on the year is taken as written.
  struct {
    int32_t hoy, ano, esperado;
  } casos[] = {{2026, 0, 2000},  {2026, 4, 2004},  {2026, 46, 2046},   {2026, 47, 1947},
               {2026, 99, 1999}, {2026, 100, 100}, {2026, 1999, 1999}, {2085, 99, 2099},
               {2000, 20, 2020}, {2000, 21, 1921}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + " in " + std::to_string(c.hoy));
    // hoy is a full year, so the date this clock gives does not itself depend on the window being
    // tested.
    EstablecerReloj([hoy = c.hoy] { return DateSerial(hoy, 6, 15); });
    EXPECT_EQ(c.esperado, Year(DateSerial(c.ano, 1, 1)));
    EXPECT_EQ(c.esperado, AnoDeDosCifras(c.ano));
    // A year read from text must fall in the same century as one given as a number.
    EXPECT_EQ(c.esperado, Year(CDate(Variant("1/1/" + std::to_string(c.ano)))));
  }
  EstablecerReloj({});
  RestaurarRegional restaurar;
  ConfiguracionRegional r;
  // A fixed last year takes the place of the clock's limit: 45 is up to 49 and gives 2045, 50 is
  // past it and gives 1950.
  r.ultimoAnoSiglo2000 = 49;
  EstablecerRegional(r);
  EXPECT_EQ(2045, Year(DateSerial(45, 1, 1)));
  EXPECT_EQ(1950, Year(DateSerial(50, 1, 1)));
}

TEST(Fechas, DateSerialRaisesOutsideTheRangeOfDates) {
  // The first two calls miss the range by one day at either end, after the carry: the parts alone
  // do not look too large or too small.
  EsperarError([] { (void)DateSerial(9999, 12, 32); }, 5, kLlamada);
  EsperarError([] { (void)DateSerial(100, 1, 0); }, 5, kLlamada);
  EsperarError([] { (void)DateSerial(10000, 1, 1); }, 5, kLlamada);
  EsperarError([] { (void)DateSerial(-5, 1, 1); }, 5, kLlamada);
  // The carry must not wrap around in 32 bits and land on a valid date.
  EsperarError([] { (void)DateSerial(2147483647, 2147483647, 2147483647); }, 5, kLlamada);
}

TEST(Fechas, TakesTimesApart) {
  // Below zero the whole part gives the day and the size of the fraction gives the time, so -1.25
  // is day -1 at 6:00 and not 18:00 of day -2. Times round to the second: 0.99999999 of a day is
  // 86399.999 seconds, which becomes 86400 and moves the day on as well as the hour.
  struct {
    double serial;
    Ymd dia;
    int32_t h, n, s;
  } casos[] = {{38119.5, {2004, 5, 12}, 12, 0, 0},
               {-1.25, {1899, 12, 29}, 6, 0, 0},
               {-0.5, {1899, 12, 30}, 12, 0, 0},
               {0.99999999, {1899, 12, 31}, 0, 0, 0},  // rounds to the next midnight
               {TimeSerial(23, 59, 59).serial, {1899, 12, 30}, 23, 59, 59}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.serial);
    Fecha f{c.serial};
    EsperarDia(c.dia, f);
    EXPECT_EQ(c.h, Hour(f));
    EXPECT_EQ(c.n, Minute(f));
    EXPECT_EQ(c.s, Second(f));
  }
}

TEST(Fechas, TimeSerialCarries) {
  Fecha f = TimeSerial(25, 0, 0);
  EsperarDia({1899, 12, 31}, f);
  EXPECT_EQ(1, Hour(f));
  EXPECT_EQ(11, Hour(TimeSerial(10, 75, 0)));
  EXPECT_EQ(15, Minute(TimeSerial(10, 75, 0)));
  // A plain -1/24 would read as 1:00, because the fraction of a negative serial still counts
  // forward from midnight. To read 23 the result has to fall on the day before.
  EXPECT_EQ(23, Hour(TimeSerial(-1, 0, 0)));
  EXPECT_EQ(0.5, TimeSerial(12, 0, 0).serial);
}

TEST(Fechas, SerialThatIsNoDateRaises) {
  // NaN compares false with both limits, so a check that only looks for values outside them would
  // let it through. -657435 is one day before the first valid date.
  const double kSeriales[] = {std::numeric_limits<double>::quiet_NaN(), 1e10, -657435.0,
                              std::numeric_limits<double>::infinity()};
  for (double s : kSeriales) {
    SCOPED_TRACE(s);
    EsperarError([&] { (void)Year(Fecha{s}); }, 5, kLlamada);
    EsperarError([&] { (void)FormatFecha(Fecha{s}, "dd"); }, 5, kLlamada);
  }
}

TEST(Fechas, CountsTheWeekday) {
  Fecha miercoles = DateSerial(2004, 5, 12);
  // primer is the day that counts as 1, so a Wednesday is 4 from Sunday, 1 from Wednesday and 7
  // from Thursday. With 0 the result is the same as from Monday. Day 0 was a Saturday; the row for
  // -1 needs a remainder that stays positive below zero, and the one for 1.75 shows that the time
  // is ignored.
  struct {
    Fecha f;
    int32_t primer, dia;
  } casos[] = {{miercoles, vbSunday, 4},   {miercoles, vbMonday, 3},  {miercoles, vbWednesday, 1},
               {miercoles, vbThursday, 7}, {miercoles, 0, 3},         {Fecha{0}, vbSunday, 7},
               {Fecha{-1}, vbSunday, 6},   {Fecha{1.75}, vbSunday, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.f.serial);
    EXPECT_EQ(c.dia, Weekday(c.f, c.primer));
  }
  EsperarError([&] { (void)Weekday(miercoles, 8); }, 5, kLlamada);
}

TEST(Fechas, AddsIntervals) {
  // Months, quarters and years keep the day if they can and otherwise stop at the month's last
  // one: 31 January plus a month is 29 February, where DateSerial would carry into March. A
  // fraction in the number is dropped, so 1.7 days add one. The interval's name may be in either
  // case.
  struct {
    const char* intervalo;
    double numero;
    Ymd desde, hasta;
  } casos[] = {
      {"d", 1, {2004, 12, 31}, {2005, 1, 1}},    {"d", -1, {2004, 3, 1}, {2004, 2, 29}},
      {"m", 1, {2004, 1, 31}, {2004, 2, 29}},    {"m", -1, {2004, 3, 31}, {2004, 2, 29}},
      {"M", 12, {2004, 5, 12}, {2005, 5, 12}},   {"m", 1, {2004, 12, 15}, {2005, 1, 15}},
      {"yyyy", 1, {2004, 2, 29}, {2005, 2, 28}}, {"YYYY", -4, {2004, 2, 29}, {2000, 2, 29}},
      {"d", 1.7, {2004, 5, 12}, {2004, 5, 13}},  {"ww", 1, {2004, 5, 12}, {2004, 5, 19}},
      {"q", 1, {2004, 11, 30}, {2005, 2, 28}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.intervalo) + " " + std::to_string(c.numero));
    EsperarDia(c.hasta,
               DateAdd(c.intervalo, c.numero, DateSerial(c.desde.ano, c.desde.mes, c.desde.dia)));
  }
  Fecha conHora = ConHora(DateSerial(2004, 5, 12), 10, 30, 0);
  EXPECT_EQ(ConHora(DateSerial(2004, 6, 12), 10, 30, 0), DateAdd("m", 1, conHora));
  EXPECT_EQ(ConHora(DateSerial(2004, 5, 13), 0, 30, 0), DateAdd("h", 14, conHora));
  EsperarError([&] { (void)DateAdd("x", 1, conHora); }, 5, kLlamada);
  EsperarError([&] { (void)DateAdd("yyyy", 8000, conHora); }, 5, kLlamada);
  // No integer type holds 1e300, so the size has to be checked before the number is converted.
  EsperarError([&] { (void)DateAdd("d", 1e300, conHora); }, 5, kLlamada);
}

TEST(Fechas, CountsIntervalsBetweenDates) {
  // The result counts the limits crossed, not the time elapsed: 23:00 to 1:00 is one day, 10:59 to
  // 11:00 one hour, and 31 December to 1 January one year. It is negative when the first date is
  // the later one.
  struct {
    const char* intervalo;
    Fecha a, b;
    int32_t resultado;
  } casos[] = {
      {"d", DateSerial(2004, 1, 1), DateSerial(2004, 3, 1), 60},
      {"d", DateSerial(2004, 3, 1), DateSerial(2004, 1, 1), -60},
      {"d", ConHora(DateSerial(2004, 1, 1), 23, 0, 0), ConHora(DateSerial(2004, 1, 2), 1, 0, 0), 1},
      {"m", DateSerial(2004, 1, 31), DateSerial(2004, 2, 1), 1},
      {"m", DateSerial(2003, 11, 1), DateSerial(2004, 2, 1), 3},
      {"yyyy", DateSerial(2003, 12, 31), DateSerial(2004, 1, 1), 1},
      {"YYYY", DateSerial(2004, 6, 1), DateSerial(2000, 1, 1), -4},
      {"h", ConHora(DateSerial(2004, 1, 1), 10, 59, 0), ConHora(DateSerial(2004, 1, 1), 11, 0, 0),
       1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.intervalo) + " " + std::to_string(c.resultado));
    EXPECT_EQ(c.resultado, DateDiff(c.intervalo, c.a, c.b));
  }
  EsperarError([] { (void)DateDiff("z", Fecha{0}, Fecha{1}); }, 5, kLlamada);
}

TEST(Fechas, SplitsDateAndTime) {
  Fecha f = ConHora(DateSerial(2004, 5, 12), 18, 0, 0);
  EXPECT_EQ(DateSerial(2004, 5, 12), DateValue(f));
  EXPECT_EQ(0.75, TimeValue(f).serial);
  EXPECT_EQ(Fecha{-1}, DateValue(Fecha{-1.25}));
  // The time comes out positive although the serial is negative; DateValue keeps the sign.
  EXPECT_EQ(0.25, TimeValue(Fecha{-1.25}).serial);
}

TEST(Fechas, FormatsByPattern) {
  Fecha f = ConHora(DateSerial(2004, 5, 12), 9, 5, 3);
  // mm is the month except after the hour, where it is the minutes, as in hh:mm. A backslash or
  // quotes make text literal, which is why the first d stays a letter. y is the day of the year:
  // 31 + 29 + 31 + 30 + 12 = 133.
  struct {
    const char* patron;
    const char* texto;
  } casos[] = {{"dd/mm/yyyy", "12/05/2004"},
               {"yyyy/mm/dd", "2004/05/12"},
               {"yyyymmdd", "20040512"},
               {"hh:nn:ss", "09:05:03"},
               {"d/m/yy", "12/5/04"},
               {"DD/MM/YYYY", "12/05/2004"},
               {"YYYY/MM/DD", "2004/05/12"},
               {"hh:mm", "09:05"},
               {"h:mm:ss", "9:05:03"},
               {"mmmm", "mayo"},
               {"mmm", "may"},
               {"dddd", "miércoles"},
               {"ddd", "mié"},
               {"\\d \"de\" mmmm", "d de mayo"},
               {"y", "133"},
               {"dd-mm-yy hh:nn", "12-05-04 09:05"},
               {"ddddd", "12/05/2004"},
               {"dddddd", "miércoles, 12 de mayo de 2004"},
               {"ww", "20"},
               {"", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.patron);
    EXPECT_EQ(c.texto, FormatFecha(f, c.patron));
  }
  EXPECT_EQ("01/01/0100", FormatFecha(DateSerial(100, 1, 1), "dd/mm/yyyy"));
}

TEST(Fechas, FormatWritesTheLocaleDateSeparator) {
  RestaurarRegional restaurar;
  ConfiguracionRegional r;
  // The slash in a pattern stands for the configured separator and is not copied as it is.
  r.separadorFecha = "-";
  EstablecerRegional(r);
  EXPECT_EQ("12-05-2004", FormatFecha(DateSerial(2004, 5, 12), "dd/mm/yyyy"));
}

TEST(Fechas, ReadsDatesInTheLocaleOrder) {
  Fecha mayo12 = DateSerial(2004, 5, 12);
  // A four-digit number in front is taken as the year whatever the configured order. The 1850 row
  // is day -18260 at 6:00, so the quarter of a day is subtracted and not added.
  struct {
    const char* texto;
    double serial;
  } casos[] = {{"12/05/2004", mayo12.serial},
               {"12-05-2004", mayo12.serial},
               {"12.05.2004", mayo12.serial},
               {"  12/5/04  ", mayo12.serial},
               {"2004/05/12", mayo12.serial},
               {"2004-5-12", mayo12.serial},
               {"1/5/99", DateSerial(1999, 5, 1).serial},
               {"1/5/29", DateSerial(2029, 5, 1).serial},
               {"29/02/2004", DateSerial(2004, 2, 29).serial},
               {"12/05/2004 10:30", ConHora(mayo12, 10, 30, 0).serial},
               {"12/05/2004 10:30:15", ConHora(mayo12, 10, 30, 15).serial},
               {"12/05/2004 10:30 PM", ConHora(mayo12, 22, 30, 0).serial},
               {"10:30", TimeSerial(10, 30, 0).serial},
               {"01/01/1850 6:00", -18260.25}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // No row expects -99, so a true answer that leaves f unwritten is noticed.
    Fecha f{-99};
    ASSERT_TRUE(LeerFecha(c.texto, f));
    EXPECT_EQ(c.serial, f.serial);
  }
}

TEST(Fechas, RejectsTextsThatAreNoDate) {
  // Reading does not carry as DateSerial does: 31/02 is refused instead of becoming March. Also
  // refused are mixed separators, a missing year, an hour without minutes, anything left over
  // after the date, and a bare serial number.
  const char* const kTextos[] = {"31/02/2004",
                                 "29/02/2003",
                                 "13/13/2004",
                                 "00/05/2004",
                                 "12/00/2004",
                                 "12/05",
                                 "12/05-2004",
                                 "abc",
                                 "",
                                 "   ",
                                 "12/05/2004 25:00",
                                 "12/05/2004x",
                                 "12/05/2004 10:60",
                                 "12/05/2004 10",
                                 "12/05/12345",
                                 "1/1/0050 extra words",
                                 "38119",
                                 "12 05 2004"};
  for (const char* t : kTextos) {
    SCOPED_TRACE(t);
    Fecha f{-99};
    EXPECT_FALSE(LeerFecha(t, f));
    // A refused text must leave the caller's date as it was.
    EXPECT_EQ(-99, f.serial);
  }
}

TEST(Fechas, ReadsDatesInAnotherOrder) {
  RestaurarRegional restaurar;
  ConfiguracionRegional r;
  r.ordenFecha = "MDY";
  EstablecerRegional(r);
  Fecha f;
  ASSERT_TRUE(LeerFecha("05/12/2004", f));
  EXPECT_EQ(DateSerial(2004, 5, 12), f);
  // 13 is no month, and the reader does not try the day first instead.
  EXPECT_FALSE(LeerFecha("13/05/2004", f));
}

TEST(Fechas, WritesTheShortDateAndTheTime) {
  // Midnight is left out after a date, and day 0 is left out before a time. Serial 0 is both at
  // once and is written as the time, so the text is never empty.
  struct {
    double serial;
    const char* texto;
  } casos[] = {{DateSerial(2004, 5, 12).serial, "12/05/2004"},
               {ConHora(DateSerial(2004, 5, 12), 9, 5, 3).serial, "12/05/2004 9:05:03"},
               {TimeSerial(10, 30, 0).serial, "10:30:00"},
               {0, "0:00:00"},
               {-1.25, "29/12/1899 6:00:00"},
               {1, "31/12/1899"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.texto, TextoFecha(Fecha{c.serial}));
  }
  RestaurarRegional restaurar;
  ConfiguracionRegional r;
  r.ordenFecha = "YMD";
  EstablecerRegional(r);
  EXPECT_EQ("2004/05/12", TextoFecha(DateSerial(2004, 5, 12)));
}

}  // namespace
}  // namespace plataforma
