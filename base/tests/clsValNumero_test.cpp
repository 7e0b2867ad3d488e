/*
 * Checks clsValNumero, which splits a decimal number written as text into sign, leading zeros,
 * integer part, separator and decimals. Assigning a new text or a new list of separators runs the
 * analysis once and stores the parts, which the getters then return. Shape errors give codes 1 to
 * 3 according to where reading stopped, while internal failures give 100 and usually a message
 * box. Several tests use that 100 as a marker: if it is still there after a call, no new analysis
 * took place.
 */
#include "base/clsValNumero.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using plataforma::pruebas::TextoCaja;
using QZBase::clsValNumero;

TEST(clsValNumero, StartsEmpty) {
  clsValNumero v;
  EXPECT_EQ("", v.strValor());
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
  EXPECT_EQ(".,", v.strSeparadores_Decimales_Validos());
}

TEST(clsValNumero, ReadsThePartsOfARightNumber) {
  struct {
    const char* texto;
    const char* entero;
    // Counts the digits left after dropping leading zeros, but the last zero always stays: 007
    // gives one digit and two zeros, and 000 also gives one digit, 0, and two zeros.
    int16_t enteros;
    int16_t ceros;
    // A right number without decimals reports a blank here, not an empty text. In 5. the separator
    // is present with no decimals after it, so it still counts as decimal.
    const char* separador;
    const char* decimal;
    int16_t decimales;
    // The decimals read as a whole number, so 05 gives 5. The count of decimals is needed to scale
    // it: 5 / 10^2 = 0.05.
    double dblDecimal;
    double numerico;
    // A leading blank is a sign in its own right and means positive. It also allows a number to
    // start with the separator: " .5" is right, while ".5" alone is not.
    const char* signo;
    // Follows the sign, not the value, so "-" and "-0" are negative and zero at once.
    bool negativo;
    bool cero;
  } casos[] = {
      {"1234,56", "1234", 4, 0, ",", "56", 2, 56, 1234.56, "", false, false},
      {"-0,50", "0", 1, 0, ",", "50", 2, 50, -0.5, "-", true, false},
      {"007", "7", 1, 2, " ", "", 0, 0, 7, "", false, false},
      {"000", "0", 1, 2, " ", "", 0, 0, 0, "", false, true},
      {"100", "100", 3, 0, " ", "", 0, 0, 100, "", false, false},
      {"-", "", 0, 0, " ", "", 0, 0, 0, "-", true, true},
      {"+", "", 0, 0, " ", "", 0, 0, 0, "+", false, true},
      {" ", "", 0, 0, " ", "", 0, 0, 0, " ", false, true},
      {"-.5", "", 0, 0, ".", "5", 1, 5, -0.5, "-", true, false},
      {" .5", "", 0, 0, ".", "5", 1, 5, 0.5, " ", false, false},
      {"5.", "5", 1, 0, ".", "", 0, 0, 5, "", false, false},
      {" 1", "1", 1, 0, " ", "", 0, 0, 1, " ", false, false},
      {"1.234", "1", 1, 0, ".", "234", 3, 234, 1.234, "", false, false},
      {"0,05", "0", 1, 0, ",", "05", 2, 5, 0.05, "", false, false},
      {"-0", "0", 1, 0, " ", "", 0, 0, 0, "-", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.texto + "]");
    clsValNumero v;
    v.strValor(c.texto);
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(0, v.intError());
    // The text is kept exactly as given, without trimming, because the leading blank carries
    // meaning.
    EXPECT_EQ(c.texto, v.strValor());
    EXPECT_EQ(c.entero, v.strValor_Entero());
    EXPECT_EQ(c.enteros, v.intNum_Enteros());
    EXPECT_EQ(c.ceros, v.intNum_Ceros_Izquierda());
    EXPECT_EQ(c.separador, v.strSeparador_Decimal());
    EXPECT_EQ(std::string(c.separador) != " ", v.booEs_Decimal());
    EXPECT_EQ(c.decimal, v.strValor_Decimal());
    EXPECT_EQ(c.decimales, v.intNum_Decimales());
    EXPECT_DOUBLE_EQ(c.dblDecimal, v.dblValor_Decimal());
    // The number is put together from its parts, so it is compared with a small tolerance for
    // rounding.
    EXPECT_DOUBLE_EQ(c.numerico, v.dblValor_Numerico());
    EXPECT_EQ(c.signo, v.strSigno());
    EXPECT_EQ(std::string(c.signo) != "", v.booTiene_Signo());
    EXPECT_EQ(c.negativo, v.booNegativo());
    EXPECT_EQ(!c.negativo, v.booPositivo());
    EXPECT_EQ(c.cero, v.booEs_Cero());
  }
}

