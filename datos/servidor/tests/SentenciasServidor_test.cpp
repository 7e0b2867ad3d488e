/*
 * Compares the SQL text returned by the statement builders with the exact text expected, and
 * checks which table names and language codes they refuse. Nothing is run against a database,
 * since the builders take and return only text. Values become quoted literals, while table and
 * column names go inside brackets, so names are held to a stricter rule than values.
 */
#include "datos/servidor/interno/SentenciasServidor.h"

#include <gtest/gtest.h>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace {

namespace Sql = QZDatos::interno::SentenciasServidor;

TEST(SentenciasServidor, BuildsTheStatementsOfTheServer) {
  struct {
    std::string sentencia;
    const char* esperada;
  } casos[] = {
      {Sql::strTipos("TiposBD"), "SELECT * FROM [TiposBD] ORDER BY [INDICE]"},
      {Sql::strIdiomas(), "SELECT * FROM [Idiomas] ORDER BY [idINDICE]"},
      {Sql::strMonedas(), "SELECT * FROM [Monedas] ORDER BY [moINDICE]"},
      {Sql::strDefinicion("DefRegistros", "drNombre", "EXPEDIENTE", "drPosicion"),
       "SELECT * FROM [DefRegistros] WHERE [drNombre]='EXPEDIENTE' ORDER BY [drPosicion]"},
      {Sql::strDefinicion("DefAccesoBD", "daNombre", "EXPEDIENTE", "daPosicion"),
       "SELECT * FROM [DefAccesoBD] WHERE [daNombre]='EXPEDIENTE' ORDER BY [daPosicion]"},
      {Sql::strDefinicion("DefGrids", "dgNombre", "TABLAVALORES", "dgPosicion"),
       "SELECT * FROM [DefGrids] WHERE [dgNombre]='TABLAVALORES' ORDER BY [dgPosicion]"},
      {Sql::strListaValores("ListasValores", "DESTINO"),
       "SELECT * FROM [ListasValores] WHERE [lvClave] ='DESTINO' ORDER BY [lvIndice]"},
      {Sql::strMenu("DefMenus", "PRINCIPAL"),
       "SELECT * FROM [DefMenus] WHERE [dmNombre]='PRINCIPAL' ORDER BY "
       "[dmNivel],[dmMenu],[dmIndex]"},
      {Sql::strMensaje("Mensajes", "0GENERAL", "00020", "CAS"),
       "SELECT [meTextoCAS] FROM [Mensajes] WHERE [meBloque] ='0GENERAL' AND [meCodigo] ='00020'"},
      {Sql::strMensajes("0GENERAL", "EUS"),
       "SELECT [meCodigo],[meTextoEUS] FROM [Mensajes] WHERE [meBloque] ='0GENERAL' ORDER BY "
       "[meCodigo]"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperada);
    // The comparison is exact to the character, so the space before the equals sign in "[lvClave]
    // ='DESTINO'", which "[drNombre]='EXPEDIENTE'" does not have, is part of what is checked.
    EXPECT_EQ(c.esperada, c.sentencia);
  }
}

// A name with a quote used to end the literal and let the rest of the name
// run as SQL; it is now one literal with the quote doubled.
TEST(SentenciasServidor, QuotesNamesFromOutside) {
  // The name holds four quotes and each comes out doubled, so the literal ends only at the quote
  // the builder adds.
  EXPECT_EQ(
      "SELECT * FROM [DefRegistros] WHERE [drNombre]='X'' OR ''1''=''1' ORDER BY [drPosicion]",
      Sql::strDefinicion("DefRegistros", "drNombre", "X' OR '1'='1", "drPosicion"));
  // In '''1' the first quote opens the literal and the next two stand for the single quote in the
  // code.
  EXPECT_EQ("SELECT [meTextoCAS] FROM [Mensajes] WHERE [meBloque] ='A''B' AND [meCodigo] ='''1'",
            Sql::strMensaje("Mensajes", "A'B", "'1", "CAS"));
}

TEST(SentenciasServidor, RefusesTablesThatAreNotPlainNames) {
  // Spaces, punctuation, brackets and the empty name are refused, not escaped. Letters, digits and
  // underscores pass, as Tabla_2 shows below.
  for (const char* tabla :
       {"", "Def Registros", "DefRegistros;DROP", "[x]", "a'b", "Mensajes]--"}) {
    SCOPED_TRACE(tabla);
    EXPECT_EQ(5, plataforma::pruebas::NumeroDeError(
                     [&] { Sql::strDefinicion(tabla, "drNombre", "X", "drPosicion"); }))
        << "accepted";
  }
  EXPECT_EQ("SELECT * FROM [Tabla_2] ORDER BY [INDICE]", Sql::strTipos("Tabla_2"));
}

TEST(SentenciasServidor, TakesLanguageCodesMadeOfLettersOnly) {
  struct {
    const char* idioma;
    bool valido;
  } casos[] = {{"CAS", true},   {"eus", true}, {"", false},        {"CA S", false},
               {"CAS]", false}, {"C1", false}, {"CAS],[x", false}, {"ÑA", false}};
  // The code becomes the end of a column name and its case is kept, so "eus" gives dpTextoeus.
  // "ÑA" shows that only unaccented letters count.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    EXPECT_EQ(c.valido, Sql::booCodigoIdioma(c.idioma));
    if (c.valido) {
      EXPECT_EQ(std::string("dpTexto") + c.idioma, Sql::strColumnaIdioma("dpTexto", c.idioma));
    } else {
      EXPECT_THROW(Sql::strColumnaIdioma("dpTexto", c.idioma), plataforma::ErrorVB);
      // The builders check the code themselves, so a caller that skips booCodigoIdioma still gets
      // an error and no statement.
      EXPECT_THROW(Sql::strMensajes("B", c.idioma), plataforma::ErrorVB);
    }
  }
}

}  // namespace
