/*
 * Checks the conversions between runtime types, and between them and text, mostly with tables of
 * inputs and expected results, where SCOPED_TRACE names the failing row. Failures are matched by
 * number and text: 6 when a value does not fit, 13 when it is not of a convertible kind and 94 for
 * Null. Reading and writing text depends on regional settings shared by the whole program. The
 * tests expect the Spanish ones, so the single test that changes them must put them back.
 */
#include "plataforma/Conversiones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "plataforma/Configuracion.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

const char* const kTipos = "No coinciden los tipos";
const char* const kDesbordamiento = "Desbordamiento";
const char* const kNull = "Uso no válido de Null";

using pruebas::EsperarError;

// Puts the Spanish settings back whatever a test changes.
struct RestaurarRegional {
  // A destructor does this so that the settings return even if the test leaves early through an
  // exception.
  ~RestaurarRegional() { EstablecerRegional(ConfiguracionRegional{}); }
};

// Fields not assigned here keep their default values.
ConfiguracionRegional Ingles() {
  ConfiguracionRegional c;
  c.separadorDecimal = ".";
  c.separadorMiles = ",";
  c.ordenFecha = "MDY";
  c.textoVerdadero = "True";
  c.textoFalso = "False";
  return c;
}

// The smallest possible object, used only to put a Variant in its object state.
class SinObjeto : public Objeto {};

TEST(Conversiones, RoundsHalfToEven) {
  // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2 again. 2.5001 is no
  // longer a tie and gives 3.
  struct {
    double x;
    int16_t entero;
  } casos[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-2.5, -2}, {-0.5, 0},
               {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {0.0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.x);
    // The three functions must agree, so a different rounding in one of them shows up here.
    EXPECT_EQ(c.entero, CInt(c.x));
    EXPECT_EQ(c.entero, CLng(c.x));
    EXPECT_EQ(c.entero, RedondearPar(c.x));
  }
  EXPECT_EQ(2, CByte(2.5));
  // Currency{25000} is 2.5 and rounds to 2, while Currency{35000} is 3.5 and rounds to 4.
  EXPECT_EQ(2, CInt(Currency{25000}));
  EXPECT_EQ(4, CInt(Currency{35000}));
  EXPECT_EQ(-2, CLng(Currency{-25000}));
}

TEST(Conversiones, RoundsCurrencyHalfToEvenAtTheFourthDecimal) {
  struct {
    const char* texto;
    // Counted in ten-thousandths. "0,00015" is 1.5 of them and gives 2, "0,00025" is 2.5 and also
    // gives 2, but "0,000251" is 2.51 and gives 3.
    int64_t valor;
  } casos[] = {{"0,00005", 0},
               {"0,00015", 2},
               {"0,00025", 2},
               {"-0,00025", -2},
               {"0,000251", 3},
               {"1.234,56789", 12345679},
               {"1234567890,1234", 12345678901234},
               {"0,3", 3000},
               {"1.234.567,89", 12345678900}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor, CCur(c.texto).valor);
  }
  EXPECT_EQ(5000, CurrencyDesdeDouble(0.5).valor);
  // A double must round to the same ten-thousandth as the equal text in the table.
  EXPECT_EQ(12345679, CCur(1234.56789).valor);
  EXPECT_EQ(0.5, DoubleDesdeCurrency(Currency{5000}));
}

