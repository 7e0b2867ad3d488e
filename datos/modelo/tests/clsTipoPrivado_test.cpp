/*
 * Checks how a storage type, picked by its key, turns values into stored text and back, and how it
 * writes SQL and reports its digits. varXValorTo reads a stored form into a Variant and
 * strToXValor goes the other way; a form the type itself writes has to survive the round trip.
 * Reading is lenient with malformed text but raises on numbers out of range, while writing raises
 * on what it cannot convert. The last tests cover the link to the catalogue, which is read at each
 * call and forms an ownership cycle.
 */
#include "datos/modelo/clsTipoPrivado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/tests/Ayudas.h"

namespace QZDatos {
namespace {

using plataforma::Currency;
using plataforma::Fecha;
using plataforma::Variant;
using plataforma::VbVarType;
using pruebas::EsperarError;
using pruebas::Tipo;

// The kinds are compared first, so that an integer 2 cannot pass for a currency 2. Two Empty
// values are equal by kind alone and have nothing more to compare.
void EsperarMismoValor(const Variant& esperado, const Variant& real) {
  ASSERT_EQ(esperado.VarType(), real.VarType());
  if (!esperado.IsEmpty()) {
    EXPECT_TRUE(esperado == real);
  }
}

// Takes the raw count, so Moneda(5000) is 0.5.
Variant Moneda(int64_t diezmilesimas) { return Variant(Currency{diezmilesimas}); }

// Keys match exactly: a lower-case key or one with a trailing space is kept as given but answers
// false to each kind test. Each of the four number types answers booNumerico and just one narrower
// test.
TEST(clsTipoPrivado, AnswersKindTestsByKey) {
  struct {
    const char* clave;
    bool texto, numerico, entero, decimal, doble, importe, fecha, booleano, objeto, lista, registro;
  } casos[] = {
      {"TX", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {"NE", 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"ND", 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},   {"NB", 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {"IM", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},   {"FE", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {"BO", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},   {"OBJ", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {"LREG", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {"REG", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {"tx", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {"TX ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    auto t = Tipo(c.clave);
    EXPECT_EQ(c.clave, t->strClave());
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

// Number reading stops at the first character that does not fit, so 7abc gives 7 and 1,5 gives 1.
// A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.00015 gives 2
// ten-thousandths. Dates roll over, so month 13 of 2004 is 1 January 2005 and 30 February is 1
// March. A date that is not made of digits, or that rolls past year 9999, gives serial 0. A blank
// flag stays Empty instead of turning false.
TEST(clsTipoPrivado, ReadsStoredForms) {
  struct {
    const char* clave;
    const char* xvalor;
    Variant valor;
  } casos[] = {
      {"TX", "  a b ", Variant("  a b ")},
      {"TX", "", Variant("")},
      {"NE", "2.5", Variant(int32_t{2})},
      {"NE", "3.5", Variant(int32_t{4})},
      {"NE", "1,5", Variant(int32_t{1})},
      {"NE", "7abc", Variant(int32_t{7})},
      {"NE", "", Variant(int32_t{0})},
      {"NE", "-12", Variant(int32_t{-12})},
      {"ND", "0.5", Moneda(5000)},
      {"ND", "-.5", Moneda(-5000)},
      {"ND", "1234.56789", Moneda(12345679)},
      {"ND", "12.50", Moneda(125000)},
      {"ND", "0.00005", Moneda(0)},
      {"ND", "0.00015", Moneda(2)},
      {"ND", "0.000051", Moneda(1)},
      {"ND", "-0.00015", Moneda(-2)},
      {"ND", " 12.5", Moneda(125000)},
      {"ND", "1.5E+2", Moneda(1500000)},
      {"ND", "922337203685477.5807", Moneda(INT64_MAX)},
      {"IM", "7", Moneda(70000)},
      {"IM", "abc", Moneda(0)},
      {"NB", "1.5E-07", Variant(1.5e-07)},
      {"NB", "12.5", Variant(12.5)},
      {"NB", "", Variant(0.0)},
      {"FE", "", Variant(Fecha{0})},
      {"FE", "   ", Variant(Fecha{0})},
      {"FE", "20040229", Variant(Fecha{38046})},
      {"FE", "20041301", Variant(Fecha{38353})},
      {"FE", "20040230", Variant(Fecha{38047})},
      {"FE", "2004AB01", Variant(Fecha{0})},
      {"FE", "99991301", Variant(Fecha{0})},
      {"BO", "1", Variant(true)},
      {"BO", "S", Variant(false)},
      {"BO", "0", Variant(false)},
      {"BO", "", Variant()},
      {"BO", "  ", Variant()},
      {"OBJ", "x", Variant()},
      {"LREG", "x", Variant()},
      {"REG", "x", Variant()},
      {"ZZ", "x", Variant()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " [" + c.xvalor + "]");
    EsperarMismoValor(c.valor, Tipo(c.clave)->varXValorTo(c.xvalor));
  }
}

// An absent result differs from a blank one: an unset date or flag has no stored form at all,
// while an unset number is written as 0. A negative fraction drops its leading zero, so -0.5 is
// -.5 but 0.5 stays 0.5. Doubles keep 15 significant digits, which turns 0.1 + 0.2 into 0.3, and a
// date loses its time of day.
TEST(clsTipoPrivado, WritesStoredForms) {
  const std::optional<std::string> ausente;
  struct {
    const char* clave;
    Variant valor;
    std::optional<std::string> xvalor;
  } casos[] = {
      {"TX", Variant("O'Brien "), "O'Brien "},
      {"TX", Variant(), ""},
      {"NE", Variant(), "0"},
      {"NE", Variant(int32_t{-42}), "-42"},
      {"NE", Variant(2.5), "2"},
      {"ND", Moneda(5000), "0.5"},
      {"ND", Moneda(-5000), "-.5"},
      {"ND", Moneda(-15000), "-1.5"},
      {"ND", Moneda(12345679), "1234.5679"},
      {"ND", Moneda(70000), "7"},
      {"ND", Variant(), "0"},
      {"IM", Moneda(1012500), "101.25"},
      {"NB", Variant(0.5), "0.5"},
      {"NB", Variant(-0.5), "-.5"},
      {"NB", Variant(1.5e-07), "1.5E-07"},
      {"NB", Variant(1e15), "1E+15"},
      {"NB", Variant(123456789012345.0), "123456789012345"},
      {"NB", Variant(0.1 + 0.2), "0.3"},
      {"NB", Variant(-1234.5), "-1234.5"},
      {"FE", Variant(), ausente},
      {"FE", Variant::Null(), ausente},
      {"FE", Variant(Fecha{0}), ""},
      {"FE", Variant(Fecha{38046.75}), "20040229"},
      {"FE", Variant(Fecha{-657799}), "00990101"},
      {"BO", Variant(), ausente},
      {"BO", Variant::Null(), ausente},
      {"BO", Variant(true), "1"},
      {"BO", Variant(false), "0"},
      {"OBJ", Variant("x"), ausente},
      {"LREG", Variant(), ausente},
      {"REG", Variant(), ausente},
      {"ZZ", Variant("x"), ausente},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(c.xvalor, Tipo(c.clave)->strToXValor(c.valor));
  }
}

// These are forms as the type itself writes them, at the edges of each range where there are any.
// Text that is merely readable, such as 12.50, would come back in another spelling and does not
// belong here.
TEST(clsTipoPrivado, StoredFormsReadBackToThemselves) {
  struct {
    const char* clave;
    const char* xvalor;
  } casos[] = {
      {"ND", "0.5"},
      {"ND", "-.5"},
      {"ND", "1234.5679"},
      {"ND", "-922337203685477"},
      {"ND", "99999999999.9999"},
      {"IM", "7"},
      {"NE", "-2147483648"},
      {"NE", "2147483647"},
      {"NB", "1.5E-07"},
      {"NB", "1E+15"},
      {"NB", "0.0001"},
      {"NB", "-1.23456789012345E+300"},
      {"FE", "20040229"},
      {"FE", "00990101"},
      {"FE", "00010101"},
      {"FE", "99991231"},
      {"BO", "1"},
      {"BO", "0"},
      {"TX", " x "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + c.xvalor);
    auto t = Tipo(c.clave);
    // The expected text is wrapped as an optional so that an absent result fails the comparison.
    EXPECT_EQ(std::optional<std::string>(c.xvalor), t->strToXValor(t->varXValorTo(c.xvalor)));
  }
}

// A year below 100 used to go through the two-digit century window, so that
// 0099 read back as 1999.
TEST(clsTipoPrivado, ReadsYearsBelowOneHundredAsWritten) {
  // Serials run backwards from 0, which is 30 December 1899. The first day of year 100 is -657434
  // and year 99 has 365 days, hence -657799.
  EsperarMismoValor(Variant(Fecha{-657799}), Tipo("FE")->varXValorTo("00990101"));
  EsperarMismoValor(Variant(Fecha{-693593}), Tipo("FE")->varXValorTo("00010101"));
}

// ND and IM numbers beyond the currency range used to read silently as 0.
TEST(clsTipoPrivado, RaisesOverflowReadingNumbersOutOfRange) {
  // The integer and ND rows lie just past the limit: 922337203685477.5808 is one ten-thousandth
  // above the largest currency value, which another test reads without error.
  struct {
    const char* clave;
    const char* xvalor;
  } casos[] = {
      {"NE", "2147483648"}, {"NE", "-2147483649"},          {"ND", "1E+20"},
      {"IM", "-1E+20"},     {"ND", "922337203685477.5808"}, {"NB", "1E+400"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + c.xvalor);
    EsperarError([&] { Tipo(c.clave)->varXValorTo(c.xvalor); }, plataforma::vbErrDesbordamiento);
  }
}

// Null raises for texts and numbers, although Empty is accepted there, and dates and flags take
// Null as absent. Text that is not a number is a mismatch, whereas 3e9 is a number too large for
// 32 bits and so an overflow.
TEST(clsTipoPrivado, RaisesWritingValuesThatDoNotConvert) {
  struct {
    const char* clave;
    Variant valor;
    int32_t numero;
  } casos[] = {
      {"TX", Variant::Null(), plataforma::vbErrNull},
      {"NE", Variant::Null(), plataforma::vbErrNull},
      {"ND", Variant::Null(), plataforma::vbErrNull},
      {"IM", Variant::Null(), plataforma::vbErrNull},
      {"NB", Variant::Null(), plataforma::vbErrNull},
      {"NE", Variant("abc"), plataforma::vbErrTipos},
      {"ND", Variant("abc"), plataforma::vbErrTipos},
      {"FE", Variant("abc"), plataforma::vbErrTipos},
      {"NE", Variant(3e9), plataforma::vbErrDesbordamiento},
      {"ND", Variant(1e20), plataforma::vbErrDesbordamiento},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EsperarError([&] { Tipo(c.clave)->strToXValor(c.valor); }, c.numero);
  }
}

// Regression: DBL_MAX was written so that reading it raised 6; NaN and the
// infinities were stored as "0"; NaN or 1e300 as a date wrote a garbage
// stored form and year 10000 a nine-digit one.
TEST(clsTipoPrivado, WritesOnlyStoredFormsThatReadBack) {
  const double maximo = std::numeric_limits<double>::max();
  // Rounded to 15 digits the largest double becomes 1.79769313486232E+308, which is above the
  // maximum and overflows when read. Its stored form must therefore be a little smaller, and the
  // tolerance of 1e-14 leaves room for that last digit.
  for (const double d : {maximo, -maximo, std::nextafter(maximo, 0.0), 1.797693134862315e308,
                         std::numeric_limits<double>::min(), 1e300}) {
    SCOPED_TRACE(d);
    const std::optional<std::string> x = Tipo("NB")->strToXValor(Variant(d));
    ASSERT_TRUE(x.has_value());
    const Variant leido = Tipo("NB")->varXValorTo(*x);
    EXPECT_TRUE(std::isfinite(leido.Double()));
    EXPECT_NEAR(d, leido.Double(), std::fabs(d) * 1e-14);
  }
  // The same digits with a smaller exponent are in range, so here the usual rounding has to stay.
  EXPECT_EQ("1.79769313486232E+300", Tipo("NB")->strToXValor(Variant(1.79769313486232e300)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The date serials 2958466 and -693594 are one day outside the years 1 to 9999; the days just
  // inside are checked after the loop.
  struct {
    const char* clave;
    Variant valor;
  } casos[] = {
      {"NB", Variant(nan)},
      {"NB", Variant(inf)},
      {"NB", Variant(-inf)},
      {"FE", Variant(Fecha{nan})},
      {"FE", Variant(Fecha{1e300})},
      {"FE", Variant(Fecha{-1e300})},
      {"FE", Variant(Fecha{inf})},
      {"FE", Variant(Fecha{2958466})},
      {"FE", Variant(Fecha{-693594})},
  };
  // Keys repeat and the values do not print usefully, so a running number tells which row failed.
  int caso = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " case " + std::to_string(++caso));
    EsperarError([&] { Tipo(c.clave)->strToXValor(c.valor); }, plataforma::vbErrDesbordamiento);
  }
  EXPECT_EQ("99991231", Tipo("FE")->strToXValor(Variant(Fecha{2958465})));
  EXPECT_EQ("00010101", Tipo("FE")->strToXValor(Variant(Fecha{-693593})));
}

// The second key sets the column type, which writes the literal. Without it a blank text still
// gives NULL and other text raises a type mismatch; with the column type detached the error is the
// object one instead.
TEST(clsTipoPrivado, WritesSqlThroughItsColumnType) {
  EXPECT_EQ("'O''Brien'", Tipo("TX", "TX")->strXtoSQLValor("O'Brien"));
  EXPECT_EQ("12.5", Tipo("ND", "ND")->strXtoSQLValor("12,5"));
  EXPECT_EQ("NULL", Tipo("TX")->strXtoSQLValor(" "));
  EsperarError([] { Tipo("TX")->strXtoSQLValor("a"); }, plataforma::vbErrTipos, "Error: tipo ");
  auto sinTipoBD = Tipo("TX");
  sinTipoBD->objTipoBD(nullptr);
  EsperarError([&] { sinTipoBD->strXtoSQLValor("a"); }, plataforma::vbErrObjeto);
}

// Only the IM type takes its digits from the catalogue; ND answers 0 for both and still counts as
// decimal. An amount with no decimals is not decimal, so the answer of the same object flips when
// the digits change from 2 to 0. Nothing may be cached.
TEST(clsTipoPrivado, ReadsCurrencyDigitsFromCatalogueAtEachCall) {
  auto digitos = std::make_shared<pruebas::DigitosFijos>(13, 2);
  auto importe = Tipo("IM");
  auto decimal = Tipo("ND");
  EXPECT_EQ(0, importe->bytDecimalesImporte());
  EXPECT_FALSE(importe->booEsDecimalPrivado());
  importe->objTiposLista(digitos);
  decimal->objTiposLista(digitos);
  EXPECT_EQ(13, importe->bytEnterosImporte());
  EXPECT_EQ(2, importe->bytDecimalesImporte());
  EXPECT_TRUE(importe->booEsDecimalPrivado());
  EXPECT_EQ(0, decimal->bytEnterosImporte());
  EXPECT_EQ(0, decimal->bytDecimalesImporte());
  EXPECT_TRUE(decimal->booEsDecimalPrivado());
  EXPECT_TRUE(Tipo("NB")->booEsDecimalPrivado());
  EXPECT_FALSE(Tipo("NE")->booEsDecimalPrivado());
  digitos->Cambiar(15, 0);
  EXPECT_EQ(15, importe->bytEnterosImporte());
  EXPECT_FALSE(importe->booEsDecimalPrivado());
}

// The catalogue holds its types and each type holds the catalogue; the
// catalogue's close releases its side, and the pair ends with the last type.
class CatalogoDePrueba : public pruebas::DigitosFijos {
 public:
  CatalogoDePrueba() : DigitosFijos(13, 2) {}
  // Drops only the catalogue's references; a type held elsewhere lives on and keeps the catalogue
  // with it.
  void Cerrar() { tipos.clear(); }
  std::vector<std::shared_ptr<clsTipoPrivado>> tipos;
};

// Before the close the catalogue and the type own each other, so letting go of both variables
// would free neither. Cerrar leaves the type with the local variable as its one owner, and after
// catalogo.reset() the type is the one owner of the catalogue. It can still ask for its digits,
// and tipo.reset() then ends both. The weak pointers watch this without adding owners.
TEST(clsTipoPrivado, CatalogueCycleEndsAfterCatalogueClose) {
  auto catalogo = std::make_shared<CatalogoDePrueba>();
  auto tipo = Tipo("IM");
  tipo->objTiposLista(catalogo);
  catalogo->tipos.push_back(tipo);
  std::weak_ptr<CatalogoDePrueba> catalogoVivo = catalogo;
  std::weak_ptr<clsTipoPrivado> tipoVivo = tipo;

  catalogo->Cerrar();
  catalogo.reset();
  ASSERT_FALSE(catalogoVivo.expired());  // the held type keeps it
  EXPECT_EQ(2, tipo->bytDecimalesImporte());
  tipo.reset();
  EXPECT_TRUE(tipoVivo.expired());
  EXPECT_TRUE(catalogoVivo.expired());
}

}  // namespace
}  // namespace QZDatos