// The code tells where reading stopped: 1 at the first character, 2 in the integer part, 3 after
// the separator. "--1" gives 2 because the first minus is a valid sign, and "1,234.5" gives 3
// because the second separator falls among the decimals. A trailing blank is an error, and a tab
// can't stand in for the leading blank.
TEST(clsValNumero, GivesShapeCodes) {
  struct {
    const char* texto;
    int16_t codigo;
  } casos[] = {{".5", 1},  {"a", 1},  {"1,234.5", 3}, {"12a", 2}, {"1 ", 2}, {"1.2.3", 3},
               {"--1", 2}, {"1-", 2}, {"ñ", 1},       {"1,ñ", 3}, {"\t1", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.texto + "]");
    clsValNumero v;
    v.strValor(c.texto);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(c.codigo, v.intError());
    EXPECT_EQ(c.texto, v.strValor());
    EXPECT_EQ("", v.strSeparador_Decimal());
    EXPECT_EQ("", v.strValor_Entero());
    EXPECT_EQ("", v.strSigno());
    EXPECT_EQ("", v.strEntero_con_miles());
    // With a wrong text booPositivo is false too, so it isn't simply the opposite of booNegativo.
    EXPECT_FALSE(v.booPositivo());
    EXPECT_FALSE(v.booEs_Cero());
    EXPECT_EQ(0, v.dblValor_Numerico());
    EXPECT_EQ(0, v.intNum_Enteros());
  }
}

