/*
 * Checks the validator that takes a typed date apart, first by shape and then by value. strValor
 * starts the analysis, and changing the order, the separators or a year bound repeats it on the
 * stored text, so the getters describe the text under the current settings. A text of the wrong
 * shape empties the parts, while a wrong value keeps them readable and sets a code. Two-digit
 * years depend on today's date, which is why several tests fix the clock. The last tests make
 * single routines fail, to pin down which of them report in a box and which end quietly.
 */
#include "base/clsValFecha.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "plataforma/Configuracion.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using plataforma::pruebas::TextoCaja;
using QZBase::clsValFecha;
using QZBase::tipFormatoFecha;

// Fixes today's date for the life of the guard.
class RelojFijo {
 public:
  RelojFijo(int32_t ano, int32_t mes, int32_t dia) {
    const plataforma::Fecha hoy = plataforma::DateSerial(ano, mes, dia);
    // The date is captured by value because the function stays in use after this constructor has
    // returned.
    plataforma::EstablecerReloj([hoy] { return hoy; });
  }
  // An empty function takes the fixed date away, so a test that leaves early does not pass its
  // date on to the next one.
  ~RelojFijo() { plataforma::EstablecerReloj({}); }
};

TEST(clsValFecha, StartsWithTheDefaults) {
  clsValFecha v;
  EXPECT_EQ("", v.strValor());
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  // Code 0 alone does not mean a good date: here nothing has been analysed and both flags are
  // false.
  EXPECT_EQ(0, v.intError());
  EXPECT_EQ(QZBase::tipffDDMMAAAA, v.Formato());
  EXPECT_EQ("/-.", v.strSeparadores_Validos());
  EXPECT_EQ(1500, v.intAno_Menor_Valido());
  EXPECT_EQ(2500, v.intAno_Mayor_Valido());
}

