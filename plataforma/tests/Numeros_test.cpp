/*
 * Checks the reading of typed numbers, the stored form of numbers, and the rounding and writing of
 * Currency amounts. A Currency holds an integer count of ten-thousandths, so 12345000 is 1234.50.
 * Typed text is read with the regional separators in force, by default a comma for decimals and a
 * period for thousands, while strX gives a form with a period whatever those are. Amounts go
 * through MultiplicarImporte or RedondearImporte, which work on whole numbers and raise errors 5
 * and 6 for a zero divisor and for a result out of range.
 */
#include "plataforma/Numeros.h"

#include <gtest/gtest.h>

#include "plataforma/Configuracion.h"
#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

// The regional settings are shared by the whole process, so the defaults return when the test
// ends, even if it ends early.
struct RestaurarRegional {
  ~RestaurarRegional() { EstablecerRegional(ConfiguracionRegional{}); }
};

TEST(Numeros, ReadsWhatTheUserTypedAndNothingElse) {
  struct Caso {
    const char* texto;
    const char* x;  // nullptr: refused
  };
  const Caso casos[] = {
      {"12,50", "12.50"},
      {"12.50", "12.50"},
      {"1.5", "1.5"},
      {"1234.56", "1234.56"},
      {"1.234,56", "1234.56"},
      {"1.234.567", "1234567"},
      {"-1.234", "-1.234"},
      {" +7 ", "7"},
      {",5", "0.5"},
      {".5", "0.5"},
      {"5,", "5"},
      {"0", "0"},
      {"1,2,3", nullptr},
      {"12,,5", nullptr},
      {",", nullptr},
      {"abc", nullptr},
      {"", nullptr},
      {"-", nullptr},
      {"1.23,4", nullptr},
      {"1.2.3", nullptr},
      {"1,234.5", nullptr},
      {"12a", nullptr},
      {"1 234", nullptr},
      {"+-5", nullptr},
      {"1.234.56", nullptr},
      {".1.234", nullptr},
  };
  // A lone period is a decimal mark, so "-1.234" is about minus one and a quarter, but "1.234.567"
  // has two and they separate thousands. Groups after a separator need three digits: "1.23,4" and
  // "1.234.56" are refused. Blanks are accepted around the number, not inside it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto numero = LeerNumeroTecleado(c.texto);
    if (c.x == nullptr) {
      EXPECT_FALSE(numero.has_value());
    } else {
      ASSERT_TRUE(numero.has_value());
      EXPECT_EQ(c.x, numero->strX());
    }
  }
  EXPECT_DOUBLE_EQ(1234.56, LeerNumeroTecleado("1.234,56")->dblValor());
  // Currency keeps four decimals, so ,45666 rounds to ,4567.
  EXPECT_EQ(-12345678901234567, LeerNumeroTecleado("-1.234.567.890.123,45666")->curValor().valor);
  // The largest amount is 922337203685477,5807; this is one ten-thousandth more.
  EXPECT_THROW(LeerNumeroTecleado("922337203685477,5808")->curValor(), ErrorVB);
}

TEST(Numeros, FollowsTheRegionalSeparators) {
  RestaurarRegional restaurar;
  ConfiguracionRegional ingles;
  ingles.separadorDecimal = ".";
  ingles.separadorMiles = ",";
  EstablecerRegional(ingles);
  EXPECT_EQ("1234.5", LeerNumeroTecleado("1,234.5")->strX());
  EXPECT_EQ("1234567", LeerNumeroTecleado("1,234,567")->strX());
  // With the separators swapped, the comma after the period is a misplaced thousands mark.
  EXPECT_FALSE(LeerNumeroTecleado("1.234,5").has_value());
  EXPECT_EQ("1,234.50", EscribirImporte(Currency{12345000}, 2));
}

TEST(Numeros, TheDecimalMarkOfAPartlyTypedText) {
  const std::pair<const char*, const char*> casos[] = {{"-1.234,56", ","}, {"12.5", "."},
                                                       {"1.234.567", ","}, {"+,5", ","},
                                                       {"", ","},          {"1,2.3", ","}};
  // The text may be unfinished or wrong, yet a mark is still given: the regional one, unless a
  // lone period takes its place as in "12.5".
  for (const auto& [texto, marca] : casos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(marca, SeparadorDecimalDe(texto));
  }
}