TEST(Conversiones, KeepsEachTypeToItsRange) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Rounding comes before the range check. 32767.5 rounds to the even 32768 and overflows, while
  // -32768.5 rounds to -32768 and fits; in the same way -0.5 is a valid Byte, 0. For Currency, the
  // text ending in 58074 rounds down to the maximum, but 58075 is a tie whose even neighbour lies
  // one beyond it.
  struct {
    const char* nombre;
    // Held as a call, because converting while the table is built would throw before the loop
    // could check anything. int64_t is wide enough for the results of all these conversions,
    // including the raw Currency count.
    std::function<int64_t()> conversion;
    int64_t valor;  // expected unless it overflows
    bool desborda;
  } casos[] = {
      {"CInt 32767", [] { return CInt(int32_t{32767}); }, 32767, false},
      {"CInt 32768", [] { return CInt(int32_t{32768}); }, 0, true},
      {"CInt 32767.5 rounds to 32768", [] { return CInt(32767.5); }, 0, true},
      {"CInt -32768.5 rounds to -32768", [] { return CInt(-32768.5); }, -32768, false},
      {"CInt -32769", [] { return CInt(-32769.0); }, 0, true},
      {"CInt text 32768", [] { return CInt("32768"); }, 0, true},
      {"CLng 2147483647", [] { return CLng(2147483647.0); }, 2147483647, false},
      {"CLng 2147483647.5", [] { return CLng(2147483647.5); }, 0, true},
      {"CLng 2147483646.5", [] { return CLng(2147483646.5); }, 2147483646, false},
      {"CLng -2147483648.5", [] { return CLng(-2147483648.5); }, -2147483648LL, false},
      {"CLng text 2147483647,5", [] { return CLng("2147483647,5"); }, 0, true},
      {"CLng huge text", [] { return CLng("99999999999999999999999"); }, 0, true},
      {"CLng 1E300", [] { return CLng(1e300); }, 0, true},
      {"CByte 255", [] { return CByte(int16_t{255}); }, 255, false},
      {"CByte 255.5", [] { return CByte(255.5); }, 0, true},
      {"CByte -0.5", [] { return CByte(-0.5); }, 0, false},
      {"CByte -1", [] { return CByte(int16_t{-1}); }, 0, true},
      {"CByte True is 255", [] { return CByte(true); }, 255, false},
      {"CCur max", [] { return CCur("922337203685477,5807").valor; }, kMax, false},
      {"CCur max rounded", [] { return CCur("922337203685477,58074").valor; }, kMax, false},
      {"CCur beyond max", [] { return CCur("922337203685477,5808").valor; }, 0, true},
      {"CCur rounds beyond max", [] { return CCur("922337203685477,58075").valor; }, 0, true},
      {"CCur min", [] { return CCur("-922337203685477,5808").valor; }, kMin, false},
      {"CCur double beyond", [] { return CCur(1e15).valor; }, 0, true},
      {"CCur long", [] { return CCur(int32_t{-7}).valor; }, -70000, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.desborda) {
      // The expected valor is ignored for these rows, which is why they carry 0.
      EsperarError([&] { (void)c.conversion(); }, 6, kDesbordamiento);
    } else {
      EXPECT_EQ(c.valor, c.conversion());
    }
  }
}

