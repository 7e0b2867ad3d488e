#include "datos/modelo/clsTipoBD.h"

#include <gtest/gtest.h>

#include "datos/modelo/tests/Ayudas.h"

namespace QZDatos {
namespace {

using pruebas::EsperarError;

clsTipoBD TipoBD(const std::string& clave) {
  clsTipoBD tipo;
  tipo.strClave(clave);
  return tipo;
}

TEST(clsTipoBD, WritesSqlLiterals) {
  struct {
    const char* clave;
    const char* xvalor;
    const char* literal;
  } casos[] = {
      {"TX", "Perez", "'Perez'"},   {"TX", "O'Brien", "'O''Brien'"},
      {"TX", "'", "''''"},          {"TX", "a\"b", "'a\"b'"},
      {"TX", "   ", "NULL"},        {"TX", "", "NULL"},
      {"NE", "12", "12"},           {"NE", "-7", "-7"},
      {"NE", "", "NULL"},           {"ND", "12,5", "12.5"},
      {"ND", "-.5", "-.5"},         {"ND", "1234.5679", "1234.5679"},
      {"NB", "1.5E-07", "1.5E-07"}, {"NB", "1E+15", "1E+15"},
      {"NB", " ", "NULL"},          {"XX", "", "NULL"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + c.xvalor);
    EXPECT_EQ(c.literal, TipoBD(c.clave).strXtoSQLValor(c.xvalor));
  }
}

// A text literal used to turn each apostrophe into a double quote: the text
// then changed on its way to the table.
TEST(clsTipoBD, DoublesApostrophesSoTextsRoundTrip) {
  EXPECT_EQ("'l''Hospitalet d''Avall'", TipoBD("TX").strXtoSQLValor("l'Hospitalet d'Avall"));
}

// A number column used to paste any text into the statement unquoted.
TEST(clsTipoBD, RefusesNumberColumnValuesThatAreNotNumbers) {
  struct {
    const char* clave;
    const char* xvalor;
  } casos[] = {
      {"NE", "12,5"}, {"ND", "1,234,5"}, {"NB", "1.2.3"}, {"NE", "1; DROP TABLE X"},
      {"ND", "abc"},  {"NB", "1E"},      {"NE", "-"},     {"ND", "."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + c.xvalor);
    EsperarError([&] { TipoBD(c.clave).strXtoSQLValor(c.xvalor); }, plataforma::vbErrTipos);
  }
}

// A key without a literal used to write its error text into the SQL.
TEST(clsTipoBD, RaisesForKeyWithoutLiteral) {
  EsperarError([] { TipoBD("XX").strXtoSQLValor("1"); }, plataforma::vbErrTipos, "Error: tipo XX");
  EsperarError([] { TipoBD("").strXtoSQLValor("1"); }, plataforma::vbErrTipos, "Error: tipo ");
}

}  // namespace
}  // namespace QZDatos