TEST(Numeros, SplitsAPartlyTypedText) {
  struct Caso {
    const char* texto;
    const char* signo;
    const char* entero;
    const char* decimal;
  };
  const Caso casos[] = {{"-1.234,56", "-", "1234", "56"}, {"12.5", "", "12", "5"},
                        {"1.234.", "", "1234", ""},       {"+,5", "+", "", "5"},
                        {"1,2,3", "", "1", "23"},         {"  ", "", "", ""}};
  // Splitting does not refuse bad text as reading does: "1,2,3" is cut at the first comma and
  // loses the second, giving "1" and "23".
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const NumeroTecleado partes = TrocearNumeroTecleado(c.texto);
    EXPECT_EQ(c.signo, partes.strSigno);
    EXPECT_EQ(c.entero, partes.strEntero);
    EXPECT_EQ(c.decimal, partes.strDecimal);
  }
}

TEST(Numeros, StoredForm) {
  // The stored form takes a period as decimal mark and no thousands, blanks or exponent. Digits
  // may be missing on one side of the period but not on both.
  for (const char* si : {"0", "-12", "+3.5", "1234.56", ".5", "5."})
    EXPECT_TRUE(EsNumeroAlmacenado(si)) << si;
  for (const char* no : {"", ".", "-", "1.2.3", "1,5", " 5", "1e3", "1.2,3"})
    EXPECT_FALSE(EsNumeroAlmacenado(no)) << no;
}

// Rounding an amount within half a unit of the ends of the range used to
// overflow 64 bits and give an amount of the other sign.
TEST(Numeros, AmountArithmeticRoundsHalvesByItsRuleAndRaises6BeyondTheRange) {
  constexpr int64_t kMax = INT64_MAX;
  constexpr int64_t kMin = INT64_MIN;
  // One more than kMin, because kMin itself is a valid expected result in "smallest amount".
  constexpr int64_t kDesborda = kMin + 1;  // as an expected result: raises 6
  struct Caso {
    const char* caso;
    int64_t importe, multiplicador, divisor;
    Mitad mitad;
    int64_t esperado;  // kDesborda: raises 6
  } casos[] = {
      {"tie to even down", 1, 500000, 1000000, Mitad::AlPar, 0},
      {"tie to even up", 3, 500000, 1000000, Mitad::AlPar, 2},
      {"negative tie to even", -3, 500000, 1000000, Mitad::AlPar, -2},
      {"above the half", 1, 510000, 1000000, Mitad::AlPar, 1},
      {"half away from zero", -5, 1, 10, Mitad::AlejadaDelCero, -1},
      {"positive half away from zero", 5, 1, 10, Mitad::AlejadaDelCero, 1},
      {"negative half towards plus infinity", -5, 1, 10, Mitad::HaciaArriba, 0},
      {"past the negative half", -6, 1, 10, Mitad::HaciaArriba, -1},
      {"positive half towards plus infinity", 5, 1, 10, Mitad::HaciaArriba, 1},
      {"exact", 10000000, 950000, 1000000, Mitad::AlPar, 9500000},
      {"whole range through 128 bits", kMax, 1000000, 1000000, Mitad::AlPar, kMax},
      {"smallest amount", kMin, 1, 1, Mitad::AlejadaDelCero, kMin},
      {"beyond the top", kMax, 2000000, 1000000, Mitad::AlPar, kDesborda},
      {"beyond the bottom", kMin, -1, 1, Mitad::AlPar, kDesborda},
  };
  // The result is importe * multiplicador / divisor, rounded once. With 3, 500000 and 1000000 it
  // is 1.5, and the tie goes to the even 2. For kMax times 1000000 the product exceeds 64 bits
  // although the result fits, so the range must be checked after the division.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.esperado == kDesborda) {
      EXPECT_EQ(6, pruebas::NumeroDeError([&] {
                  MultiplicarImporte(Currency{c.importe}, c.multiplicador, c.divisor, c.mitad);
                }));
    } else {
      EXPECT_EQ(c.esperado,
                MultiplicarImporte(Currency{c.importe}, c.multiplicador, c.divisor, c.mitad).valor);
    }
  }
  EXPECT_EQ(5, pruebas::NumeroDeError([] { MultiplicarImporte(Currency{1}, 1, 0, Mitad::AlPar); }));

  struct Redondeo {
    int64_t importe;
    int decimales;
    Mitad mitad;
    int64_t esperado;  // kDesborda: raises 6
  } redondeos[] = {
      {-25000, 0, Mitad::HaciaArriba, -20000},     {-25001, 0, Mitad::HaciaArriba, -30000},
      {-25000, 0, Mitad::AlejadaDelCero, -30000},  {-25000, 0, Mitad::AlPar, -20000},
      {-35000, 0, Mitad::AlPar, -40000},           {5, 3, Mitad::HaciaArriba, 10},
      {kMin, 2, Mitad::HaciaArriba, kMin + 8},     {kMax, 2, Mitad::HaciaArriba, kMax - 7},
      {kMax, 4, Mitad::AlejadaDelCero, kMax},      {kMax, 0, Mitad::AlejadaDelCero, kDesborda},
      {kMin, 0, Mitad::AlejadaDelCero, kDesborda}, {kMin, 0, Mitad::HaciaArriba, kDesborda},
      {kMax, 0, Mitad::AlPar, kDesborda},
  };
  // -25000 is -2.5: at 0 decimals it gives -2 upwards or to even, and -3 away from zero. kMin ends
  // in 5808, so at 2 decimals the last 8 units go and kMin + 8 remains; at 0 decimals the rounded
  // amount falls below the range.
  for (const Redondeo& r : redondeos) {
    SCOPED_TRACE(std::to_string(r.importe) + " at " + std::to_string(r.decimales));
    if (r.esperado == kDesborda) {
      EXPECT_EQ(6, pruebas::NumeroDeError(
                       [&] { RedondearImporte(Currency{r.importe}, r.decimales, r.mitad); }));
    } else {
      EXPECT_EQ(r.esperado, RedondearImporte(Currency{r.importe}, r.decimales, r.mitad).valor);
    }
  }
}

