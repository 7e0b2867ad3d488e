/*
 * Checks the types described by catalogue rows: the kind comes from the storage type that the row
 * names, and lengths, digits, flags and edit settings come from the row's properties. Each test
 * asks a Catalogo for a type with just the properties it needs, so a property left out is part of
 * the case. A bad or absent source raises for some questions and gives a default for others, and
 * the tests fix which does what.
 */
#include "datos/modelo/clsTipoPublico.h"

#include <gtest/gtest.h>

#include <functional>

#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/tests/Ayudas.h"
#include "datos/modelo/tests/AyudasTipos.h"
#include "plataforma/Conversiones.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::Catalogo;
using pruebas::EsperarError;

// The row carries no properties here, so the storage type alone has to decide the answers.
TEST(clsTipoPublico, AnswersKindTestsThroughItsStorageType) {
  Catalogo catalogo;
  struct {
    const char* privado;
    bool texto, numerico, entero, decimal, doble, importe, fecha, booleano, objeto, lista, registro;
  } casos[] = {
      {"TX", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {"NE", 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"ND", 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},   {"NB", 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {"IM", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},   {"FE", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {"BO", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},   {"OBJ", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {"LREG", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {"REG", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.privado);
    auto t = catalogo.Tipo(c.privado, {});
    EXPECT_EQ(c.texto, t->booTexto());
    EXPECT_EQ(c.numerico, t->booNumerico());
    EXPECT_EQ(c.entero, t->booNumericoEntero());
    EXPECT_EQ(c.decimal, t->booNumericoDecimal());
    EXPECT_EQ(c.doble, t->booNumericoDoble());
    EXPECT_EQ(c.importe, t->booImporte());
    EXPECT_EQ(c.fecha, t->booFecha());
    EXPECT_EQ(c.booleano, t->booBooleano());
    EXPECT_EQ(c.objeto, t->booObjeto());
    EXPECT_EQ(c.lista, t->booListaRegistros());
    EXPECT_EQ(c.registro, t->booRegistro());
  }
}

// Regression: a type whose storage type was not in the catalogue answered
// its kind tests through an error inside a condition instead of raising.
TEST(clsTipoPublico, KindTestsOfTypeWithoutStorageTypeRaise91) {
  // DECIMALES and SIGNO are filled in so that a valid property cannot hide the absent storage
  // type: even the questions about digits and sign must raise.
  Catalogo catalogo;
  auto t = catalogo.Tipo("ZZ", {{"DECIMALES", 2}, {"SIGNO", "S"}});
  const std::function<void()> llamadas[] = {
      [&] { t->booTexto(); },          [&] { t->booNumerico(); },
      [&] { t->booNumericoEntero(); }, [&] { t->booNumericoDecimal(); },
      [&] { t->booNumericoDoble(); },  [&] { t->booImporte(); },
      [&] { t->booFecha(); },          [&] { t->booBooleano(); },
      [&] { t->booObjeto(); },         [&] { t->booListaRegistros(); },
      [&] { t->booRegistro(); },       [&] { t->booEsDecimal(); },
      [&] { t->intDecimales(); },      [&] { t->booConSigno(); },
  };
  // The calls have no name to print, so the index tells which one failed.
  for (size_t i = 0; i < std::size(llamadas); ++i) {
    SCOPED_TRACE(i);
    EsperarError(llamadas[i], plataforma::vbErrObjeto);
  }
  // intEnteros is the exception: it answers 0 where the others raise.
  EXPECT_EQ(0, t->intEnteros());
}

// DECIMALES counts only for types that can hold decimals, so NE and TX ignore a 2. For ND and IM a
// 0 makes the type not decimal. When it is absent or Null, ND and NB stay decimal with 0 digits,
// while IM takes the 2 of the catalogue; a value of its own, such as 4, wins over that.
TEST(clsTipoPublico, DerivesDecimalDigits) {
  Catalogo catalogo(13, 2);
  struct {
    const char* privado;
    Variant decimales;
    bool esDecimal;
    int16_t intDecimales;
  } casos[] = {
      {"ND", Variant(), true, 0},       {"ND", Variant(0), false, 0}, {"ND", Variant(3), true, 3},
      {"NB", Variant::Null(), true, 0}, {"NE", Variant(2), false, 0}, {"IM", Variant(), true, 2},
      {"IM", Variant(4), true, 4},      {"IM", Variant(0), false, 0}, {"TX", Variant(2), false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(
        std::string(c.privado) + " " +
        (c.decimales.IsEmpty() || c.decimales.IsNull() ? "-" : plataforma::CStr(c.decimales)));
    // Empty leaves the property out of the row, whereas Null puts it in without a value; both must
    // lead to the same defaults.
    auto t = c.decimales.IsEmpty() ? catalogo.Tipo(c.privado, {})
                                   : catalogo.Tipo(c.privado, {{"DECIMALES", c.decimales}});
    EXPECT_EQ(c.esDecimal, t->booEsDecimal());
    EXPECT_EQ(c.intDecimales, t->intDecimales());
  }
}

// The type is created before the digits change and still follows them. ENTEROS overrides the
// catalogue for an amount, and ND never falls back on the currency digits. Text that is not a
// number gives 0 here, unlike LONGITUD, which raises.
TEST(clsTipoPublico, AmountFollowsTheCurrencyDigits) {
  Catalogo catalogo(13, 2);
  auto t = catalogo.Tipo("IM", {});
  EXPECT_TRUE(t->booEsDecimal());
  EXPECT_EQ(2, t->intDecimales());
  EXPECT_EQ(13, t->intEnteros());
  catalogo.lista().bytDecimalesImporte(0);
  EXPECT_FALSE(t->booEsDecimal());
  EXPECT_EQ(0, t->intDecimales());
  auto conEnteros = catalogo.Tipo("IM", {{"ENTEROS", 5}});
  EXPECT_EQ(5, conEnteros->intEnteros());
  EXPECT_EQ(0, catalogo.Tipo("ND", {})->intEnteros());
  EXPECT_EQ(0, catalogo.Tipo("ND", {{"ENTEROS", "muchos"}})->intEnteros());
}

// Asking a text or a date for its sign is a type mismatch even when SIGNO is set. The property
// name ignores case but its value does not: signo with S is true, SIGNO with s is false.
TEST(clsTipoPublico, SignFlagOnlyForNumbers) {
  Catalogo catalogo;
  EsperarError([&] { catalogo.Tipo("TX", {})->booConSigno(); }, plataforma::vbErrTipos);
  EsperarError(
      [&] {
        catalogo.Tipo("FE", {{"SIGNO", "S"}})->booConSigno();
      },
      plataforma::vbErrTipos);
  EXPECT_FALSE(catalogo.Tipo("NE", {})->booConSigno());
  EXPECT_FALSE(catalogo.Tipo("NE", {{"SIGNO", "s"}})->booConSigno());
  EXPECT_TRUE(catalogo.Tipo("IM", {{"signo", "S"}})->booConSigno());
}

// Numeric text converts, and a Null or absent length gives 0. A length that is not a number raises
// when it is read, not when the type is created.
TEST(clsTipoPublico, ReadsLengthFromLONGITUD) {
  Catalogo catalogo;
  EXPECT_EQ(12, catalogo.Tipo("TX", {{"LONGITUD", 12}})->intMaxLong());
  EXPECT_EQ(7, catalogo.Tipo("TX", {{"LONGITUD", "7"}})->intMaxLong());
  EXPECT_EQ(0, catalogo.Tipo("TX", {{"LONGITUD", Variant::Null()}})->intMaxLong());
  EXPECT_EQ(0, catalogo.Tipo("TX", {})->intMaxLong());
  auto t = catalogo.Tipo("TX", {{"LONGITUD", "diez"}});
  EsperarError([&] { t->intMaxLong(); }, plataforma::vbErrTipos);
}

// The text getters return a blank name as it stands, so callers have to ask the booTiene tests,
// which ignore spaces, before they use it.
TEST(clsTipoPublico, ValueListAndTableNamesCountOnlyWhenNotBlank) {
  Catalogo catalogo;
  struct {
    Variant valor;
    bool tiene;
    const char* texto;
  } casos[] = {{Variant("ESTADOCIVIL"), true, "ESTADOCIVIL"},
               {Variant("   "), false, "   "},
               {Variant(""), false, ""},
               {Variant::Null(), false, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    auto t = catalogo.Tipo("TX", {{"LISTAVALORES", c.valor}, {"TABLAVALORES", c.valor}});
    EXPECT_EQ(c.tiene, t->booTieneListaValores());
    EXPECT_EQ(c.texto, t->strListaValores());
    EXPECT_EQ(c.tiene, t->booTieneTablaValores());
    EXPECT_EQ(c.texto, t->strTablaValores());
  }
  auto sin = catalogo.Tipo("TX", {});
  EXPECT_FALSE(sin->booTieneListaValores());
  EXPECT_FALSE(sin->booTieneTablaValores());
}

// The date separator is read from SEPARADOR and the decimal one from SEPARADORDECIMAL. Flags are
// true for a capital S, and a Null mask reads like an absent one.
TEST(clsTipoPublico, ReadsEditControlProperties) {
  Catalogo catalogo;
  auto t = catalogo.Tipo("ND", {{"SEPARADORDECIMAL", ","},
                                {"SEPARADOR", "-"},
                                {"MASCARA", "##/##"},
                                {"MAYUSCULAS", "S"},
                                {"CARACTERES", "0123456789"},
                                {"LISTAFIJA", "S"}});
  EXPECT_EQ(",", t->strSeparadorDecimal());
  EXPECT_EQ("-", t->strSeparadorFecha());
  EXPECT_EQ("##/##", t->strMascara());
  EXPECT_TRUE(t->booMayusculas());
  EXPECT_EQ("0123456789", t->strCaracteres());
  EXPECT_TRUE(t->booListaFija());
  auto vacio =
      catalogo.Tipo("ND", {{"MAYUSCULAS", "s"}, {"LISTAFIJA", "N"}, {"MASCARA", Variant::Null()}});
  EXPECT_EQ("", vacio->strSeparadorDecimal());
  EXPECT_EQ("", vacio->strSeparadorFecha());
  EXPECT_EQ("", vacio->strMascara());
  EXPECT_FALSE(vacio->booMayusculas());
  EXPECT_EQ("", vacio->strCaracteres());
  EXPECT_FALSE(vacio->booListaFija());
}

// Without a row most of these getters absorb the failure and answer a default, but intMaxLong lets
// the object error through.
TEST(clsTipoPublico, TypeWithoutRowAnswersDefaultsWhereItTrapsFailures) {
  clsTipoPublico t;
  EXPECT_EQ("", t.strSeparadorDecimal());
  EXPECT_EQ("", t.strMascara());
  EXPECT_FALSE(t.booMayusculas());
  EXPECT_EQ(0, t.intEnteros());
  EXPECT_EQ("", t.strXtoPValor("abc"));
  EsperarError([&] { t.intMaxLong(); }, plataforma::vbErrObjeto);
}

// Naming a list in the row does not attach one: the pointer stays null until a list is set, and
// setting null detaches it again.
TEST(clsTipoPublico, AttachesAndDetachesItsValueList) {
  Catalogo catalogo;
  auto t = catalogo.Tipo("TX", {{"LISTAVALORES", "LISTA"}});
  EXPECT_EQ(nullptr, t->objListaValores());
  auto lista = pruebas::Lista({{"Casado", "C", "1"}});
  t->objListaValores(lista);
  EXPECT_EQ(lista, t->objListaValores());
  t->objListaValores(nullptr);
  EXPECT_EQ(nullptr, t->objListaValores());
}

}  // namespace
}  // namespace QZDatos