TEST(Conversiones, NonFiniteDoublesOverflow) {
  // NaN compares false with any limit, so a check written only as "greater than the maximum" would
  // let it through.
  const double kValores[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  for (double x : kValores) {
    SCOPED_TRACE(x);
    EsperarError([&] { (void)CInt(x); }, 6, kDesbordamiento);
    EsperarError([&] { (void)CLng(x); }, 6, kDesbordamiento);
    EsperarError([&] { (void)CByte(x); }, 6, kDesbordamiento);
    EsperarError([&] { (void)CCur(x); }, 6, kDesbordamiento);
    EsperarError([&] { (void)CDate(x); }, 6, kDesbordamiento);
  }
  // Text too large for a double raises, but text too small for one becomes zero.
  EsperarError([] { (void)CDbl("1E400"); }, 6, kDesbordamiento);
  EXPECT_EQ(0.0, CDbl("1E-400"));
}

TEST(Conversiones, ReadsTextsBySpanishLocale) {
  // The point groups thousands and the comma marks decimals, so "1.234,5" is 1234.5. Outer blanks,
  // a sign, an exponent, a bare leading or trailing comma and the &H prefix are accepted too.
  struct {
    const char* texto;
    double valor;
  } casos[] = {{"1.234,5", 1234.5}, {"  12 ", 12}, {"-3,25", -3.25},       {"+7", 7},
               {"1,5E3", 1500},     {",5", 0.5},   {"1.234.567", 1234567}, {"&HFF", 255},
               {"12,", 12},         {"0012", 12},  {"1,5e-2", 0.015},      {"-0", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor, CDbl(c.texto));
  }
  EXPECT_EQ(12, CInt("  12 "));
  // Text is read as a number first and then rounded to even, so "2,5" gives 2 and "3,5" gives 4.
  EXPECT_EQ(2, CLng("2,5"));
  EXPECT_EQ(4, CLng("3,5"));
  EXPECT_EQ(15, CInt("1.5"));  // "." is the thousands separator here
}

TEST(Conversiones, TextThatIsNotANumberRaisesTypeMismatch) {
  // ".5" is refused although ",5" is a number, because the point is not the decimal sign here.
  // "12abc" and "1e" are refused as well: these conversions need the whole text to be a number,
  // unlike Val, which stops where the number ends.
  const char* const kTextos[] = {"",  "   ", "abc", "12abc", "1,2,3", "E5",
                                 "-", "1e",  ".5",  "1 2",   "$5"};
  for (const char* t : kTextos) {
    SCOPED_TRACE(t);
    EsperarError([&] { (void)CDbl(t); }, 13, kTipos);
    EsperarError([&] { (void)CInt(t); }, 13, kTipos);
    EsperarError([&] { (void)CCur(t); }, 13, kTipos);
    EsperarError([&] { (void)CByte(t); }, 13, kTipos);
    // IsNumeric has to give the same verdict as the conversions, without raising.
    EXPECT_FALSE(IsNumeric(t));
  }
  // An absent text fails as a number in the same way as an empty one, though CStr turns it into
  // "".
  EsperarError([] { (void)CDbl(Variant::TextoAusente()); }, 13, kTipos);
}

TEST(Conversiones, NullRaisesInvalidUseOfNull) {
  // Null is not Empty: Empty converts to zero or to an empty text, whereas Null is refused by each
  // conversion here.
  Variant n = Variant::Null();
  EsperarError([&] { (void)CStr(n); }, 94, kNull);
  EsperarError([&] { (void)CInt(n); }, 94, kNull);
  EsperarError([&] { (void)CLng(n); }, 94, kNull);
  EsperarError([&] { (void)CByte(n); }, 94, kNull);
  EsperarError([&] { (void)CCur(n); }, 94, kNull);
  EsperarError([&] { (void)CDbl(n); }, 94, kNull);
  EsperarError([&] { (void)CDate(n); }, 94, kNull);
  EsperarError([&] { (void)CBool(n); }, 94, kNull);
  EsperarError([&] { (void)Str(n); }, 94, kNull);
}

TEST(Conversiones, ObjectRaisesTypeMismatch) {
  Variant o(std::make_shared<SinObjeto>());
  EsperarError([&] { (void)CStr(o); }, 13, kTipos);
  EsperarError([&] { (void)CLng(o); }, 13, kTipos);
  EsperarError([&] { (void)CCur(o); }, 13, kTipos);
  EsperarError([&] { (void)CDbl(o); }, 13, kTipos);
  EsperarError([&] { (void)CDate(o); }, 13, kTipos);
  EsperarError([&] { (void)CBool(o); }, 13, kTipos);
  // The questions answer false for an object instead of raising.
  EXPECT_FALSE(IsNumeric(o));
  EXPECT_FALSE(IsDate(o));
}

TEST(Conversiones, EmptyConvertsAsZeroOrEmptyText) {
  // A default Variant is Empty. It converts to 0, while the empty text "" raises 13 when read as a
  // number.
  Variant e;
  EXPECT_EQ("", CStr(e));
  EXPECT_EQ(0, CInt(e));
  EXPECT_EQ(0, CLng(e));
  EXPECT_EQ(0, CByte(e));
  EXPECT_EQ(0, CCur(e).valor);
  EXPECT_EQ(0.0, CDbl(e));
  EXPECT_EQ(Fecha{0}, CDate(e));
  EXPECT_FALSE(CBool(e));
  EXPECT_EQ("", CStr(Variant::TextoAusente()));
}

TEST(Conversiones, TrueIsMinusOne) {
  EXPECT_EQ(-1, CInt(true));
  EXPECT_EQ(-1, CLng(true));
  EXPECT_EQ(-1.0, CDbl(true));
  // Minus one in ten-thousandths.
  EXPECT_EQ(-10000, CCur(true).valor);
  EXPECT_EQ(0, CLng(false));
  EXPECT_TRUE(CBool(int16_t{-1}));
  // 0.5 would round to 0, so CBool has to compare the value with zero before any rounding.
  EXPECT_TRUE(CBool(0.5));
  EXPECT_FALSE(CBool(Currency{0}));
}

TEST(Conversiones, WritesDoublesWithFifteenSignificantDigits) {
  // Fifteen digits hide the binary error: 0.1 + 0.2 is slightly above 0.3 and is written "0,3".
  // 1e14 is still written in full and 1e15 turns to an exponent; on the small side 0.0001 stays
  // plain and 1e-5 does not. Exponents have at least two digits, and negative zero loses its sign.
  struct {
    double x;
    const char* texto;
  } casos[] = {{1234.5, "1234,5"},
               {0.1, "0,1"},
               {1.0 / 3, "0,333333333333333"},
               {2.0 / 3, "0,666666666666667"},
               {1e20, "1E+20"},
               {1e-5, "1E-05"},
               {0.0001, "0,0001"},
               {1e15, "1E+15"},
               {1e14, "100000000000000"},
               {123456789012345678.0, "1,23456789012346E+17"},
               {-1.5, "-1,5"},
               {0.0, "0"},
               {-0.0, "0"},
               {1.5e-7, "1,5E-07"},
               {1e100, "1E+100"},
               {100, "100"},
               {0.1 + 0.2, "0,3"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.texto, CStr(c.x));
  }
}

TEST(Conversiones, WritesCurrencyWithUpToFourDecimals) {
  struct {
    // Zeros at the end of the decimals are dropped, so 12345000 becomes "1234,5". The lowest
    // int64_t has no positive counterpart in its type, so writing it by simply negating the value
    // would overflow.
    int64_t valor;
    const char* texto;
  } casos[] = {{12345000, "1234,5"},
               {70000, "7"},
               {-5000, "-0,5"},
               {1, "0,0001"},
               {0, "0"},
               {std::numeric_limits<int64_t>::min(), "-922337203685477,5808"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.texto, CStr(Currency{c.valor}));
  }
}

TEST(Conversiones, WritesOtherKindsAsTheRuntime) {
  EXPECT_EQ("Verdadero", CStr(true));
  EXPECT_EQ("Falso", CStr(false));
  EXPECT_EQ("-12", CStr(int16_t{-12}));
  EXPECT_EQ("255", CStr(uint8_t{255}));
  EXPECT_EQ("12/05/2004", CStr(DateSerial(2004, 5, 12)));
  // The time appears only when there is one, with no leading zero on the hour; without a date
  // part, the time is written alone.
  EXPECT_EQ("12/05/2004 9:05:03",
            CStr(Fecha{DateSerial(2004, 5, 12).serial + TimeSerial(9, 5, 3).serial}));
  EXPECT_EQ("9:05:03", CStr(TimeSerial(9, 5, 3)));
}

TEST(Conversiones, ReadsBooleanTexts) {
  // Words are taken in English or Spanish, in any case and with outer blanks. Other text is read
  // as a number and is true unless it is zero, so "0,5" is true.
  struct {
    const char* texto;
    bool valor;
  } casos[] = {{"True", true},   {"true", true},        {"FALSE", false}, {"Verdadero", true},
               {"falso", false}, {" VERDADERO ", true}, {"1", true},      {"0", false},
               {"-1", true},     {"0,5", true},         {"0,0", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor, CBool(c.texto));
  }
  EsperarError([] { (void)CBool("abc"); }, 13, kTipos);
  EsperarError([] { (void)CBool(""); }, 13, kTipos);
  EsperarError([] { (void)CBool("Sí"); }, 13, kTipos);
}

TEST(Conversiones, FollowsAChangedLocale) {
  // Declared before the settings change, so that its destructor undoes the change on the way out.
  RestaurarRegional restaurar;
  EstablecerRegional(Ingles());
  EXPECT_EQ(1234.5, CDbl("1,234.5"));
  EXPECT_EQ("1234.5", CStr(1234.5));
  EXPECT_EQ("0.5", CStr(Currency{5000}));
  EXPECT_EQ(12345000, CCur("1,234.5").valor);
  // With the order MDY the same digits mean 12 May; under the Spanish order they would be 5
  // December.
  EXPECT_EQ(DateSerial(2004, 5, 12), CDate("05/12/2004"));
  EXPECT_EQ("05/12/2004", CStr(DateSerial(2004, 5, 12)));
  EXPECT_EQ("True", CStr(true));
  EXPECT_TRUE(CBool("true"));
  // The local words follow the settings, so the Spanish one stops being accepted here.
  EsperarError([] { (void)CBool("Verdadero"); }, 13, kTipos);
  // Val does not follow the settings: the point is its decimal sign, and a comma ends the number.
  EXPECT_EQ(1.5, Val("1.5"));
  EXPECT_EQ(1.0, Val("1,5"));
}

TEST(Conversiones, ValReadsTheLeadingNumberWithAPoint) {
  // Blanks are skipped even between digits, so " 1 2 3" is 123, and reading stops at the first
  // character that does not fit. Hexadecimal values that fit 16 bits are taken as signed, so
  // &HFFFF is -1 and &H8000 is -32768, but &H10000 is 65536; eight digits are signed over 32 bits.
  struct {
    const char* texto;
    double valor;
  } casos[] = {{"12.50", 12.5},    {"1,5", 1},         {"", 0},        {"7abc", 7},
               {" 1 2 3", 123},    {"&HFF", 255},      {"&HFFFF", -1}, {"&H8000", -32768},
               {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"-  5", -5},
               {"1.5E3", 1500},    {"1.5D2", 150},     {"1e", 1},      {".5", 0.5},
               {"1.2.3", 1.2},     {"abc", 0},         {"1E-400", 0},  {"\t-3.25\n", -3.25}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor, Val(c.texto));
  }
  EsperarError([] { (void)Val("1E400"); }, 6, kDesbordamiento);
  // Nine digits starting with 1 need 33 bits, one more than a Long has.
  EsperarError([] { (void)Val("&H1FFFFFFFF"); }, 6, kDesbordamiento);
}