// Shape codes tell where reading stopped: 1 day, 2 month, 3 year, and 4 when digits remain after
// the last part. The order decides which part fails: 040512 with the year first reads 0405 as year
// and 12 as month, then finds no day, hence 1. With separators, 04/05/12 passes in that order,
// because the separator ends the year after two digits.
TEST(clsValFecha, ChecksShapeAndValue) {
  RelojFijo reloj(2025, 6, 1);
  // Value codes come after a correct shape: 10 day, 11 month, 12 year above the upper bound, 13
  // year below the lower one, 14 day 31 in a shorter month, 15 the 30th of February and 16 the
  // 29th outside a leap year. So 31/02 gives 14, not 15, as the check for day 31 comes first. 1900
  // fails with 16 and 2000 passes, since a century year is leap only if 400 divides it.
  struct {
    const char* texto;
    tipFormatoFecha formato;
    bool formatoCorrecto;
    bool valorCorrecto;
    int16_t codigo;
    const char* aaaammdd;
  } casos[] = {
      {"12/05/2004", QZBase::tipffDDMMAAAA, true, true, 0, "20040512"},
      {"1-5-04", QZBase::tipffDDMMAAAA, true, true, 0, "20040501"},
      {"12052004", QZBase::tipffDDMMAAAA, true, true, 0, "20040512"},
      {"120504", QZBase::tipffDDMMAAAA, true, true, 0, "20040512"},
      {"12/052004", QZBase::tipffDDMMAAAA, true, true, 0, "20040512"},
      {"1/5-2004", QZBase::tipffDDMMAAAA, false, false, 2, ""},
      {"1205/2004", QZBase::tipffDDMMAAAA, false, false, 2, ""},
      {"/05/2004", QZBase::tipffDDMMAAAA, false, false, 1, ""},
      {"12/05", QZBase::tipffDDMMAAAA, false, false, 3, ""},
      {"12", QZBase::tipffDDMMAAAA, false, false, 2, ""},
      {"12/05/2004x", QZBase::tipffDDMMAAAA, false, false, 3, ""},
      {"12/05/20041", QZBase::tipffDDMMAAAA, false, false, 4, ""},
      {"12 05 2004", QZBase::tipffDDMMAAAA, false, false, 1, ""},
      {"12/05/2004 ", QZBase::tipffDDMMAAAA, false, false, 3, ""},
      {"12.05.2004", QZBase::tipffDDMMAAAA, true, true, 0, "20040512"},
      {"12ñ05ñ2004", QZBase::tipffDDMMAAAA, false, false, 1, ""},
      {"32/01/2004", QZBase::tipffDDMMAAAA, true, false, 10, "20040132"},
      {"00/01/2004", QZBase::tipffDDMMAAAA, true, false, 10, "20040100"},
      {"01/13/2004", QZBase::tipffDDMMAAAA, true, false, 11, "20041301"},
      {"01/00/2004", QZBase::tipffDDMMAAAA, true, false, 11, "20040001"},
      {"31/04/2004", QZBase::tipffDDMMAAAA, true, false, 14, "20040431"},
      {"30/02/2004", QZBase::tipffDDMMAAAA, true, false, 15, "20040230"},
      {"31/02/2004", QZBase::tipffDDMMAAAA, true, false, 14, "20040231"},
      {"29/02/2003", QZBase::tipffDDMMAAAA, true, false, 16, "20030229"},
      {"29/02/2000", QZBase::tipffDDMMAAAA, true, true, 0, "20000229"},
      {"29/02/1900", QZBase::tipffDDMMAAAA, true, false, 16, "19000229"},
      {"29/02/2004", QZBase::tipffDDMMAAAA, true, true, 0, "20040229"},
      {"31/12/2004", QZBase::tipffDDMMAAAA, true, true, 0, "20041231"},
      {"01/01/1499", QZBase::tipffDDMMAAAA, true, false, 13, "14990101"},
      {"01/01/2501", QZBase::tipffDDMMAAAA, true, false, 12, "25010101"},
      {"2004/05/12", QZBase::tipffaaaammdd, true, true, 0, "20040512"},
      {"2004-5-12", QZBase::tipffaaaammdd, true, true, 0, "20040512"},
      {"20040512", QZBase::tipffaaaammdd, true, true, 0, "20040512"},
      {"04/05/12", QZBase::tipffaaaammdd, true, true, 0, "20040512"},
      {"040512", QZBase::tipffaaaammdd, false, false, 1, ""},
      {"12/05/2004", static_cast<tipFormatoFecha>(2), false, false, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.texto + "] order " + std::to_string(c.formato));
    clsValFecha v;
    // Set before the text, so that the text is read in the order of its row. The last row uses a
    // value that is neither of the two orders: both flags stay false and no code is set.
    v.Formato(c.formato);
    v.strValor(c.texto);
    EXPECT_EQ(c.formatoCorrecto, v.booFmt_Correcto());
    EXPECT_EQ(c.valorCorrecto, v.booVal_Correcto());
    EXPECT_EQ(c.codigo, v.intError());
    // A date with a good shape and a wrong value still gives its digits, as 32/01/2004 gives
    // 20040132; a wrong shape gives empty text.
    EXPECT_EQ(c.aaaammdd, v.strFecha_aaaammdd());
  }
}