// Groups are counted from the right, so 1234567 splits into 1, 234 and 567, and 123456 gets no
// separator in front. Only the integer part is returned: sign, decimals and leading zeros are
// dropped, and -1234 gives 1.234.
TEST(clsValNumero, GroupsThousands) {
  using plataforma::Variant;
  struct {
    const char* texto;
    // With no value the groups are joined by a dot. Only the first character of a longer text is
    // used, so "ab" gives 1a234a567, and a number is turned into text first, so 7 gives 17234.
    std::optional<Variant> separador;
    const char* esperado;
  } casos[] = {
      {"1234567", std::nullopt, "1.234.567"},
      {"123", std::nullopt, "123"},
      {"1234", std::nullopt, "1.234"},
      {"1234,56", std::nullopt, "1.234"},
      {"1234567", Variant(" "), "1 234 567"},
      {"1234567", Variant("ab"), "1a234a567"},
      {"1234567", Variant(""), "1234567"},
      {"-1234", std::nullopt, "1.234"},
      {"123456", std::nullopt, "123.456"},
      {"0001234", std::nullopt, "1.234"},
      {"-", std::nullopt, ""},
      {"1234", Variant(int16_t{7}), "17234"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValNumero v;
    v.strValor(c.texto);
    EXPECT_EQ(c.esperado, v.strEntero_con_miles(c.separador));
  }
}

TEST(clsValNumero, ReadsWithTheDecimalSeparatorsSet) {
  clsValNumero v;
  v.strSeparadores_Decimales_Validos(",");
  v.strValor("1.5");
  // With the comma as the only separator, the dot is a wrong character in the integer part.
  EXPECT_EQ(2, v.intError());

  clsValNumero cualquiera;
  cualquiera.strSeparadores_Decimales_Validos("");
  cualquiera.strValor("1x5");
  EXPECT_TRUE(cualquiera.booVal_Correcto());
  EXPECT_EQ("x", cualquiera.strSeparador_Decimal());
  EXPECT_DOUBLE_EQ(1.5, cualquiera.dblValor_Numerico());
  cualquiera.strValor("1€5");
  // The euro sign takes several bytes in UTF-8 but comes back whole, so the text is read by
  // characters.
  EXPECT_EQ("€", cualquiera.strSeparador_Decimal());
}

// Changing the list judges the held text again at once: 1.5 fails when only the comma is allowed
// and is right again with the dot, without being reassigned.
TEST(clsValNumero, AnalysesAgainWhenTheSeparatorsChange) {
  clsValNumero v;
  v.strValor("1.5");
  ASSERT_TRUE(v.booVal_Correcto());
  v.strSeparadores_Decimales_Validos(",");
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_EQ(2, v.intError());
  v.strSeparadores_Decimales_Validos(".");
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
}

TEST(clsValNumero, IgnoresAnUnchangedSetting) {
  plataforma::GrabadorMensajes grabador;
  clsValNumero v;
  v.strValor("1.5");
  {
    // The fault lives in its own block so that it is gone before the settings are tried. The
    // failed getter leaves the 100 that serves as marker.
    FalloProvocado fallo("clsValNumero", "Get_booEs_Cero");
    v.booEs_Cero();
  }
  ASSERT_EQ(100, v.intError());
  v.strSeparadores_Decimales_Validos(".,");
  EXPECT_EQ(100, v.intError());
  // The lists are compared as text, so the same two separators in another order count as a change
  // and the analysis runs again.
  v.strSeparadores_Decimales_Validos(",.");
  EXPECT_EQ(0, v.intError());
}

// With no text held, a new list is stored without an analysis, so no error code appears.
TEST(clsValNumero, OnlyStoresASettingWithoutText) {
  clsValNumero v;
  v.strSeparadores_Decimales_Validos(",");
  EXPECT_EQ(",", v.strSeparadores_Decimales_Validos());
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_EQ(0, v.intError());
}

// Nothing of -12,5 may remain once the text is emptied, neither the parts nor the sign.
TEST(clsValNumero, ForgetsTheValueWhenTheTextIsEmptied) {
  clsValNumero v;
  v.strValor("-12,5");
  v.strValor("");
  EXPECT_EQ("", v.strValor());
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
  EXPECT_EQ("", v.strValor_Entero());
  EXPECT_EQ(0, v.dblValor_Numerico());
  EXPECT_FALSE(v.booNegativo());
}

TEST(clsValNumero, AnalysesTheSameTextOnce) {
  plataforma::GrabadorMensajes grabador;
  clsValNumero v;
  v.strValor("12a");
  ASSERT_EQ(2, v.intError());
  v.strValor("12a");
  EXPECT_EQ(2, v.intError());

  v.strValor("5");
  {
    FalloProvocado fallo("clsValNumero", "Get_strSigno");
    v.strSigno();
  }
  // The same text again skips the analysis, so the 100 from the failed getter survives.
  v.strValor("5");
  EXPECT_EQ(100, v.intError());
  // The added blank makes this a different text, which is analysed, clears the code and counts as
  // having a sign.
  v.strValor(" 5");
  EXPECT_EQ(0, v.intError());
  EXPECT_TRUE(v.booTiene_Signo());
}

// A failing member returns a neutral value (empty, 0 or false), shows one box and sets code 100
// whatever the runtime error was. The error itself appears only in the text of the box.
TEST(clsValNumero, ReportsInternalFailuresInABox) {
  using Accion = std::function<void(clsValNumero&)>;
  struct {
    const char* rutina;
    // Kept apart from the routine name because strEntero_con_miles puts a prefix in its title and
    // the others don't.
    const char* titulo;
    Accion accion;
    int16_t codigo;
  } casos[] = {
      {"strEntero_con_miles", "[ValNumero]strEntero_con_miles",
       [](clsValNumero& v) { EXPECT_EQ("", v.strEntero_con_miles()); }, 100},
      {"Get_booEs_Cero", "Get_booEs_Cero", [](clsValNumero& v) { EXPECT_FALSE(v.booEs_Cero()); },
       100},
      {"Get_booEs_Decimal", "Get_booEs_Decimal",
       [](clsValNumero& v) { EXPECT_FALSE(v.booEs_Decimal()); }, 100},
      {"Get_strSeparador_Decimal", "Get_strSeparador_Decimal",
       [](clsValNumero& v) { EXPECT_EQ("", v.strSeparador_Decimal()); }, 100},
      {"Get_dblValor_Entero", "Get_dblValor_Entero",
       [](clsValNumero& v) { EXPECT_EQ(0, v.dblValor_Entero()); }, 100},
      {"Get_dblValor_Numerico", "Get_dblValor_Numerico",
       [](clsValNumero& v) { EXPECT_EQ(0, v.dblValor_Numerico()); }, 100},
      {"Get_dblValor_Decimal", "Get_dblValor_Decimal",
       [](clsValNumero& v) { EXPECT_EQ(0, v.dblValor_Decimal()); }, 100},
      {"Get_strValor_Entero", "Get_strValor_Entero",
       [](clsValNumero& v) { EXPECT_EQ("", v.strValor_Entero()); }, 100},
      {"Get_strValor_Decimal", "Get_strValor_Decimal",
       [](clsValNumero& v) { EXPECT_EQ("", v.strValor_Decimal()); }, 100},
      {"Get_intNum_Enteros", "Get_intNum_Enteros",
       [](clsValNumero& v) { EXPECT_EQ(0, v.intNum_Enteros()); }, 100},
      {"Get_intNum_Decimales", "Get_intNum_Decimales",
       [](clsValNumero& v) { EXPECT_EQ(0, v.intNum_Decimales()); }, 100},
      {"Get_strSigno", "Get_strSigno", [](clsValNumero& v) { EXPECT_EQ("", v.strSigno()); }, 100},
      {"Get_booNegativo", "Get_booNegativo", [](clsValNumero& v) { EXPECT_FALSE(v.booNegativo()); },
       100},
      {"Get_booPositivo", "Get_booPositivo", [](clsValNumero& v) { EXPECT_FALSE(v.booPositivo()); },
       100},
      {"Get_intNum_Ceros_Izquierda", "Get_intNum_Ceros_Izquierda",
       [](clsValNumero& v) { EXPECT_EQ(0, v.intNum_Ceros_Izquierda()); }, 100},
      {"Get_booTiene_Signo", "Get_booTiene_Signo",
       [](clsValNumero& v) { EXPECT_FALSE(v.booTiene_Signo()); }, 100},
      {"Analizar", "Analizar",
       [](clsValNumero& v) {
         // The text has to differ from -12,5, or the assignment would be skipped and Analizar
         // would never run.
         v.strValor("3");
         EXPECT_FALSE(v.booFmt_Correcto());
       },
       100},
      // The analysis that follows a failed reset succeeds and clears the code.
      {"Iniciar_Propiedades", "Iniciar_Propiedades", [](clsValNumero& v) { v.strValor("3"); }, 0},
      {"Let_strValor", "Let_strValor",
       [](clsValNumero& v) {
         v.strValor("3");
         // A failed assignment keeps the earlier text.
         EXPECT_EQ("-12,5", v.strValor());
       },
       100},
      {"Let_strSeparadores_Decimales_Validos", "Let_strSeparadores_Decimales_Validos",
       [](clsValNumero& v) {
         v.strSeparadores_Decimales_Validos(",");
         EXPECT_EQ(".,", v.strSeparadores_Decimales_Validos());
       },
       100},
      {"Get_strSeparadores_Decimales_Validos", "Get_strSeparadores_Decimales_Validos",
       [](clsValNumero& v) { EXPECT_EQ("", v.strSeparadores_Decimales_Validos()); }, 100},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes grabador;
    clsValNumero v;
    // Set before the fault is armed, since the assignment itself runs some of the routines under
    // test. A negative number with decimals makes several neutral results stand out: booNegativo,
    // for one, would normally be true.
    v.strValor("-12,5");
    FalloProvocado fallo("clsValNumero", c.rutina, plataforma::vbErrSubindice);
    c.accion(v);
    EXPECT_EQ(1, fallo.disparos());
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(TextoCaja(plataforma::vbErrSubindice), grabador->cajas[0].texto);
    EXPECT_EQ(10, grabador->cajas[0].botones);
    EXPECT_EQ(c.titulo, grabador->cajas[0].titulo);
    EXPECT_EQ(c.codigo, v.intError());
  }
}

// These four getters show no box when they fail. All of them run on each pass and only the armed
// one breaks, so the count shows that the fault was reached.
TEST(clsValNumero, EndsQuietlyInTheUntitledGetters) {
  plataforma::GrabadorMensajes grabador;
  clsValNumero v;
  v.strValor("8");
  for (const char* rutina :
       {"Get_intError", "Get_booVal_Correcto", "Get_booFmt_Correcto", "Get_strValor"}) {
    SCOPED_TRACE(rutina);
    FalloProvocado fallo("clsValNumero", rutina);
    v.intError();
    v.booVal_Correcto();
    v.booFmt_Correcto();
    v.strValor();
    EXPECT_EQ(1, fallo.disparos());
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

// A Null separator isn't the same as leaving it out: it raises the runtime's Null error, which
// ends in a box, code 100 and an empty result.
TEST(clsValNumero, ReportsANullThousandsSeparator) {
  plataforma::GrabadorMensajes grabador;
  clsValNumero v;
  v.strValor("1234");
  EXPECT_EQ("", v.strEntero_con_miles(plataforma::Variant::Null()));
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ(TextoCaja(plataforma::vbErrNull), grabador->cajas[0].texto);
  EXPECT_EQ("[ValNumero]strEntero_con_miles", grabador->cajas[0].titulo);
  EXPECT_EQ(100, v.intError());
}

// Any overflow during the analysis ends as an internal failure, code 100, and not as a shape code.
// A double reaches about 1.8 x 10^308, so 309 nines don't fit. The 400 zero decimals are worth 0,
// but their divisor, 10^400, is too large. The 40000 zeros pass 32767, the highest 16-bit
// position.
TEST(clsValNumero, OverflowsOnPartsTooLongForTheirCounts) {
  struct {
    std::string texto;
    const char* motivo;
  } casos[] = {
      {std::string(309, '9'), "an integer part beyond a double"},
      {"1," + std::string(309, '9'), "a decimal part beyond a double"},
      {"1," + std::string(400, '0'), "a power of ten beyond a double"},
      {std::string(40000, '0'), "a position beyond 16 bits"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    plataforma::GrabadorMensajes grabador;
    clsValNumero v;
    v.strValor(c.texto);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(100, v.intError());
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(TextoCaja(plataforma::vbErrDesbordamiento), grabador->cajas[0].texto);
    EXPECT_EQ("Analizar", grabador->cajas[0].titulo);
  }
}

// The text is far longer than a 16-bit position can count, yet there is no overflow, because
// reading stops at the x in second place.
TEST(clsValNumero, StopsEarlyInALongWrongText) {
  plataforma::GrabadorMensajes grabador;
  clsValNumero v;
  v.strValor("1x" + std::string(100000, '5'));
  EXPECT_EQ(2, v.intError());
  EXPECT_TRUE(grabador->cajas.empty());
}

// Stays inside both limits: 300 nines and the divisor 10^300 fit in a double, and the 601
// characters fit in a 16-bit position.
TEST(clsValNumero, ReadsALongRightNumber) {
  clsValNumero v;
  v.strValor(std::string(300, '9') + "," + std::string(300, '1'));
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(300, v.intNum_Enteros());
  EXPECT_EQ(300, v.intNum_Decimales());
}

}  // namespace
