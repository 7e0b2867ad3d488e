/*
 * Checks what a database does once a workspace opens it: opening, executing, querying, copying to
 * another file, binding parameters and enforcing column limits. Most tests build a small file with
 * CrearBase, open it through Espacio, run statements and then count or read rows to see what
 * really changed. Failures are compared by DAO number, and a query afterwards often shows that a
 * failed statement left the data alone. The last group runs one shared table of limit cases
 * against tables made before and after the open.
 */
#include "plataforma/dao/Database.h"

#include <fstream>

#include "plataforma/Rutas.h"
#include "plataforma/dao/ErroresDAO.h"

#include "plataforma/dao/tests/BaseDePrueba.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

class DatabaseTest : public BaseDePrueba {
 protected:
  std::string CrearPersonas(const std::string& nombre = "datos.mdb") {
    // The key ignores case, so '1a' collides with '1A'. 'García' and 'garrido' share their first
    // three letters but not their case, which the LIKE and ordering tests depend on.
    return CrearBase(nombre, {
                                 "CREATE TABLE Personas (NIF TEXT(9) COLLATE NOCASE PRIMARY KEY, "
                                 "NOMBRE TEXT(50) COLLATE NOCASE, EDAD SHORT)",
                                 "INSERT INTO Personas VALUES ('1A', 'García', 40)",
                                 "INSERT INTO Personas VALUES ('2B', 'Pérez', 31)",
                                 "INSERT INTO Personas VALUES ('3C', 'garrido', 25)",
                             });
  }

  // A file whose Personas already holds the key of the third person.
  std::string CrearNuevaConLaTercera() {
    // The name 'ya estaba' tells the row that was already here from the copied 'garrido', which
    // has the same key.
    return CrearBase("nueva.mdb",
                     {"CREATE TABLE Personas (NIF TEXT PRIMARY KEY, NOMBRE TEXT, EDAD SHORT)",
                      "INSERT INTO Personas VALUES ('3C', 'ya estaba', 1)"});
  }

  // Takes queries only: OpenRecordset refuses a statement that returns no rows.
  static int32_t Contar(Database& db, const std::string& sql) {
    auto r = db.OpenRecordset(sql);
    return r->RecordCount();
  }