TEST(Conversiones, StrWritesAPointAndASpaceForPositives) {
  // A positive number or zero gets a space where the sign would stand. The decimal sign is a point
  // even though the Spanish settings are in force.
  EXPECT_EQ(" 5", Str(int16_t{5}));
  EXPECT_EQ("-5", Str(int32_t{-5}));
  EXPECT_EQ(" 1234.5", Str(1234.5));
  EXPECT_EQ("-0.25", Str(-0.25));
  EXPECT_EQ(" 0.5", Str(Currency{5000}));
  EXPECT_EQ(" 0", Str(Variant()));
  EXPECT_EQ(" 1E+20", Str(1e20));
}

TEST(Conversiones, TellsNumericValues) {
  // Empty counts as a number but the empty text does not. A date is refused although it holds a
  // numeric serial, and a text beyond the range of a double gives false rather than error 6.
  struct {
    const char* nombre;
    Variant v;
    bool numerico;
  } casos[] = {{"empty", Variant(), true},
               {"whole text", Variant("12"), true},
               {"spanish text", Variant("1.234,5"), true},
               {"padded text", Variant("  3 "), true},
               {"hex text", Variant("&HFF"), true},
               {"word", Variant("abc"), false},
               {"empty text", Variant(""), false},
               {"beyond a double", Variant("1E400"), false},
               {"null", Variant::Null(), false},
               {"date", Variant(DateSerial(2004, 5, 12)), false},
               {"boolean", Variant(true), true},
               {"long", Variant(int32_t{5}), true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.numerico, IsNumeric(c.v));
  }
}