TEST(clsValFecha, GivesThePartsAndTheFormattedForms) {
  RelojFijo reloj(2025, 6, 1);
  clsValFecha v;
  v.strValor("1-5-04");
  EXPECT_EQ(1, v.intDia());
  EXPECT_EQ(5, v.intMes());
  // The year exists in two forms: as typed, 4 or "04", and completed with its century, 2004.
  EXPECT_EQ(4, v.intAno());
  EXPECT_EQ(2004, v.intAno_con_siglo());
  EXPECT_EQ("1", v.strDia());
  EXPECT_EQ("5", v.strMes());
  EXPECT_EQ("04", v.strAno());
  // The digit counts refer to the typed text, so the padded forms below do not affect them.
  EXPECT_EQ(1, v.intNum_Digitos_Dia());
  EXPECT_EQ(1, v.intNum_Digitos_Mes());
  EXPECT_EQ(2, v.intNum_Digitos_Ano());
  EXPECT_TRUE(v.booHay_Separador());
  EXPECT_EQ("-", v.strSeparador());
  EXPECT_EQ("01", v.strDia_dd());
  EXPECT_EQ("05", v.strMes_mm());
  EXPECT_EQ("2004", v.strAno_aaaa());
  EXPECT_EQ("04", v.strAno_aa());
  EXPECT_EQ("2004", v.strAno_con_Siglo());
  EXPECT_EQ("01052004", v.strFecha_ddmmaaaa());
  EXPECT_EQ("010504", v.strFecha_ddmmaa());
  EXPECT_EQ("20040501", v.strFecha_aaaammdd());
  // This form comes back as a Variant, which is Empty for a wrong shape, where its neighbours give
  // empty text.
  EXPECT_EQ(plataforma::Variant("040501"), v.strFecha_aammdd());
  EXPECT_EQ("01052004", v.strFecha());
  EXPECT_EQ("01-05-2004", v.strFechaS());

  struct {
    const char* texto;
    // No separator means the one typed in the date, or a slash if none was typed. Of a longer text
    // one character is used, so ".x" gives a point, and " -" gives the hyphen and not the space.
    // An empty text behaves like no separator.
    std::optional<plataforma::Variant> separador;
    const char* ddmmaa;
    const char* ddmmaaaa;
    const char* aammdd;
    const char* aaaammdd;
  } casos[] = {
      {"12/05/2004", std::nullopt, "12/05/04", "12/05/2004", "04/05/12", "2004/05/12"},
      {"12/05/2004", plataforma::Variant("-"), "12-05-04", "12-05-2004", "04-05-12", "2004-05-12"},
      {"12/05/2004", plataforma::Variant(".x"), "12.05.04", "12.05.2004", "04.05.12", "2004.05.12"},
      {"12/05/2004", plataforma::Variant(""), "12/05/04", "12/05/2004", "04/05/12", "2004/05/12"},
      {"12-05-2004", plataforma::Variant(" -"), "12-05-04", "12-05-2004", "04-05-12", "2004-05-12"},
      {"12052004", std::nullopt, "12/05/04", "12/05/2004", "04/05/12", "2004/05/12"},
      {"1.5.2004", std::nullopt, "01.05.04", "01.05.2004", "04.05.01", "2004.05.01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValFecha f;
    f.strValor(c.texto);
    EXPECT_EQ(c.ddmmaa, f.strFechaS_ddmmaa(c.separador));
    EXPECT_EQ(c.ddmmaaaa, f.strFechaS_ddmmaaaa(c.separador));
    EXPECT_EQ(c.aammdd, f.strFechaS_aammdd(c.separador));
    EXPECT_EQ(c.aaaammdd, f.strFechaS_aaaammdd(c.separador));
  }
}

TEST(clsValFecha, ReadsADateWithoutSeparators) {
  clsValFecha v;
  v.strValor("12052004");
  EXPECT_FALSE(v.booHay_Separador());
  // Ask booHay_Separador first: without separators strSeparador gives "0" here and not an empty
  // text.
  EXPECT_EQ("0", v.strSeparador());
  EXPECT_EQ("12/05/2004", v.strFechaS_ddmmaaaa());
}

TEST(clsValFecha, GivesYearMonthDayInItsOrder) {
  clsValFecha v;
  v.Formato(QZBase::tipffaaaammdd);
  v.strValor("2004-5-12");
  // strFecha and strFechaS follow the order in force, unlike the getters whose names fix the
  // order.
  EXPECT_EQ("20040512", v.strFecha());
  EXPECT_EQ("2004-05-12", v.strFechaS());
}

TEST(clsValFecha, AcceptsAnySeparatorWhenNoneIsSet) {
  clsValFecha v;
  // An empty list lifts the restriction instead of forbidding every separator.
  v.strSeparadores_Validos("");
  v.strValor("12 05 2004");
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(" ", v.strSeparador());
  v.strValor("12€05€2004");
  EXPECT_TRUE(v.booVal_Correcto());
  // The euro sign takes several bytes in UTF-8 but must count as one character, both when it is
  // skipped and when it is given back.
  EXPECT_EQ("€", v.strSeparador());
}

// Regression: a fixed pivot read every two-digit year from 05 as 19yy; the
// window now follows the clock.
TEST(clsValFecha, ReadsTwoDigitYearsByAWindowThatFollowsTheClock) {
  // The window ends twenty years after the current one. In 2025 it covers 1946 to 2045, so 45 is
  // 2045 and 46 is 1946; in 2040 the change moves to 60 and 61. Three digits are completed apart
  // from the window: 499 becomes 2499 and 500 becomes 1500. Four digits are taken as typed, so
  // 0999 stays 999 and fails the lower bound with 13.
  struct {
    int32_t hoy;
    const char* texto;
    int16_t ano;
    const char* anoTexto;
    int16_t codigo;
  } casos[] = {
      {2025, "1/1/5", 2005, "2005", 0},    {2025, "1/1/04", 2004, "2004", 0},
      {2025, "1/1/05", 2005, "2005", 0},   {2025, "1/1/45", 2045, "2045", 0},
      {2025, "1/1/46", 1946, "1946", 0},   {2025, "1/1/99", 1999, "1999", 0},
      {2025, "1/1/00", 2000, "2000", 0},   {2040, "1/1/60", 2060, "2060", 0},
      {2040, "1/1/61", 1961, "1961", 0},   {2085, "1/1/99", 2099, "2099", 0},
      {2025, "1/1/499", 2499, "2499", 0},  {2025, "1/1/500", 1500, "1500", 0},
      {2025, "1/1/0999", 999, "0999", 13}, {2025, "1/1/9", 2009, "2009", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " in " + std::to_string(c.hoy));
    // Built before the text is set, because the century is worked out during the analysis in
    // strValor.
    RelojFijo reloj(c.hoy, 6, 15);
    clsValFecha v;
    v.strValor(c.texto);
    EXPECT_EQ(c.ano, v.intAno_con_siglo());
    EXPECT_EQ(c.anoTexto, v.strAno_con_Siglo());
    EXPECT_EQ(c.codigo, v.intError());
  }
}

// Regression: the validator and the runtime's CDate read two-digit years by
// two different rules, so that "15/03/30" was 2030 in one and 1930 in the
// other. Both follow the one setting, by default the clock's window.
TEST(clsValFecha, ReadsTwoDigitYearsAsTheRuntimeDoes) {
  const plataforma::ConfiguracionRegional antes = plataforma::Regional();
  // No value leaves the choice to the clock, and 29 makes 2029 the last year read in the 2000s.
  // The trace shows the first case as -1.
  for (const std::optional<int> ultimo : {std::optional<int>(), std::optional<int>(29)}) {
    SCOPED_TRACE(ultimo ? *ultimo : -1);
    plataforma::ConfiguracionRegional r = antes;
    r.ultimoAnoSiglo2000 = ultimo;
    plataforma::EstablecerRegional(r);
    RelojFijo reloj(2026, 6, 15);
    // The years lie on both sides of the two limits: 29 and 30 for the fixed setting, 46 and 47
    // for the clock's window in 2026, which ends in 2046.
    for (const char* texto : {"15/03/30", "15/03/46", "15/03/47", "15/03/29"}) {
      SCOPED_TRACE(texto);
      clsValFecha v;
      v.strValor(texto);
      EXPECT_EQ(plataforma::Year(plataforma::CDate(plataforma::Variant(texto))),
                v.intAno_con_siglo());
    }
    clsValFecha v;
    v.strValor("15/03/30");
    // Compares with plain numbers as well, since the check above would also pass if both readers
    // shared the same mistake.
    EXPECT_EQ(ultimo ? 1930 : 2030, v.intAno_con_siglo());
  }
  // The regional settings are global, so they must be put back for the tests that follow. The
  // EXPECT checks above do not leave the function when they fail, so this line is still reached.
  plataforma::EstablecerRegional(antes);
}

TEST(clsValFecha, AnalysesAgainWhenTheOrderChanges) {
  clsValFecha v;
  v.strValor("12/05/2004");
  v.Formato(QZBase::tipffaaaammdd);
  EXPECT_FALSE(v.booFmt_Correcto());
  // With the year first, 12 is the year, 05 the month and 2004 begins with the day, which leaves
  // digits over: code 4.
  EXPECT_EQ(4, v.intError());
  v.Formato(QZBase::tipffDDMMAAAA);
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
}

TEST(clsValFecha, AnalysesAgainWhenTheSeparatorsChange) {
  clsValFecha v;
  v.strValor("12.05.2004");
  v.strSeparadores_Validos("/");
  // The point is no longer allowed, so the stored text now fails at its first separator, right
  // after the day.
  EXPECT_EQ(1, v.intError());
  v.strSeparadores_Validos("./");
  EXPECT_TRUE(v.booVal_Correcto());
}

TEST(clsValFecha, KeepsTheYearBoundsWithinTheirRange) {
  // A new bound must stay within 1500 to 2500 and strictly on its own side of the other one. So
  // 1500 is refused as upper bound and 2500 as lower bound, because they would meet. A refused
  // value leaves both bounds as they were, without an error.
  struct {
    const char* paso;
    std::function<void(clsValFecha&)> cambio;
    int16_t menor;
    int16_t mayor;
  } casos[] = {
      {"upper 2600", [](clsValFecha& v) { v.intAno_Mayor_Valido(2600); }, 1500, 2500},
      {"upper 1400", [](clsValFecha& v) { v.intAno_Mayor_Valido(1400); }, 1500, 2500},
      {"upper 1500", [](clsValFecha& v) { v.intAno_Mayor_Valido(1500); }, 1500, 2500},
      {"upper 2000", [](clsValFecha& v) { v.intAno_Mayor_Valido(2000); }, 1500, 2000},
      {"lower 2500", [](clsValFecha& v) { v.intAno_Menor_Valido(2500); }, 1500, 2500},
      {"lower 1499", [](clsValFecha& v) { v.intAno_Menor_Valido(1499); }, 1500, 2500},
      {"lower 1900", [](clsValFecha& v) { v.intAno_Menor_Valido(1900); }, 1900, 2500},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.paso);
    clsValFecha v;
    c.cambio(v);
    EXPECT_EQ(c.menor, v.intAno_Menor_Valido());
    EXPECT_EQ(c.mayor, v.intAno_Mayor_Valido());
  }
}