  static void Escribir(const std::string& ruta, int64_t posicion, const std::string& bytes) {
    // Reading and writing together keep the bytes around the patch; opening for output alone would
    // cut the file to nothing.
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(posicion);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(DatabaseTest, RefusesToOpenWhatIsNotAnOpenableDatabase) {
  std::string danada = CrearPersonas("danada.mdb");
  // The page header of the schema's page follows the 100-byte file header.
  Escribir(danada, 100, std::string(60, '\x7f'));
  std::string ajena = Ruta("ajena.mdb");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the open reads the file.
  std::ofstream(ajena) << std::string(600, 'x');
  // Each case gives the path, the number and the start of the message. A folder counts as a file
  // that is not found, and a relative path is refused as a path and not looked up.
  struct {
    std::string ruta;
    int32_t numero;
    std::string descripcion;
  } casos[] = {
      {Ruta("falta.mdb"), 3024, "No se encuentra el archivo '" + Ruta("falta.mdb") + "'."},
      {"relativa.mdb", 3044, "'relativa.mdb' no es una ruta válida."},
      {carpeta_, 3024, "No se encuentra el archivo '" + carpeta_ + "'."},
      {danada, 3343,
       "No se reconoce el formato de la base de datos '" + danada + "': el archivo está dañado."},
      {ajena, 3049, "No se puede abrir '" + ajena + "': el archivo no es una base de datos."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    std::string descripcion;
    EXPECT_EQ(c.numero, NumeroError([&] { Espacio()->OpenDatabase(c.ruta); }, &descripcion));
    // Position 0 means the message begins with the expected text; more detail may follow it.
    EXPECT_EQ(0u, descripcion.find(c.descripcion)) << descripcion;
  }
  // SQLite can create a missing file when it opens one, so the refusal has to leave the folder as
  // it was.
  EXPECT_FALSE(std::filesystem::exists(Ruta("falta.mdb")));
  // None of the failed opens may stay listed as an open database.
  EXPECT_TRUE(Espacio()->Databases().empty());
}

TEST_F(DatabaseTest, OpensPathsWrittenTheSystemsWay) {
  std::string ruta = CrearPersonas();
  auto db = Espacio()->OpenDatabase(RutaSistema(ruta));
  // Name gives back the path in the form the caller wrote it.
  EXPECT_EQ(RutaSistema(ruta), db->Name());
  EXPECT_EQ(3, Contar(*db, "SELECT * FROM Personas"));
}

TEST_F(DatabaseTest, ReadOnlyOpenRefusesWrites) {
  // The third argument asks for a read-only open; queries still work, as the final count shows.
  auto db = Espacio()->OpenDatabase(CrearPersonas(), false, true);
  EXPECT_FALSE(db->Updatable());
  EXPECT_EQ(3027, NumeroError([&] { db->Execute("DELETE FROM Personas"); }));
  EXPECT_EQ(3, Contar(*db, "SELECT * FROM Personas"));
}

TEST_F(DatabaseTest, DuplicateKeyRaises3022AndChangesNothing) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  db->Execute("UPDATE Personas SET EDAD = 1");
  // The count is first raised to 3, so the 0 expected after the failed insert proves that it was
  // reset and is not left over.
  EXPECT_EQ(3, db->RecordsAffected());
  std::string descripcion;
  // '1a' differs from the stored '1A' only in case, and the NOCASE key treats them as equal.
  EXPECT_EQ(3022, NumeroError([&] { db->Execute("INSERT INTO Personas VALUES ('1a', 'Otro', 1)"); },
                              &descripcion));
  EXPECT_NE(std::string::npos,
            descripcion.find("(SQLite: UNIQUE constraint failed: Personas.NIF)"));
  EXPECT_EQ(0, db->RecordsAffected());
  // SQLite's own NOCASE folds only ASCII letters, so 'Í' and 'í' may differ. Asking for both
  // spellings finds the row in either case.
  EXPECT_EQ(1, Contar(*db, "SELECT * FROM Personas WHERE NOMBRE = 'GARCÍA' OR NOMBRE = 'García'"));
}

TEST_F(DatabaseTest, ExecuteIsAllOrNothing) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  db->Execute("CREATE TABLE Copia (NIF TEXT PRIMARY KEY)");
  // A statement that changes the schema reports no affected rows.
  EXPECT_EQ(0, db->RecordsAffected());
  db->Execute("INSERT INTO Copia VALUES ('3C')");
  EXPECT_EQ(3022, NumeroError([&] {
              // In NIF order, 1A and 2B go in before 3C hits the existing key. Both must be
              // undone, which leaves the single row counted below.
              db->Execute("INSERT INTO Copia SELECT NIF FROM Personas ORDER BY NIF");
            }));
  EXPECT_EQ(1, Contar(*db, "SELECT * FROM Copia"));
}

TEST_F(DatabaseTest, RefusesStatementsOfTheWrongKind) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  // Covers an empty statement, two statements in one call, a query given to Execute, a deletion
  // given to OpenRecordset and a table that does not exist.
  struct {
    std::function<void()> accion;
    int32_t numero;
  } casos[] = {
      {[&] { db->Execute(""); }, 3129},
      {[&] { db->Execute("DELETE FROM Personas; DELETE FROM Personas"); }, 3142},
      {[&] { db->Execute("SELECT * FROM Personas"); }, 3065},
      {[&] { db->OpenRecordset("DELETE FROM Personas"); }, 3219},
      {[&] { db->Execute("DELETE FROM Nadie"); }, 3129},
  };
  for (auto& c : casos) EXPECT_EQ(c.numero, NumeroError(c.accion));
  // All rows remain, so the first of the two joined deletions did not run before the second was
  // noticed.
  EXPECT_EQ(3, Contar(*db, "SELECT * FROM Personas"));
}