TEST(Numeros, AmountsRoundHalvesAwayFromZero) {
  struct Caso {
    int64_t valor;
    int decimales;
    int64_t esperado;
  };
  const Caso casos[] = {
      {26750, 2, 26800},   {-26750, 2, -26800}, {26650, 2, 26700}, {26749, 2, 26700},
      {125000, 0, 130000}, {-5000, 0, -10000},  {4999, 0, 0},      {12345, 4, 12345},
  };
  // Without a rule given, halves go away from zero: -26750 is -2.675 and becomes -2.68.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(c.esperado, RedondearImporte(Currency{c.valor}, c.decimales).valor);
  }
  // As a double, 2.675 lies slightly below the half, so rounding its binary value would give 2.67;
  // the result has to follow the decimal digits.
  EXPECT_DOUBLE_EQ(2.68, RedondearImporte(2.675, 2));
  EXPECT_DOUBLE_EQ(-1.01, RedondearImporte(-1.005, 2));
}

TEST(Numeros, WritesAmountsWithTheRegionalSeparators) {
  EXPECT_EQ("1.234.567,89", EscribirImporte(Currency{12345678900}, 2));
  EXPECT_EQ("1234567,89", EscribirImporte(Currency{12345678900}, 2, false));
  // -50 is -0.0050, a half that goes away from zero; 49 in the next case is just short of it and
  // leaves 0,00.
  EXPECT_EQ("-0,01", EscribirImporte(Currency{-50}, 2));
  EXPECT_EQ("0,00", EscribirImporte(Currency{49}, 2));
  EXPECT_EQ("13", EscribirImporte(Currency{125000}, 0));
  // The smallest amount has no positive counterpart in 64 bits, so it cannot be written by just
  // changing its sign.
  EXPECT_EQ("-922.337.203.685.477,58", EscribirImporte(Currency{INT64_MIN}, 2));
}

}  // namespace
}  // namespace plataforma