TEST(clsValFecha, ChecksAgainWhenABoundNarrows) {
  clsValFecha v;
  v.strValor("01/01/1999");
  ASSERT_TRUE(v.booVal_Correcto());
  // The shape stays correct and only the value is judged anew: 1999 is now below the lower bound,
  // hence 13.
  v.intAno_Menor_Valido(2000);
  EXPECT_TRUE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_EQ(13, v.intError());
  v.intAno_Mayor_Valido(2100);
  // Moving the upper bound repeats the check too, and it must not clear a failure that still
  // holds.
  EXPECT_EQ(13, v.intError());
}

TEST(clsValFecha, GivesEmptyPartsForAWrongShape) {
  for (const char* texto : {"12/05", "abc", ""}) {
    SCOPED_TRACE(texto);
    clsValFecha v;
    // A good date goes in first, so that parts left over from it would show up in the checks
    // below.
    v.strValor("12/05/2004");
    v.strValor(texto);
    EXPECT_EQ("", v.strDia());
    EXPECT_EQ("", v.strMes());
    EXPECT_EQ("", v.strAno());
    EXPECT_EQ("", v.strSeparador());
    EXPECT_EQ("", v.strFechaS_ddmmaaaa());
    EXPECT_EQ("", v.strFecha());
    EXPECT_EQ("", v.strFechaS());
    EXPECT_EQ("", v.strAno_aa());
    EXPECT_EQ("", v.strAno_aaaa());
    EXPECT_EQ(0, v.intDia());
    EXPECT_EQ(0, v.intAno_con_siglo());
    EXPECT_EQ(0, v.intNum_Digitos_Ano());
    EXPECT_FALSE(v.booHay_Separador());
    EXPECT_TRUE(v.strFecha_aammdd().IsEmpty());
  }
}

