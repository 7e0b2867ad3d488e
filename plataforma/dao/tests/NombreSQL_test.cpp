/*
 * Checks that any table or column name can be written into a statement and still be read as that
 * name. NombreSQL puts the name in brackets, ListaNombresSQL does so for a list, and
 * FinPalabraClave finds a keyword while skipping names, texts and comments. The first tests send
 * awkward names through a real database; the rest compare plain strings.
 */
#include "plataforma/dao/NombreSQL.h"

#include "plataforma/Conversiones.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/Field.h"

#include "plataforma/dao/tests/BaseDePrueba.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

class NombreSQLTest : public BaseDePrueba {};

// Names that would end a bracket, open a text, a comment or a second
// statement if they were written as they stand.
const char* const kNombresDificiles[] = {
    "a]b",        "x] FROM T; DROP TABLE T --", "Año [2024]", "O'Brien", "di \"x\"", "b`c", "]]",
    "#1/1/2000#",
};

TEST_F(NombreSQLTest, NamesReadBackAsThemselvesInEveryStatement) {
  for (const char* nombre : kNombresDificiles) {
    SCOPED_TRACE(nombre);
    // The prefix keeps the table name different from the column name, so a mix-up of the two would
    // show.
    const std::string t = NombreSQL(std::string("T") + nombre);
    const std::string c = NombreSQL(nombre);
    const std::string ruta = CrearBase("datos.mdb", {});
    const std::string otra = CrearBase("otra.mdb", {});
    auto db = Espacio()->OpenDatabase(ruta);
    db->Execute("CREATE TABLE " + t + " (K LONG PRIMARY KEY, " + c + " TEXT(20))");
    db->Execute("INSERT INTO " + t + " (K, " + c + ") VALUES (1, 'uno')");
    db->Execute("INSERT INTO " + t + " (K, " + c + ") VALUES (2, 'dos')");
    db->Execute("UPDATE " + t + " SET " + c + " = 'DOS' WHERE " + c + " = 'dos'");
    EXPECT_EQ(1, db->RecordsAffected());
    db->Execute("DELETE FROM " + t + " WHERE " + c + " = 'uno'");
    EXPECT_EQ(1, db->RecordsAffected());
    auto r = db->OpenRecordset("SELECT " + c + " FROM " + t + " ORDER BY " + c);
    ASSERT_EQ(1, r->RecordCount());
    // The field reports the plain name, without the brackets or doubling used in the SQL.
    EXPECT_EQ(nombre, r->Fields(0)->Name());
    EXPECT_EQ("DOS", CStr(r->Fields(0)->Value()));
    r->Close();
    auto destino = Espacio()->OpenDatabase(otra);
    destino->Execute("CREATE TABLE " + t + " (K LONG PRIMARY KEY, " + c + " TEXT(20))");
    destino->Close();
    // The copy has its own parsing of table names and matches columns by name, so it needs the
    // awkward names too.
    db->Execute("Insert into " + t + " in '" + otra + "' Select * from " + t);
    EXPECT_EQ(1, db->RecordsAffected());
    db->Close();
    // Every round uses the same two paths, so both files are removed once closed and the next name
    // starts with empty databases.
    std::filesystem::remove(ruta);
    std::filesystem::remove(otra);
  }
}

// SQLite reads a double-quoted name that names no column as a text; a
// bracketed name that holds "]" must stay a name, so a wrong one fails.
TEST_F(NombreSQLTest, AMissingColumnWithABracketInItsNameIsAnError) {
  auto db = Espacio()->OpenDatabase(
      CrearBase("datos.mdb", {"CREATE TABLE T (K LONG)", "INSERT INTO T VALUES (1)"}));
  // Any error will do: 0 would mean that the name was taken as a text and returned for the row.
  EXPECT_NE(0,
            NumeroError([&] { db->OpenRecordset("SELECT " + NombreSQL("no]hay") + " FROM T"); }));
  db->Close();
}

TEST(NombreSQL, FindsAKeywordAsTheEngineReadsIt) {
  // The result is the offset just past the keyword: "SELECT * FROM T WHERE" is 21 characters long.
  // In the last case the WHERE in the comment is skipped and the real one ends at 33. A doubled
  // "]]" does not close a name, and NOWHERE, WHERE_1 and WHERE$ are longer words.
  struct {
    const char* sql;
    size_t fin;
  } casos[] = {
      {"SELECT * FROM T WHERE A = 1", 21},
      {"select * from t where a = 1", 21},
      {"SELECT * FROM T", std::string_view::npos},
      {"SELECT [WHERE] FROM T", std::string_view::npos},
      {"SELECT [a]]WHERE] FROM T", std::string_view::npos},
      {"SELECT 'WHERE' FROM T", std::string_view::npos},
      {"SELECT \"WHERE\" FROM T", std::string_view::npos},
      {"SELECT #WHERE# FROM T", std::string_view::npos},
      {"SELECT NOWHERE, WHERE_1, WHERE$ FROM T -- WHERE", std::string_view::npos},
      {"SELECT * FROM T /* WHERE */ WHERE(A)", 33},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(c.fin, FinPalabraClave(c.sql, "WHERE"));
  }
}

TEST(NombreSQL, QuotesEachNameOfAList) {
  // A closing bracket inside a name is doubled, so "b]c" becomes [b]]c]; an empty list gives an
  // empty text.
  EXPECT_EQ("[a],[b]]c]", ListaNombresSQL({"a", "b]c"}));
  EXPECT_EQ("", ListaNombresSQL({}));
}

}  // namespace
