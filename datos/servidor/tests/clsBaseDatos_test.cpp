/*
 * Puts clsBaseDatos through opening, repairing, running statements, sharing transactions and
 * rebuilding a data file from a master, working on database files that the tests create
 * themselves. A typical test builds its files with CrearBase or CrearGrande, acts through a
 * connection from Conexion or through a bare clsBaseDatos, and then compares three results: the
 * value returned, the message boxes gathered in cajas_, and the file as read back by Filas or
 * Leer. The boxes pile up within a test, so loops clear cajas_ before each case. Injected engine
 * faults are used up one per failure, so their number has to match the operations that follow.
 */
#include "datos/servidor/interno/clsBaseDatos.h"

#include "datos/servidor/tests/AyudasConexion.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "pruebas/ProcesoHijo.h"

namespace QZDatos::pruebas {
namespace {

using interno::clsBaseDatos;

// K is the primary key, so a second row with K = 1 raises the duplicate error 3022. The same
// layout serves as data file and as master wherever a rebuild should find nothing to change.
const char kTabla[] = "CREATE TABLE T (K LONG PRIMARY KEY, A TEXT(20) COLLATE NOCASE)";

// A child process that holds a database file open exclusively until the
// test lets it go.
class Retenedor {
 public:
  explicit Retenedor(const std::string& ruta)
      : hijo_([&] {
          // Never released: the child ends without closing anything.
          new std::shared_ptr<plataforma::dao::Database>(plataforma::dao::DBEngine::Instancia()
                                                             ->CreateWorkspace("hijo", "", "")
                                                             ->OpenDatabase(ruta, true));
          // Reached only if OpenDatabase did not throw, so the answer "s" tells the parent that
          // the exclusive hold is in place.
          return std::string("s");
        }) {}
  bool Abierto() const { return hijo_.Respuesta() == "s"; }

 private:
  plataforma::pruebas::ProcesoHijo hijo_;
};

// Adds to the shared fixture the means to damage a file at a known place and to learn what the
// engine itself says about a file.
class clsBaseDatosTest : public BaseConexion {
 protected:
  // The description that the engine gives when the file is opened.
  static std::string DescripcionAlAbrir(const std::string& ruta) {
    try {
      // Goes straight to the engine and past the class under test, so the text is an independent
      // reference for the box.
      plataforma::dao::DBEngine::Instancia()->CreateWorkspace("x", "admin", "")->OpenDatabase(ruta);
    } catch (const plataforma::ErrorVB& e) {
      return e.Description();
    }
    // Reached only when the open succeeds. The caller asserts that the text is not empty, so a
    // file that opens after all stops the test there.
    return "";
  }

  // Overwrites largo bytes in place, starting at posicion. Opening with both in and out keeps the
  // existing contents; out alone would truncate the file, and the test would then meet an empty
  // file and not a damaged one.
  static void Danar(const std::string& ruta, int64_t posicion, size_t largo) {
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(posicion);
    std::string basura(largo, '\xa5');
    f.write(basura.data(), static_cast<std::streamsize>(basura.size()));
  }