TEST(clsValFecha, ReportsInternalFailuresInABox) {
  using Accion = std::function<void(clsValFecha&)>;
  const Accion nuevo = [](clsValFecha& v) { v.strValor("03/04/2005"); };
  // The routine and the box title have separate columns because they are not always equal: one
  // title differs in the case of a letter, and those of the analysis routines start with
  // [ValFecha]. The code column is 100, the mark of an internal failure, except where later checks
  // replace it.
  struct {
    const char* rutina;
    const char* titulo;
    Accion accion;
    int16_t codigo;
  } casos[] = {
      {"Get_intDia", "Get_intDia", [](clsValFecha& v) { EXPECT_EQ(0, v.intDia()); }, 100},
      {"Get_strFechaS_ddmmaa", "Get_strFechaS_ddmmaa",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFechaS_ddmmaa()); }, 100},
      {"Get_strFechaS_ddmmaaaa", "Get_strFechaS_ddmmaaaa",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFechaS_ddmmaaaa()); }, 100},
      {"Get_strFechaS_aammdd", "Get_strFechaS_aammdd",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFechaS_aammdd()); }, 100},
      {"Get_strFechaS_aaaammdd", "Get_strFechaS_aaaammdd",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFechaS_aaaammdd()); }, 100},
      {"Get_strFecha_ddmmaa", "Get_strFecha_ddmmaa",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFecha_ddmmaa()); }, 100},
      {"Get_strFecha_ddmmaaaa", "Get_strFecha_ddmmaaaa",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFecha_ddmmaaaa()); }, 100},
      {"Get_strFecha", "Get_strFecha", [](clsValFecha& v) { EXPECT_EQ("", v.strFecha()); }, 100},
      {"Get_strFechaS", "Get_strFechaS", [](clsValFecha& v) { EXPECT_EQ("", v.strFechaS()); }, 100},
      {"Get_strFecha_aaaammdd", "Get_strFecha_aaaammdd",
       [](clsValFecha& v) { EXPECT_EQ("", v.strFecha_aaaammdd()); }, 100},
      {"Get_intNum_Digitos_Dia", "Get_intNum_Digitos_Dia",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intNum_Digitos_Dia()); }, 100},
      {"Get_intNum_Digitos_Mes", "Get_intNum_Digitos_Mes",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intNum_Digitos_Mes()); }, 100},
      {"Get_intNum_Digitos_Ano", "Get_intNum_Digitos_Ano",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intNum_Digitos_Ano()); }, 100},
      {"Get_intMes", "Get_intMes", [](clsValFecha& v) { EXPECT_EQ(0, v.intMes()); }, 100},
      {"Get_intAno", "Get_intAno", [](clsValFecha& v) { EXPECT_EQ(0, v.intAno()); }, 100},
      {"Get_intAno_con_siglo", "Get_intAno_con_Siglo",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intAno_con_siglo()); }, 100},
      {"Let_strSeparadores_Validos", "Let_strSeparadores_Validos",
       [](clsValFecha& v) {
         // The failed setter must leave the old list in place. Reading it back works because the
         // failure has already been used up by the setter.
         v.strSeparadores_Validos("/");
         EXPECT_EQ("/-.", v.strSeparadores_Validos());
       },
       100},
      {"Let_Formato", "Let_Formato",
       [](clsValFecha& v) {
         // The order must not change either, or the stored parts would no longer match the order
         // reported.
         v.Formato(QZBase::tipffaaaammdd);
         EXPECT_EQ(QZBase::tipffDDMMAAAA, v.Formato());
       },
       100},
      {"Get_strSeparadores_Validos", "Get_strSeparadores_Validos",
       [](clsValFecha& v) { EXPECT_EQ("", v.strSeparadores_Validos()); }, 100},
      {"Get_Formato", "Get_Formato", [](clsValFecha& v) { v.Formato(); }, 100},
      {"Get_intAno_Menor_Valido", "Get_intAno_Menor_Valido",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intAno_Menor_Valido()); }, 100},
      {"Get_intAno_Mayor_Valido", "Get_intAno_Mayor_Valido",
       [](clsValFecha& v) { EXPECT_EQ(0, v.intAno_Mayor_Valido()); }, 100},
      {"Let_intAno_Mayor_Valido", "Let_intAno_Mayor_Valido",
       [](clsValFecha& v) {
         v.intAno_Mayor_Valido(2000);
         EXPECT_EQ(2500, v.intAno_Mayor_Valido());
       },
       100},
      {"Let_intAno_Menor_Valido", "Let_intAno_Menor_Valido",
       [](clsValFecha& v) {
         v.intAno_Menor_Valido(2000);
         EXPECT_EQ(1500, v.intAno_Menor_Valido());
       },
       100},
      {"Get_strDia", "Get_strDia", [](clsValFecha& v) { EXPECT_EQ("", v.strDia()); }, 100},
      {"Get_booFmt_Correcto", "Get_booFmt_Correcto",
       [](clsValFecha& v) { EXPECT_FALSE(v.booFmt_Correcto()); }, 100},
      {"Get_booVal_Correcto", "Get_booVal_Correcto",
       [](clsValFecha& v) { EXPECT_FALSE(v.booVal_Correcto()); }, 100},
      {"Get_booHay_Separador", "Get_booHay_Separador",
       [](clsValFecha& v) { EXPECT_FALSE(v.booHay_Separador()); }, 100},
      {"Get_strMes", "Get_strMes", [](clsValFecha& v) { EXPECT_EQ("", v.strMes()); }, 100},
      {"Get_strSeparador", "Get_strSeparador",
       [](clsValFecha& v) { EXPECT_EQ("", v.strSeparador()); }, 100},
      {"Get_strAno", "Get_strAno", [](clsValFecha& v) { EXPECT_EQ("", v.strAno()); }, 100},
      {"Get_strMes_mm", "Get_strMes_mm", [](clsValFecha& v) { EXPECT_EQ("", v.strMes_mm()); }, 100},
      {"Get_strDia_dd", "Get_strDia_dd", [](clsValFecha& v) { EXPECT_EQ("", v.strDia_dd()); }, 100},
      {"Get_strAno_con_Siglo", "Get_strAno_con_Siglo",
       [](clsValFecha& v) { EXPECT_EQ("", v.strAno_con_Siglo()); }, 100},
      {"Let_strValor", "Let_strValor",
       [](clsValFecha& v) {
         // The failure comes before the new text is stored, so the earlier date remains.
         v.strValor("03/04/2005");
         EXPECT_EQ("12/05/2004", v.strValor());
       },
       100},
      // The checks that follow a failed century find no year and end with 13.
      {"Asignar_Siglo_Ano", "Asignar_Siglo_Ano", nuevo, 13},
      {"Analizar", "[ValFecha]Analizar", nuevo, 100},
      {"Analizar_Dia", "[ValFecha]Analizar_Dia", nuevo, 100},
      {"Analizar_Mes", "[ValFecha]Analizar_Mes", nuevo, 100},
      {"Analizar_Ano", "[ValFecha]Analizar_Ano", nuevo, 100},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes grabador;
    clsValFecha v;
    v.strValor("12/05/2004");
    // Armed after the first date has been analysed. Several of these routines run inside strValor,
    // and the failure would otherwise be spent there.
    FalloProvocado fallo("clsValFecha", c.rutina, plataforma::vbErrTipos);
    c.accion(v);
    EXPECT_EQ(1, fallo.disparos());
    // Stops the test when there is no box, because the lines below read the first one.
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(TextoCaja(plataforma::vbErrTipos), grabador->cajas[0].texto);
    EXPECT_EQ(10, grabador->cajas[0].botones);
    EXPECT_EQ(c.titulo, grabador->cajas[0].titulo);
    // Read at the end, since the code is what the failed routine leaves behind in the object.
    EXPECT_EQ(c.codigo, v.intError());
  }
}