TEST_F(DatabaseTest, LikeTakesTheOriginalWildcardsAndIgnoresCase) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  // "G?RC*" takes García but not garrido, whose fourth letter is r. "*[éz]" takes Pérez by its
  // last letter, "#*" wants a leading digit, and "%" is an ordinary character here, not SQLite's
  // wildcard.
  struct {
    const char* patron;
    int32_t filas;
  } casos[] = {{"gar*", 2}, {"G?RC*", 1}, {"*[éz]", 1}, {"#*", 0}, {"%", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.patron);
    EXPECT_EQ(c.filas, Contar(*db, std::string("SELECT * FROM Personas WHERE NOMBRE LIKE '") +
                                       c.patron + "'"));
  }
  // A digit followed by A or B: 1A and 2B match, 3C does not.
  EXPECT_EQ(2, Contar(*db, "SELECT * FROM Personas WHERE NIF LIKE '#[A-B]'"));
}

TEST_F(DatabaseTest, TextComparisonAndOrderIgnoreCase) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  auto r = db->OpenRecordset("SELECT NOMBRE FROM Personas ORDER BY NOMBRE");
  EXPECT_EQ("García", r->Fields(0)->Value().Texto());
  r->MoveNext();
  // Byte order would place Pérez second, since capitals come before small letters; garrido in this
  // place shows that case is ignored.
  EXPECT_EQ("garrido", r->Fields(0)->Value().Texto());
  EXPECT_EQ(1, Contar(*db, "SELECT * FROM Personas WHERE NIF = '2b'"));
}

TEST_F(DatabaseTest, FaultSeamRaisesTheGivenNumberWithoutTouchingTheFile) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  // Set after the open, so that the two failures fall on the next two engine calls: the Execute
  // and the OpenRecordset below. The third call works again.
  plataforma::pruebas::InyectarFalloMotor(3167, 2);
  std::string descripcion;
  EXPECT_EQ(3167, NumeroError([&] { db->Execute("DELETE FROM Personas"); }, &descripcion));
  EXPECT_EQ("El registro se ha eliminado.", descripcion);
  EXPECT_EQ(3167, NumeroError([&] { db->OpenRecordset("SELECT * FROM Personas"); }));
  // The refused deletion never reached the table; the same statement then removes all three rows.
  EXPECT_EQ(3, Contar(*db, "SELECT * FROM Personas"));
  db->Execute("DELETE FROM Personas");
  EXPECT_EQ(3, db->RecordsAffected());
}

TEST_F(DatabaseTest, CopyIntoAnotherFileMatchesColumnsByName) {
  std::string datos = CrearPersonas();
  // The target has its columns in another order, one column more and 'nombre' in small letters.
  // Matching by position would put the NIF into EDAD.
  std::string nueva = CrearBase(
      "maestra.mdbNEW",
      {
          "CREATE TABLE Personas (EDAD SHORT, NIF TEXT PRIMARY KEY, TELEFONO TEXT, nombre TEXT)",
      });
  auto db = Espacio()->OpenDatabase(datos, true);
  db->Execute("Insert into Personas in '" + nueva + "' Select * from Personas");
  EXPECT_EQ(3, db->RecordsAffected());
  db->Close();
  auto copia = Espacio()->OpenDatabase(nueva);
  auto r = copia->OpenRecordset("SELECT * FROM Personas WHERE NIF = '2B'");
  EXPECT_EQ(31, r->Fields("EDAD")->Value().Integer());
  EXPECT_EQ("Pérez", r->Fields("NOMBRE")->Value().Texto());
  // A target column that the source lacks is left null.
  EXPECT_TRUE(r->Fields("TELEFONO")->Value().IsNull());
}

