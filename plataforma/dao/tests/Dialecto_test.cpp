/*
 * Checks the translation of DAO-style SQL into what SQLite accepts, with plain strings and no
 * database. TraducirSQL either returns the translated text, or splits an insertion into another
 * file into its parts and sets enArchivo, or throws an ErrorVB with a DAO number. The cases dwell
 * on quoting, since the same character means different things inside a text, a bracketed name or a
 * date.
 */
#include "plataforma/dao/interno/Dialecto.h"

#include <gtest/gtest.h>

#include "plataforma/ErrorVB.h"

using plataforma::dao::interno::TraducirSQL;

TEST(Dialecto, TranslatesStatementsForSQLite) {
  // Double-quoted texts become single-quoted ones, doubling any single quote inside. Dates between
  // # become serial numbers, with noon as .5, so 2004-01-31 12:00 gives 38017.5. A joining &
  // becomes ||, but not inside a text, and one closing semicolon is dropped.
  struct {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"SELECT [C1],[C2] FROM [X] WHERE [C1] = 'a' ORDER BY [C2] DESC",
       "SELECT [C1],[C2] FROM [X] WHERE [C1] = 'a' ORDER BY [C2] DESC"},
      {"SELECT * FROM T WHERE N = \"O'Brien\"", "SELECT * FROM T WHERE N = 'O''Brien'"},
      {"SELECT * FROM T WHERE N = 'O\"Brien'", "SELECT * FROM T WHERE N = 'O\"Brien'"},
      {"SELECT * FROM T WHERE N = \"di \"\"x\"\"\"", "SELECT * FROM T WHERE N = 'di \"x\"'"},
      {"SELECT * FROM T WHERE F = #01/31/2004#", "SELECT * FROM T WHERE F = 38017"},
      {"SELECT * FROM T WHERE F > #2004-01-31 12:00#", "SELECT * FROM T WHERE F > 38017.5"},
      {"SELECT A & ' ' & B FROM T", "SELECT A || ' ' || B FROM T"},
      {"SELECT 'a & b #1/1/2000#' FROM T", "SELECT 'a & b #1/1/2000#' FROM T"},
      {"Delete * from T", "Delete from T"},
      {"DELETE [T].* FROM [T] WHERE A = 1", "DELETE FROM [T] WHERE A = 1"},
      {"Delete from T", "Delete from T"},
      {"UPDATE T SET B = True WHERE C = False", "UPDATE T SET B = True WHERE C = False"},
      {"SELECT [a;b] FROM T;", "SELECT [a;b] FROM T"},
      {"SELECT 'x;y' FROM T ; ", "SELECT 'x;y' FROM T "},
      {"SELECT * FROM T WHERE A LIKE 'AB*'", "SELECT * FROM T WHERE A LIKE 'AB*'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    auto t = TraducirSQL(c.entrada);
    EXPECT_FALSE(t.enArchivo);
    EXPECT_EQ(c.salida, t.sql);
  }
}

TEST(Dialecto, RefusesBlankForeignAndTrailingStatements) {
  struct {
    const char* entrada;
    int32_t numero;
  } casos[] = {
      {"", 3129},
      {"   ", 3129},
      {";", 3129},
      {"-- nada", 3129},
      {"PRAGMA writable_schema = 1", 3129},
      {"ATTACH DATABASE '/tmp/x' AS y", 3129},
      {"BEGIN", 3129},
      {"DELETE FROM T; DROP TABLE T", 3142},
      {"SELECT 1;;", 3142},
      {"SELECT * FROM T WHERE F = #31/31/2004#", 3075},
      {"SELECT * FROM T WHERE F = #mañana#", 3075},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    try {
      TraducirSQL(c.entrada);
      // Reached only when nothing was thrown; without it an accepted statement would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const plataforma::ErrorVB& e) {
      EXPECT_EQ(c.numero, e.Number());
      EXPECT_EQ("DAO.Database", e.Source());
    }
  }
}

TEST(Dialecto, RecognisesACopyIntoAnotherFile) {
  auto t = TraducirSQL("Insert into Personas in '/d/x.mdbNEW' Select * from Personas");
  ASSERT_TRUE(t.enArchivo);
  EXPECT_EQ("/d/x.mdbNEW", t.insercion.archivo);
  EXPECT_EQ("Personas", t.insercion.tabla);
  // "Select *" from a single source is kept as a source and a remainder, not as a finished query.
  EXPECT_TRUE(t.insercion.todasLasColumnas);
  EXPECT_EQ("Personas", t.insercion.origen);
  EXPECT_EQ("", t.insercion.resto);

  t = TraducirSQL("INSERT INTO [T] (A,B) IN 'C:\\o''k.mdb' SELECT A, \"x\" FROM [S] WHERE A > 1");
  ASSERT_TRUE(t.enArchivo);
  // The doubled quote in the literal is undone, because this is now a file path and no longer SQL.
  EXPECT_EQ("C:\\o'k.mdb", t.insercion.archivo);
  EXPECT_EQ("[T]", t.insercion.tabla);
  EXPECT_EQ("(A,B)", t.insercion.columnas);
  EXPECT_FALSE(t.insercion.todasLasColumnas);
  // A query with its own column list is kept whole, already translated.
  EXPECT_EQ("SELECT A, 'x' FROM [S] WHERE A > 1", t.insercion.consulta);

  t = TraducirSQL("Insert into T in 'f' Select * from S where A = \"b\"");
  EXPECT_TRUE(t.insercion.todasLasColumnas);
  // The remainder keeps its leading space, so it can follow the source name directly.
  EXPECT_EQ(" where A = 'b'", t.insercion.resto);

  // An IN inside a condition is the ordinary operator and names no file.
  EXPECT_FALSE(TraducirSQL("INSERT INTO T SELECT * FROM S WHERE A IN ('x')").enArchivo);
}