TEST(Conversiones, TellsDates) {
  // The day must exist in that year, so 29 February passes for 2004 and fails for 2003. A number
  // or Empty is not a date here, even though CDate converts both.
  struct {
    const char* nombre;
    Variant v;
    bool fecha;
  } casos[] = {
      {"valid", Variant("12/05/2004"), true},    {"31 February", Variant("31/02/2004"), false},
      {"leap day", Variant("29/02/2004"), true}, {"no leap day", Variant("29/02/2003"), false},
      {"word", Variant("abc"), false},           {"empty text", Variant(""), false},
      {"time", Variant("10:30"), true},          {"number", Variant(5.0), false},
      {"date", Variant(Fecha{38119}), true},     {"empty", Variant(), false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.fecha, IsDate(c.v));
  }
}

TEST(Conversiones, ConvertsToDates) {
  EXPECT_EQ(DateSerial(2004, 5, 12), CDate("12/05/2004"));
  // Days are the whole part of a serial and the time its fraction, so adding the two serials gives
  // the combined moment.
  EXPECT_EQ(DateSerial(2004, 5, 12).serial + TimeSerial(10, 30, 15).serial,
            CDate("12/05/2004 10:30:15").serial);
  EXPECT_EQ(Fecha{38000.5}, CDate(38000.5));
  // True is -1, which as a serial is the day before day zero.
  EXPECT_EQ(Fecha{-1}, CDate(true));
  EsperarError([] { (void)CDate("31/02/2004"); }, 13, kTipos);
  // A number is taken as a serial, but the same digits as text are not a date.
  EsperarError([] { (void)CDate("38000"); }, 13, kTipos);
  // Numbers outside the range of dates raise 6, whereas unreadable or impossible texts raise 13.
  EsperarError([] { (void)CDate(1e10); }, 6, kDesbordamiento);
  EsperarError([] { (void)CDate(-657435.0); }, 6, kDesbordamiento);
}

}  // namespace
}  // namespace plataforma