  // A table whose rows fill pages 2 onwards of the file.
  std::string CrearGrande(const std::string& nombre) {
    // The 3000 rows carry 80 characters each, about 240,000 bytes of text or some 58 pages of
    // 4096. The offset 4096 * 40 that the repair tests damage therefore lies well inside the file.
    std::string ruta = CrearBase(nombre, {"CREATE TABLE G (I LONG PRIMARY KEY, T TEXT(100))"});
    auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("g", "admin", "");
    auto db = espacio->OpenDatabase(ruta);
    // One transaction around the loop spares the engine a separate commit for each of the 3000
    // inserts.
    espacio->BeginTrans();
    for (int i = 1; i <= 3000; ++i) {
      // The letter cycles with the row number: row 1 holds 80 times 'b', row 25 'z' and row 26
      // 'a'. Values repeat every 26 rows, so GT has to be an index that allows duplicates.
      db->Execute("INSERT INTO G VALUES (" + std::to_string(i) + ", '" +
                  std::string(80, 'a' + i % 26) + "')");
    }
    espacio->CommitTrans();
    db->Execute("CREATE INDEX GT ON G (T)");
    // The callers write into the file or cut it afterwards, so it must not stay open here.
    db->Close();
    return ruta;
  }
};

TEST_F(clsBaseDatosTest, OpenThatFailsShowsTheEngineDescriptionAndAnswersFalse) {
  std::string ajena = Ruta("ajena.mdb");
  // 2000 letters x make a file that exists and can be read but is no database.
  std::ofstream(ajena) << std::string(2000, 'x');
  std::string retenida = CrearBase("retenida.mdb", {kTabla});
  // Has to outlive the loop, because the last case needs the file to be held while it is opened
  // twice: once by DescripcionAlAbrir and once by the connection.
  Retenedor retenedor(retenida);
  ASSERT_TRUE(retenedor.Abierto());
  struct {
    const char* caso;
    std::string ruta;
  } casos[] = {{"missing", Ruta("falta.mdb")}, {"foreign", ajena}, {"held exclusively", retenida}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas_->cajas.clear();
    const std::string descripcion = DescripcionAlAbrir(c.ruta);
    ASSERT_FALSE(descripcion.empty());
    auto conexion = Conexion(c.ruta);
    EXPECT_FALSE(conexion->booAbrir().Boolean());
    EXPECT_FALSE(conexion->booAbierta());
    // Exactly one box: the failure is reported once, and the reference open above adds none.
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(descripcion, cajas_->cajas[0].texto);
    EXPECT_EQ(16, cajas_->cajas[0].botones);
    EXPECT_EQ("Error", cajas_->cajas[0].titulo);
    // A connection that failed to open has no lock user code.
    EXPECT_EQ("", conexion->strUsuarioBloqueo());
  }
}

// The open's own failure with the messages flag clear used to go on to the
// next step and report the file as open.
TEST_F(clsBaseDatosTest, FailedOpenWithoutMessagesIsNotReportedAsOpen) {
  clsBaseDatos base;
  EXPECT_FALSE(base.booAbrirBD("", Ruta("falta.mdb"), false, false, "", "", "", false));
  EXPECT_FALSE(base.booAbierta());
  // With no box shown, the False answer and the null database are all that tells the caller of the
  // failure.
  EXPECT_EQ(nullptr, base.objDatabase());
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsBaseDatosTest, DamagedFileThatCannotBeRepairedNamesTheBackupFolder) {
  // The folder only changes the wording: an empty one leaves the first sentence alone, a set one
  // adds a second line after CR LF.
  struct {
    const char* ruta;
    std::string texto;
  } casos[] = {{"", "Base de Datos dañada."},
               {"C:\\COPIAS", "Base de Datos dañada.\r\nCopias de Seguridad en: C:\\COPIAS"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    cajas_->cajas.clear();
    std::string ruta = CrearGrande("danada.mdb");
    // Bytes 100 to 149 lie in the first page of the file. Damage there defeats the repair, unlike
    // the damage at 4096 * 40 in the next tests, which costs only some rows.
    Danar(ruta, 100, 50);
    clsBaseDatos base;
    base.strRutaBackup(c.ruta);
    // These are the arguments that keep a missing file silent in the test above, yet damage that
    // cannot be repaired still gets its box.
    EXPECT_FALSE(base.booAbrirBD("", ruta, false, false, "", "", "", false));
    EXPECT_FALSE(base.booAbierta());
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(c.texto, cajas_->cajas[0].texto);
    EXPECT_EQ(16, cajas_->cajas[0].botones);
    EXPECT_EQ("Error", cajas_->cajas[0].titulo);
  }
}

TEST_F(clsBaseDatosTest, RepairSalvagesAFileDamagedOnPurpose) {
  std::string ruta = CrearGrande("datos.mdb");
  // The damage starts 8 bytes into a page and ends at byte 3008 of it, short of 4096, so a single
  // page is hit and its neighbours stay whole.
  Danar(ruta, 4096 * 40 + 8, 3000);
  clsBaseDatos base;
  EXPECT_TRUE(base.booRepararBD(ruta).Boolean());
  auto filas = Filas(ruta, "SELECT Count(*) FROM G");
  ASSERT_EQ(1u, filas.size());
  // A page of 4096 bytes holds fewer than fifty rows of this size, so losing one leaves far more
  // than 2800 of the 3000. The exact number depends on what the repair can save and is left open.
  EXPECT_GT(std::stoi(filas[0]), 2800);
  // A missing file gives Empty, which is neither True nor False, so a caller can tell that case
  // from a repair that was tried.
  EXPECT_TRUE(base.booRepararBD(Ruta("falta.mdb")).IsEmpty());
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsBaseDatosTest, CompactAndRepairRepairsTheDataFileThenRebuildsIt) {
  std::string datos = CrearGrande("datos.mdb");
  Danar(datos, 4096 * 40 + 8, 3000);
  // The master has the extra column N and no rows, so whatever G holds afterwards came from the
  // damaged file.
  std::string maestra =
      CrearBase("maestra.mdb", {"CREATE TABLE G (I LONG PRIMARY KEY, T TEXT(100), N LONG)"});
  auto conexion = Conexion(datos);
  // The connection is not opened first: the method works from the path of the data file alone.
  EXPECT_TRUE(conexion->booCompactarRepararBaseDatos(maestra));
  auto filas = Filas(datos, "SELECT Count(*), Count(N) FROM G");
  ASSERT_EQ(1u, filas.size());
  EXPECT_GT(std::stoi(filas[0]), 2800);
  // Filas joins the columns with a bar, so a line such as "2950|0" leaves "|0" here. Count(N)
  // skips nulls: the 0 shows both that the column of the master exists and that the salvaged rows
  // have no value in it.
  EXPECT_EQ("|0", filas[0].substr(filas[0].find('|')));
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsBaseDatosTest, RecordSetKindFollowsTheType) {
  std::string ruta = CrearBase("datos.mdb", {kTabla, "INSERT INTO T VALUES (1, 'uno')"});
  auto conexion = Conexion(ruta);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  // Types 0 and 2 both give a forward-only record set. Only 1 gives a snapshot, so code that has
  // to move backwards must ask for that one.
  struct {
    int16_t tipo;
    plataforma::dao::RecordsetTypeEnum esperado;
  } casos[] = {{0, plataforma::dao::dbOpenForwardOnly},
               {1, plataforma::dao::dbOpenSnapshot},
               {2, plataforma::dao::dbOpenForwardOnly}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    auto filas =
        conexion->rstSQLRecordSet("SELECT * FROM T", static_cast<bdRstTipoLectura>(c.tipo));
    ASSERT_NE(nullptr, filas);
    EXPECT_EQ(c.esperado, filas->Type());
  }
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clsBaseDatosTest, DuplicateKeyIsSkippedAndLeavesThreeTraceLines) {
  std::string ruta = CrearBase("datos.mdb", {kTabla, "INSERT INTO T VALUES (1, 'uno')"});
  auto conexion = Conexion(ruta);
  // Set before the open and before any statement, so the trace holds both statements from the
  // start.
  conexion->strLogSQLFile(Ruta("traza.log"));
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  const std::string insercion = "INSERT INTO [T] ([K],[A]) VALUES (1,'año')";
  const std::string actualizacion = "UPDATE [T] SET [A]='año' WHERE [K] = 1";
  // The primary key refuses the row. The answer is 0 rows and no box, so callers can insert first
  // and update afterwards without checking whether the row exists.
  EXPECT_EQ(0, conexion->intSQLEjecutar(insercion));
  EXPECT_EQ(1, conexion->intSQLEjecutar(actualizacion));
  EXPECT_TRUE(cajas_->cajas.empty());
  // The statement is written first and its error on a line of its own, while the update that works
  // adds only its text. The ñ, two bytes in the source, is the single byte F1 in the trace, and
  // lines end in CR LF.
  EXPECT_EQ(
      "INSERT INTO [T] ([K],[A]) VALUES (1,'a\xf1o')\r\n[Error = 3022]\r\n"
      "UPDATE [T] SET [A]='a\xf1o' WHERE [K] = 1\r\n",
      Leer(Ruta("traza.log")));
  // The row read back has the ñ intact, so the one-byte form belongs to the trace and not to the
  // stored data.
  EXPECT_EQ((std::vector<std::string>{"1|año"}), Filas(ruta, "SELECT * FROM T"));
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clsBaseDatosTest, DeletedRowIsRetriedFiveTimesWithoutBox) {
  // With 2 faults the first try and one retry fail and the next retry writes the row: 1 row, 2
  // error lines. With 6 faults the first try and all five retries fail: 0 rows, 6 error lines.
  struct {
    int32_t fallos;
    int16_t filas;
    int lineasError;
  } casos[] = {{2, 1, 2}, {6, 0, 6}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fallos);
    // Both names carry the number of faults, so the second case starts with an empty table and a
    // trace of its own.
    std::string ruta = CrearBase("datos" + std::to_string(c.fallos) + ".mdb", {kTabla});
    std::string traza = Ruta("traza" + std::to_string(c.fallos) + ".log");
    auto conexion = Conexion(ruta);
    conexion->strLogSQLFile(traza);
    ASSERT_TRUE(conexion->booAbrir().Boolean());
    plataforma::pruebas::InyectarFalloMotor(plataforma::dao::daoErrRegistroEliminado, c.fallos);
    const std::string sql = "INSERT INTO T VALUES (5, 'cinco')";
    EXPECT_EQ(c.filas, conexion->intSQLEjecutar(sql));
    // The statement is traced once, however often it is retried; each failed try adds only its
    // error line.
    std::string esperado = sql + "\r\n";
    for (int i = 0; i < c.lineasError; ++i) esperado += "[Error = 3167]\r\n";
    EXPECT_EQ(esperado, Leer(traza));
    EXPECT_TRUE(cajas_->cajas.empty());
    EXPECT_TRUE(conexion->booCerrar());
  }
}

TEST_F(clsBaseDatosTest, OtherStatementErrorsAreShownWithTheOperation) {
  std::string ruta = CrearBase("datos.mdb", {kTabla});
  auto conexion = Conexion(ruta);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  // Two faults, one for the statement and one for the record set. Both are spent by the time Filas
  // reads the table below.
  plataforma::pruebas::InyectarFalloMotor(3043, 2);
  EXPECT_EQ(0, conexion->intSQLEjecutar("INSERT INTO T VALUES (5, 'cinco')"));
  EXPECT_EQ(nullptr, conexion->rstSQLRecordSet("SELECT * FROM T"));
  const std::string texto = "[3043]:" + plataforma::dao::DescripcionErrorDAO(3043, ruta);
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", cajas_->cajas[0].titulo);
  // The title names an internal operation and not the method called: rstSQLRecordSet reports
  // itself as rcsSQLCrearVista.
  EXPECT_EQ("[DAOBaseDatos]: rcsSQLCrearVista", cajas_->cajas[1].titulo);
  for (const auto& caja : cajas_->cajas) {
    EXPECT_EQ(texto, caja.texto);
    // Statement errors carry 10 here, where failures to open a file carry 16.
    EXPECT_EQ(10, caja.botones);
  }
  EXPECT_TRUE(Filas(ruta, "SELECT * FROM T").empty());
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clsBaseDatosTest, CountBeyondSixteenBitsKeepsTheChangesAndShowsOverflow) {
  std::string ruta = CrearBase("datos.mdb", {kTabla});
  auto conexion = Conexion(ruta);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  // The recursive query yields 1 to 40000, so one statement writes more rows than the 32,767 that
  // a signed 16-bit count can hold.
  EXPECT_EQ(0, conexion->intSQLEjecutar("INSERT INTO T (K) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                        "ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                        "SELECT i FROM n"));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[6]:" + plataforma::DescripcionError(6), cajas_->cajas[0].texto);
  // All the rows are there although the call answered 0. A 0 that comes with an overflow box
  // therefore does not mean that nothing was written.
  EXPECT_EQ((std::vector<std::string>{"40000"}), Filas(ruta, "SELECT Count(*) FROM T"));
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clsBaseDatosTest, TraceInAMissingFolderIsLostSilently) {
  std::string ruta = CrearBase("datos.mdb", {kTabla});
  auto conexion = Conexion(ruta);
  conexion->strLogSQLFile(Ruta("no/existe/traza.log"));
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  // The statement runs and counts its row as usual; losing the trace affects neither the answer
  // nor the boxes.
  EXPECT_EQ(1, conexion->intSQLEjecutar("INSERT INTO T VALUES (1, 'uno')"));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clsBaseDatosTest, TransactionSpansTheConnectionsOfTheDefaultWorkspace) {
  std::string a = CrearBase("a.mdb", {kTabla});
  std::string b = CrearBase("b.mdb", {kTabla});
  auto ca = Conexion(a, "A");
  auto cb = Conexion(b, "B");
  ASSERT_TRUE(ca->booAbrir().Boolean());
  ASSERT_TRUE(cb->booAbrir().Boolean());
  EXPECT_TRUE(ca->booBeginTrans());
  EXPECT_EQ(1, ca->intSQLEjecutar("INSERT INTO T VALUES (1, 'a')"));
  EXPECT_EQ(1, cb->intSQLEjecutar("INSERT INTO T VALUES (1, 'b')"));
  // Begun on one connection and undone on the other: the rollback takes back the insert of both
  // files.
  EXPECT_TRUE(cb->booRollBack());
  EXPECT_TRUE(ca->booBeginTrans());
  // Key 2 and not 1, so the final contents show which transaction a row came from. A row 1 left in
  // either file would mean that the rollback missed it.
  EXPECT_EQ(1, ca->intSQLEjecutar("INSERT INTO T VALUES (2, 'a')"));
  EXPECT_EQ(1, cb->intSQLEjecutar("INSERT INTO T VALUES (2, 'b')"));
  EXPECT_TRUE(cb->booCommitTrans());
  // The commit through cb has already ended the shared transaction, so none is left for ca and the
  // answer is False.
  EXPECT_FALSE(ca->booCommitTrans());
  EXPECT_TRUE(ca->booCerrar());
  EXPECT_TRUE(cb->booCerrar());
  EXPECT_EQ((std::vector<std::string>{"2|a"}), Filas(a, "SELECT * FROM T"));
  EXPECT_EQ((std::vector<std::string>{"2|b"}), Filas(b, "SELECT * FROM T"));
}

TEST_F(clsBaseDatosTest, EmptyingLeavesTheEngineTablesAndReportsATableLeftFull) {
  std::string ruta =
      CrearBase("datos.mdb", {kTabla, "CREATE TABLE MSysX (N LONG)",
                              "INSERT INTO T VALUES (1, 'a')", "INSERT INTO MSysX VALUES (1)"});
  // The same name with a small m. The two files together show that the test for engine tables
  // heeds case: MSysX keeps its row, msysX is emptied like a user table.
  std::string minusculas =
      CrearBase("otra.mdb", {"CREATE TABLE msysX (N LONG)", "INSERT INTO msysX VALUES (1)"});
  auto conexion = Conexion(ruta);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  EXPECT_TRUE(conexion->booVaciarTablas());
  EXPECT_TRUE(Filas(ruta, "SELECT * FROM T").empty());
  EXPECT_EQ((std::vector<std::string>{"1"}), Filas(ruta, "SELECT * FROM MSysX"));
  EXPECT_TRUE(conexion->booCerrar());

  auto otra = Conexion(minusculas);
  ASSERT_TRUE(otra->booAbrir().Boolean());
  EXPECT_TRUE(otra->booVaciarTablas());
  EXPECT_TRUE(Filas(minusculas, "SELECT * FROM msysX").empty());
  EXPECT_TRUE(otra->booCerrar());

  // The table was emptied just above, so it needs a row again for the read-only attempt to leave
  // behind.
  Ejecutar(minusculas, {"INSERT INTO msysX VALUES (2)"});
  auto lectura = Conexion(minusculas);
  lectura->booSoloLectura(true);
  ASSERT_TRUE(lectura->booAbrir().Boolean());
  // Nothing can be deleted through a read-only connection, so the table stays full and the answer
  // is False.
  EXPECT_FALSE(lectura->booVaciarTablas());
  EXPECT_TRUE(lectura->booCerrar());
  EXPECT_EQ((std::vector<std::string>{"2"}), Filas(minusculas, "SELECT * FROM msysX"));
}

TEST_F(clsBaseDatosTest, RebuildKeepsEveryRowInTheMastersLayout) {
  std::string datos = CrearBase(
      "datos.mdb", {kTabla, "INSERT INTO T VALUES (1, 'uno')", "INSERT INTO T VALUES (2, 'dos')",
                    "INSERT INTO T VALUES (3, 'tres')"});
  // Key 2 exists in both files with different text, key 9 only in the master, and V only in the
  // master. Each shows one rule of the merge: the row of the data file wins, and what only the
  // master has is kept.
  std::string maestra = CrearBase(
      "maestra.mdb",
      {"CREATE TABLE T (K LONG PRIMARY KEY, A TEXT(20) COLLATE NOCASE, B TEXT(5) COLLATE NOCASE)",
       "INSERT INTO T VALUES (2, 'maestro', 'm')", "INSERT INTO T VALUES (9, 'nueve', 'm')",
       "CREATE TABLE V (N LONG)", "INSERT INTO V VALUES (7)"});
  const std::string antesMaestra = Leer(maestra);
  auto conexion = Conexion(datos);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  EXPECT_TRUE(conexion->booConvertirBD(maestra));
  // The rebuild closes the connection it was called on, so the caller has to open it again before
  // going on, as is done below.
  EXPECT_FALSE(conexion->booAbierta());
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ(
      (std::vector<std::string>{"1|uno|<null>", "2|dos|<null>", "3|tres|<null>", "9|nueve|m"}),
      Filas(datos, "SELECT K, A, B FROM T ORDER BY K"));
  EXPECT_EQ((std::vector<std::string>{"7"}), Filas(datos, "SELECT * FROM V"));
  EXPECT_EQ(antesMaestra, Leer(maestra));
  // NEW and BAK are the suffixes of the working files that a rebuild sets beside the data file;
  // none may remain once it ends.
  for (const auto& nombre : Archivos()) {
    EXPECT_EQ(std::string::npos, nombre.find("NEW")) << nombre;
    EXPECT_EQ(std::string::npos, nombre.find("BAK")) << nombre;
  }
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  EXPECT_TRUE(conexion->booCompactarRepararBaseDatos(maestra));
  // A second rebuild from the same master adds nothing: rows 1, 2, 3 and 9 are already there, and
  // keys 2 and 9 of the master give way to them.
  EXPECT_EQ(4u, Filas(datos, "SELECT * FROM T").size());
}

// A table that the master lacks cannot be copied: the data file must stay
// exactly as it was, with no working file left beside it.
TEST_F(clsBaseDatosTest, RebuildThatFailsHalfWayLeavesTheDataFileUnchanged) {
  std::string datos =
      CrearBase("datos.mdb", {kTabla, "CREATE TABLE Z (N LONG)", "INSERT INTO T VALUES (1, 'uno')",
                              "INSERT INTO Z VALUES (1)"});
  std::string maestra = CrearBase("maestra.mdb", {kTabla});
  const std::string antes = Leer(datos);
  auto conexion = Conexion(datos);
  EXPECT_FALSE(conexion->booConvertirBD(maestra));
  EXPECT_EQ(antes, Leer(datos));
  ASSERT_EQ(1u, cajas_->cajas.size());
  // The title is that of a failing statement: the copy into the missing table Z is what stops the
  // rebuild.
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", cajas_->cajas[0].titulo);
  for (const auto& nombre : Archivos()) {
    EXPECT_EQ(std::string::npos, nombre.find("NEW")) << nombre;
    EXPECT_EQ(std::string::npos, nombre.find("BAK")) << nombre;
  }

  cajas_->cajas.clear();
  // A single fault makes the rebuild fail for another reason than a missing table; the data file
  // has to come through unchanged in that case too.
  plataforma::pruebas::InyectarFalloMotor(3043, 1);
  EXPECT_FALSE(Conexion(datos)->booConvertirBD(maestra));
  EXPECT_EQ(antes, Leer(datos));
}

// The files that a rebuild which never ended left beside the data file used
// to make every later rebuild answer False with no message.
TEST_F(clsBaseDatosTest, RebuildRemovesWhatAnEarlierOneLeft) {
  std::string datos = CrearBase("datos.mdb", {kTabla, "INSERT INTO T VALUES (1, 'uno')"});
  std::string maestra = CrearBase("maestra.mdb", {kTabla});
  const std::string ajeno = Ruta("ajeno.mdb");
  std::ofstream(ajeno) << "ajeno";
  // Three kinds of leftover: a plain file, an empty lock file and a link that leads to a file the
  // rebuild does not own.
  std::ofstream(datos + "NEW") << "x";
  std::ofstream(datos + "NEW.lck").flush();
  std::filesystem::create_symlink(ajeno, datos + "BAK");
  EXPECT_TRUE(Conexion(datos)->booConvertirBD(maestra));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ((std::vector<std::string>{"1|uno"}), Filas(datos, "SELECT * FROM T"));
  // Clearing BAK has to remove the link itself; following it would have changed or deleted this
  // file.
  EXPECT_EQ("ajeno", Leer(ajeno));
  for (const auto& nombre : Archivos()) {
    EXPECT_EQ(std::string::npos, nombre.find("NEW")) << nombre;
    EXPECT_EQ(std::string::npos, nombre.find("BAK")) << nombre;
  }

  // A directory with something in it cannot be removed as a plain file can. The rebuild has to
  // stop before it touches the data, name the obstacle and answer False.
  std::filesystem::create_directories(datos + "NEW/dentro");
  const std::string antes = Leer(datos);
  EXPECT_FALSE(Conexion(datos)->booConvertirBD(maestra));
  EXPECT_EQ(antes, Leer(datos));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[75]:No se puede borrar '" + datos +
                "NEW', que dejó una reconstrucción anterior: " + plataforma::DescripcionError(75),
            cajas_->cajas[0].texto);
  EXPECT_EQ("[DAOBaseDatos]: booReconstruirBD", cajas_->cajas[0].titulo);
  // Without the path of a data file there is nothing to rebuild, and the answer is False.
  EXPECT_FALSE(Conexion("")->booConvertirBD(maestra));
}

// A column of the data file that the master lacked used to be dropped with
// its values, the rebuild answering True, and no copy of the old file was
// kept.
TEST_F(clsBaseDatosTest, RebuildCarriesOverTheColumnsTheMasterLacksAndKeepsTheOldFile) {
  // The name of the kept file contains the time of the rebuild, so the clock is fixed to make that
  // name predictable.
  plataforma::EstablecerReloj([] {
    return plataforma::Fecha{plataforma::DateSerial(2024, 3, 5).serial +
                             plataforma::TimeSerial(10, 20, 30).serial};
  });
  std::string datos = CrearBase(
      "datos.mdb", {"CREATE TABLE T (K LONG PRIMARY KEY, A TEXT(20), X TEXT(10), Y DOUBLE)",
                    "INSERT INTO T VALUES (1, 'uno', 'equis', 1.5)",
                    "INSERT INTO T VALUES (2, 'dos', NULL, 2.5)"});
  std::string maestra =
      CrearBase("maestra.mdb", {"CREATE TABLE T (K LONG PRIMARY KEY, A TEXT(20), B LONG)",
                                "INSERT INTO T (K, A, B) VALUES (9, 'nueve', 9)"});
  const std::string antes = Leer(datos);
  EXPECT_TRUE(Conexion(datos)->booConvertirBD(maestra));
  // The clock is shared by the whole process, so the fixed time is taken away as soon as the
  // rebuild is done.
  plataforma::EstablecerReloj(nullptr);
  EXPECT_TRUE(cajas_->cajas.empty());
  // Rows of the data file have null in B, which only the master has, and the row of the master has
  // null in X and Y, which only the data file has. Filas writes 1.5 with a decimal comma.
  EXPECT_EQ((std::vector<std::string>{"1|uno|<null>|equis|1,5", "2|dos|<null>|<null>|2,5",
                                      "9|nueve|9|<null>|<null>"}),
            Filas(datos, "SELECT K, A, B, X, Y FROM T ORDER BY K"));
  // The old file is kept byte for byte under the date and time of the clock: 5 March 2024 at
  // 10:20:30 gives 20240305-102030.
  EXPECT_EQ(antes, Leer(datos + ".anterior-20240305-102030"));
}

// The rebuild used to check only how many rows each copy wrote.
TEST_F(clsBaseDatosTest, RebuildThatWouldChangeOrLoseValuesIsRefused) {
  // The two rows with '007' serve both cases. As a LONG the text would turn into 7 and lose its
  // zeros; under a unique index only one of the two rows could enter.
  struct {
    const char* caso;
    std::string maestra;
  } casos[] = {
      {"a value the master's type changes", "CREATE TABLE T (K LONG PRIMARY KEY, A LONG)"},
      {"rows that the master's unique index refuses",
       "CREATE TABLE T (K LONG PRIMARY KEY, A TEXT(20) UNIQUE)"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas_->cajas.clear();
    const std::string sufijo = std::to_string(++n);
    std::string datos =
        CrearBase("datos" + sufijo + ".mdb",
                  {kTabla, "INSERT INTO T VALUES (1, '007')", "INSERT INTO T VALUES (2, '007')"});
    std::string maestra = CrearBase("maestra" + sufijo + ".mdb", {c.maestra});
    const std::string antes = Leer(datos);
    EXPECT_FALSE(Conexion(datos)->booConvertirBD(maestra));
    EXPECT_EQ(antes, Leer(datos));
    ASSERT_EQ(1u, cajas_->cajas.size());
    // Both cases end in the same message, which names the table and not the reason.
    EXPECT_EQ(
        "[5]:La tabla 'T' no ha pasado entera a la base de datos reconstruida; el archivo de datos "
        "queda como "
        "estaba.",
        cajas_->cajas[0].texto);
    EXPECT_EQ("[DAOBaseDatos]: booReconstruirBD", cajas_->cajas[0].titulo);
  }
}

// A rebuild of more than 32,767 rows used to show an overflow box.
TEST_F(clsBaseDatosTest, RebuildOfMoreRowsThanSixteenBitsCount) {
  std::string datos = CrearBase("datos.mdb", {kTabla});
  // Filled through Ejecutar, since intSQLEjecutar would show the overflow box for 40000 rows
  // before the rebuild had even begun.
  Ejecutar(datos, {"INSERT INTO T (K) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                   "n WHERE i < 40000) "
                   "SELECT i FROM n"});
  std::string maestra = CrearBase("maestra.mdb", {kTabla});
  EXPECT_TRUE(Conexion(datos)->booConvertirBD(maestra));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ((std::vector<std::string>{"40000"}), Filas(datos, "SELECT Count(*) FROM T"));
}

// The repair at open reopened the file with the same first read that had
// found it damaged, so a file cut short was never repaired.
TEST_F(clsBaseDatosTest, OpenRepairsAFileCutInHalfAndKeepsTheDamagedOne) {
  std::string ruta = CrearGrande("datos.mdb");
  std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) / 2);
  // Read before the open, which replaces the file with the repaired one.
  const std::string cortado = Leer(ruta);
  auto conexion = Conexion(ruta);
  EXPECT_TRUE(conexion->booAbrir().Boolean());
  EXPECT_TRUE(cajas_->cajas.empty());
  auto filas = conexion->colSQLCrearVista("SELECT Count(*) AS N FROM G");
  // Rows are counted from 1 and each is a collection keyed by column name. How many rows survive
  // the cut is not fixed, so the test asks only for more than none.
  EXPECT_GT(plataforma::CLng(filas->Item(1).Objeto_<plataforma::Collection>()->Item("N")), 0);
  EXPECT_TRUE(conexion->booCerrar());
  bool guardado = false;
  for (const auto& nombre : Archivos()) {
    // rfind with position 0 matches only at the start of the name. The journal of the kept copy
    // shares that prefix and has to be skipped, or it would be compared with the cut file.
    if (nombre.rfind("datos.mdb.danada-", 0) == 0 && nombre.find("journal") == std::string::npos) {
      guardado = true;
      EXPECT_EQ(cortado, Leer(Ruta(nombre)));
    }
  }
  // Without this the loop would pass when no copy had been kept at all.
  EXPECT_TRUE(guardado);
}