// The copy used to leave out, without a word, the columns that the target
// lacked, and their values with them.
TEST_F(DatabaseTest, CopyIntoATableLackingAColumnNamesItAndCopiesNothing) {
  std::string datos = CrearPersonas();
  std::string nueva =
      CrearBase("maestra.mdbNEW", {"CREATE TABLE Personas (EDAD SHORT, NIF TEXT PRIMARY KEY)"});
  auto db = Espacio()->OpenDatabase(datos, true);
  std::string descripcion;
  // A source column without a place in the target stops the copy, and the message names the first
  // field that is missing.
  EXPECT_EQ(
      3127,
      NumeroError(
          [&] { db->Execute("Insert into Personas in '" + nueva + "' Select * from Personas"); },
          &descripcion));
  EXPECT_EQ(
      "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NOMBRE'.",
      descripcion);
  db->Close();
  // Counted in the target after the source is closed: the check comes before any row is written.
  EXPECT_EQ(0, Contar(*Espacio()->OpenDatabase(nueva), "SELECT * FROM Personas"));
}

TEST_F(DatabaseTest, CopyIntoAnotherFileIsWholeOrAbsent) {
  std::string datos = CrearPersonas();
  std::string nueva = CrearNuevaConLaTercera();
  auto db = Espacio()->OpenDatabase(datos);
  // 1A and 2B have no conflict, but 3C does, so the whole copy is undone and the target keeps its
  // one row.
  EXPECT_EQ(3022, NumeroError([&] {
              db->Execute("Insert into Personas in '" + nueva + "' Select * from Personas");
            }));
  EXPECT_EQ(0, db->RecordsAffected());
  EXPECT_EQ(
      3024, NumeroError([&] {
        db->Execute("Insert into Personas in '" + Ruta("no.mdb") + "' Select * from Personas");
      }));
  // A copy must not create its target: a mistyped path gives an error and not a new file.
  EXPECT_FALSE(std::filesystem::exists(Ruta("no.mdb")));
  db->Close();
  auto copia = Espacio()->OpenDatabase(nueva);
  EXPECT_EQ(1, Contar(*copia, "SELECT * FROM Personas"));
}

TEST_F(DatabaseTest, RowByRowCopyLeavesOutOnlyTheRowsWhoseKeyIsThere) {
  std::string datos = CrearPersonas();
  std::string nueva = CrearNuevaConLaTercera();
  auto db = Espacio()->OpenDatabase(datos);
  // Unlike the INSERT above, this adds 1A and 2B and passes over 3C, so the target ends with three
  // rows.
  db->CopiarFilasSinDuplicados("Personas", nueva);
  EXPECT_EQ(3024, NumeroError([&] { db->CopiarFilasSinDuplicados("Personas", Ruta("no.mdb")); }));
  db->Close();
  auto copia = Espacio()->OpenDatabase(nueva);
  EXPECT_EQ(3, Contar(*copia, "SELECT * FROM Personas"));
  // The row that was there keeps its own values; the source row with the same key does not replace
  // it.
  EXPECT_EQ(1, Contar(*copia, "SELECT * FROM Personas WHERE NOMBRE = 'ya estaba'"));
}

TEST_F(DatabaseTest, ListsTablesWithoutSQLiteOwnOnes) {
  auto db = Espacio()->OpenDatabase(
      CrearBase("t.mdb", {
                             "CREATE TABLE zeta (A LONG)",
                             "CREATE TABLE MSysObjetos (A LONG)",
                             "CREATE TABLE Alfa (ID INTEGER PRIMARY KEY AUTOINCREMENT)",
                         }));
  std::vector<std::string> nombres;
  for (auto& t : db->TableDefs()) nombres.push_back(t->Name());
  EXPECT_EQ((std::vector<std::string>{"Alfa", "MSysObjetos", "zeta"}), nombres);
}

TEST_F(DatabaseTest, ClosedDatabaseRaises3420) {
  auto db = Espacio()->OpenDatabase(CrearPersonas());
  db->Close();
  // Closing twice is allowed and does nothing more; only later use raises an error.
  db->Close();
  EXPECT_EQ(3420, NumeroError([&] { db->Execute("DELETE FROM Personas"); }));
  EXPECT_TRUE(Espacio()->Databases().empty());
}

}  // namespace