TEST(clsValFecha, AnalysesAfterAFailedReset) {
  plataforma::GrabadorMensajes grabador;
  clsValFecha v;
  // Has to be armed before strValor, which runs this reset at its start. The failure is reported
  // once, and the analysis of the new text goes on regardless.
  FalloProvocado fallo("clsValFecha", "Iniciar_Propiedades", plataforma::vbErrTipos);
  v.strValor("03/04/2005");
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ("Iniciar_Propiedades", grabador->cajas[0].titulo);
  EXPECT_EQ(TextoCaja(plataforma::vbErrTipos), grabador->cajas[0].texto);
  // The analysis after it succeeds and clears the code.
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
}

TEST(clsValFecha, EndsQuietlyInTheUntitledRoutines) {
  plataforma::GrabadorMensajes grabador;
  {
    clsValFecha v;
    // Validation runs within strValor, so the failure is armed before the text is set.
    FalloProvocado fallo("clsValFecha", "Validar");
    v.strValor("12/05/2004");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    // The shape had passed before validation failed, so a false value flag can come with code 0.
    // Callers must look at the flags and not only at the code.
    EXPECT_EQ(0, v.intError());
  }
  // These routines swallow the failure: no box appears and code 100 is not set, unlike the ones in
  // the table above.
  for (const char* rutina : {"Get_strFecha_aammdd", "Get_strAno_aaaa", "Get_strAno_aa",
                             "Get_intError", "Get_strValor"}) {
    SCOPED_TRACE(rutina);
    clsValFecha v;
    v.strValor("12/05/2004");
    FalloProvocado fallo("clsValFecha", rutina);
    // All five are called for every name; just the armed one fails, which the single count
    // confirms.
    v.strFecha_aammdd();
    v.strAno_aaaa();
    v.strAno_aa();
    v.intError();
    v.strValor();
    EXPECT_EQ(1, fallo.disparos());
    // The failure is spent by now, so this reads the stored code even in the turn where intError
    // itself failed.
    EXPECT_EQ(0, v.intError());
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

TEST(clsValFecha, ReportsANullSeparator) {
  plataforma::GrabadorMensajes grabador;
  clsValFecha v;
  v.strValor("12/05/2004");
  // Null is not the same as leaving the separator out: it cannot be turned into text, so the
  // getter reports an error and gives nothing, where no value or an empty text would fall back to
  // the typed separator.
  EXPECT_EQ("", v.strFechaS_ddmmaaaa(plataforma::Variant::Null()));
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ(TextoCaja(plataforma::vbErrNull), grabador->cajas[0].texto);
  EXPECT_EQ("Get_strFechaS_ddmmaaaa", grabador->cajas[0].titulo);
  // The date itself is still good; the code now tells of the failed getter, so reading a formatted
  // date can change what intError gives.
  EXPECT_EQ(100, v.intError());
}

}  // namespace