// Engine errors used to name an empty file ('').
TEST_F(clsBaseDatosTest, BusyFileBoxNamesTheFile) {
  std::string ruta = CrearBase("datos.mdb", {kTabla});
  EsperaCorta();
  auto propia = Conexion(ruta, "A");
  auto ajena = Conexion(ruta, "B");
  // Another user id sets this connection apart. In the transaction test, two connections without
  // one share a single transaction, and there both inserts are accepted.
  ajena->strIDUsuario("otro");
  ASSERT_TRUE(propia->booAbrir().Boolean());
  ASSERT_TRUE(ajena->booAbrir().Boolean());
  ASSERT_TRUE(propia->booBeginTrans());
  // The write inside the open transaction is what makes the file busy for the other connection.
  ASSERT_EQ(1, propia->intSQLEjecutar("INSERT INTO T VALUES (1, 'uno')"));
  EXPECT_EQ(0, ajena->intSQLEjecutar("INSERT INTO T VALUES (2, 'dos')"));
  ASSERT_EQ(1u, cajas_->cajas.size());
  // Only the start of the text is compared, so the box may say more after this sentence.
  EXPECT_EQ(0u, cajas_->cajas[0].texto.find("[3045]:No se puede usar '" + ruta +
                                            "'; el archivo ya está en uso."))
      << cajas_->cajas[0].texto;
  EXPECT_TRUE(propia->booCommitTrans());
  EXPECT_TRUE(propia->booCerrar());
  EXPECT_TRUE(ajena->booCerrar());
}

}  // namespace
}  // namespace QZDatos::pruebas