TEST_F(DatabaseTest, BindsValuesAsParameters) {
  std::string ruta = CrearBase(
      "p.mdb", {"CREATE TABLE T (NIF TEXT(30), N LONG, I CURRENCY, F DATETIME, B YESNO)"});
  auto db = Espacio()->OpenDatabase(ruta);
  // The quote, the semicolons and the dashes would end a literal and start another statement if
  // joined into the SQL; as a bound value they are plain text.
  std::string nif = "1'; DROP TABLE T; --";
  db->Execute("INSERT INTO T VALUES (?, ?, ?, ?, ?)",
              {plataforma::Variant(nif), plataforma::Variant(int32_t{7}),
               plataforma::Variant(plataforma::Currency{12345}),
               plataforma::Variant(plataforma::Fecha{36526.0}), plataforma::Variant(true)});
  EXPECT_EQ(1, db->RecordsAffected());
  auto rs = db->OpenRecordset("SELECT N, I, F, B FROM T WHERE NIF = ?", {plataforma::Variant(nif)});
  ASSERT_EQ(1, rs->RecordCount());
  // SQLite has no currency, date or yes/no storage of its own, so these reads check that each
  // value returns in the type it was given.
  EXPECT_EQ(7, rs->Fields(0)->Value().Long());
  EXPECT_EQ(12345, rs->Fields(1)->Value().Moneda().valor);
  EXPECT_EQ(36526.0, rs->Fields(2)->Value().Date().serial);
  EXPECT_TRUE(rs->Fields(3)->Value().Boolean());
  // One marker with two values: a count that does not match is refused instead of dropping the
  // extra value.
  EXPECT_EQ(3061, NumeroError([&] {
              db->OpenRecordset("SELECT N FROM T WHERE NIF = ?",
                                {plataforma::Variant("a"), plataforma::Variant("b")});
            }));
  // A cached statement keeps no value of an earlier call.
  EXPECT_EQ(0, db->OpenRecordset("SELECT N FROM T WHERE NIF = ?", {plataforma::Variant("x")})
                   ->RecordCount());
}

namespace {

// One statement on a table of sized texts and amounts, the engine number it
// raises (0 when none) and what the table holds afterwards.
struct CasoLimite {
  const char* sentencia;
  int32_t error;
  const char* guardado;  // "NOMBRE|IMPORTE" of the one row, or "" for no row
};

// Sums up the first row as text, with the amount in ten-thousandths, so the stored 1 appears as
// "Ana|10000". A "?" means that the amount did not come back as currency.
std::string Contenido(Database& db) {
  auto r = db.OpenRecordset("SELECT NOMBRE, IMPORTE FROM T");
  if (r->Eof()) return "";
  Variant importe = r->Fields(1)->Value();
  return r->Fields(0)->Value().Texto() + "|" +
         (importe.VarType() == VbVarType::vbCurrency ? std::to_string(importe.Moneda().valor)
                                                     : "?");
}

// Nine characters of two bytes each: the size counts characters.
const CasoLimite kCasosLimite[] = {
    {"UPDATE T SET NOMBRE = 'ñññññññññ'", 0, "ñññññññññ|10000"},
    {"UPDATE T SET NOMBRE = 'ñññññññññx'", 3163, "Ana|10000"},
    {"INSERT INTO T VALUES (2, '0123456789', 1)", 3163, "Ana|10000"},
    {"UPDATE T SET IMPORTE = 922337203685477", 0, "Ana|9223372036854770000"},
    {"UPDATE T SET IMPORTE = -922337203685477", 0, "Ana|-9223372036854770000"},
    {"UPDATE T SET IMPORTE = -12345.6789", 0, "Ana|-123456789"},
    {"UPDATE T SET IMPORTE = 922337203685478", 3349, "Ana|10000"},
    {"UPDATE T SET IMPORTE = -1E+15", 3349, "Ana|10000"},
    {"INSERT INTO T VALUES (2, 'Eva', 1E+15)", 3349, "Ana|10000"},
    {"UPDATE T SET ID = 5", 0, "Ana|10000"},
};

class LimitesTest : public DatabaseTest {
 protected:
  // Needs a table T with ID, NOMBRE of at most 9 characters and a currency IMPORTE. The text cases
  // sit at 9 and 10 characters.
  void Probar(Database& db) {
    // Amounts are scaled by 10000 into 64 bits: 922337203685477 gives 9223372036854770000, which
    // fits under 9223372036854775807, while 922337203685478 gives 9223372036854780000 and raises
    // 3349.
    for (const auto& c : kCasosLimite) {
      SCOPED_TRACE(c.sentencia);
      // Every case starts again from the one row (1, 'Ana', 1), so no result depends on the case
      // before it.
      db.Execute("DELETE FROM T");
      db.Execute("INSERT INTO T VALUES (1, 'Ana', 1)");
      std::string descripcion;
      int32_t error = NumeroError([&] { db.Execute(c.sentencia); }, &descripcion);
      EXPECT_EQ(c.error, error);
      if (error != 0) {
        // These errors carry the standard text for their number, with nothing added to it.
        EXPECT_EQ(DescripcionErrorDAO(error), descripcion);
      }
      EXPECT_EQ(c.guardado, Contenido(db));
    }
  }
};

}  // namespace

// SQLite keeps whatever it is given: a name longer than its TEXT(n) column was
// stored whole, and an amount beyond the currency range was stored and read
// back as another amount.
TEST_F(LimitesTest, RefusesValuesTheirColumnCannotHold) {
  auto db = Espacio()->OpenDatabase(CrearBase(
      "p.mdb", {"CREATE TABLE T (ID LONG PRIMARY KEY, NOMBRE TEXT(9), IMPORTE CURRENCY)"}));
  Probar(*db);
}

TEST_F(LimitesTest, TablesCreatedOrChangedAfterTheOpenAreCheckedToo) {
  auto db = Espacio()->OpenDatabase(CrearBase("p.mdb", {}));
  db->Execute("CREATE TABLE T (ID LONG PRIMARY KEY, NOMBRE TEXT(9))");
  // The currency column arrives through ALTER TABLE, so limits read only at the open or at CREATE
  // TABLE would miss it.
  db->Execute("ALTER TABLE T ADD COLUMN IMPORTE CURRENCY");
  Probar(*db);
  db->Execute("DROP TABLE T");
  // The new T shares its name with the dropped one but has wider columns. The insert below passes
  // only if the old limits were forgotten: it has ten characters and an amount beyond currency.
  db->Execute("CREATE TABLE T (ID LONG PRIMARY KEY, NOMBRE TEXT(20), IMPORTE DOUBLE)");
  db->Execute("INSERT INTO T VALUES (1, '0123456789', 1E+15)");
  EXPECT_EQ(1, db->RecordsAffected());
}

// An amount beyond the range that another program stored comes back as the
// number it is; multiplying it by the scale overflowed.
TEST_F(LimitesTest, ReadsANumberBeyondTheCurrencyRangeAsItIs) {
  std::string origen =
      CrearBase("origen.mdb", {"CREATE TABLE T (IMPORTE DOUBLE)", "INSERT INTO T VALUES (1E+15)",
                               "INSERT INTO T VALUES (-1000000000000000.5)"});
  std::string destino = CrearBase("destino.mdb", {"CREATE TABLE T (IMPORTE CURRENCY)"});
  auto db = Espacio()->OpenDatabase(origen);
  // A direct INSERT of 1E+15 into a currency column raises 3349, so the amounts are brought in by
  // copying them from a DOUBLE column in another file.
  db->Execute("Insert into T in '" + destino + "' Select * from T");
  db->Close();
  auto r = Espacio()->OpenDatabase(destino)->OpenRecordset("SELECT IMPORTE FROM T");
  EXPECT_EQ(1E+15, r->Fields(0)->Value().Double());
  r->MoveNext();
  // A double holds this value exactly, half included, so strict equality is right here.
  EXPECT_EQ(-1000000000000000.5, r->Fields(0)->Value().Double());
}
