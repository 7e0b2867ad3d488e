/*
 * Runs the engine's file-level operations against real databases in a test folder: repair,
 * compaction and workspaces. The repair tests share one path: build a large table, harm the file's
 * bytes from outside the engine, repair it, then compare bytes and row counts. A fixed clock makes
 * the name of the saved damaged copy predictable. Expected failures are checked by their DAO
 * number, which NumeroError gets from the call it runs.
 */
#include "plataforma/dao/DBEngine.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/dao/tests/BaseDePrueba.h"
#include "pruebas/FallosFicheros.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

// Both suffixes go after the whole path, so the .mdb extension stays inside the auxiliary names.
TEST(DBEngine, NamesTheFilesItKeepsBesideADatabase) {
  EXPECT_EQ((std::vector<std::string>{"/d/x.mdb.lck", "/d/x.mdb-journal"}),
            DBEngine::ArchivosAuxiliares("/d/x.mdb"));
}

class DBEngineTest : public BaseDePrueba {
 protected:
  void SetUp() override {
    BaseDePrueba::SetUp();
    // The repair stamps the saved copy with this clock: 2024-03-05 10:20:30 becomes
    // ".danada-20240305-102030", the suffix the tests look for.
    EstablecerReloj(
        [] { return Fecha{DateSerial(2024, 3, 5).serial + TimeSerial(10, 20, 30).serial}; });
  }
  void TearDown() override {
    EstablecerReloj(nullptr);
    BaseDePrueba::TearDown();
  }

  static constexpr int kFilas = 3000;

  // A database whose table fills pages 2 to about 75 (4096 bytes each).
  std::string CrearGrande(const std::string& nombre) {
    std::string ruta = CrearBase(nombre, {"CREATE TABLE G (I INTEGER PRIMARY KEY, T TEXT)"});
    auto db = Espacio()->OpenDatabase(ruta);
    // One transaction holds all 3000 inserts, so they are committed once and not row by row.
    Espacio()->BeginTrans();
    for (int i = 1; i <= kFilas; ++i) {
      // Each text is 80 equal letters, 'b' for row 1 and 'a' for row 26. At roughly 74 pages for
      // 3000 rows, a page holds about 40 of them, which the loss limits below rely on.
      db->Execute("INSERT INTO G VALUES (" + std::to_string(i) + ", '" +
                  std::string(80, 'a' + i % 26) + "')");
    }
    Espacio()->CommitTrans();
    // Made after the rows, so that the table's pages come first in the file.
    db->Execute("CREATE INDEX GT ON G (T)");
    // Closed before returning, because the tests go on to read and change the file outside the
    // engine.
    db->Close();
    return ruta;
  }

  // Returns the raw bytes, or an empty string when the file does not exist; the refusal test
  // compares a missing file that way.
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  static void Danar(const std::string& ruta, int64_t posicion, size_t largo) {
    // Opening for both reading and writing keeps the existing content; a plain output stream would
    // empty the file first.
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(posicion);
    std::string basura(largo, '\xa5');
    f.write(basura.data(), static_cast<std::streamsize>(basura.size()));
  }

  int32_t LeerTodo(const std::string& ruta) {
    auto db = Espacio()->OpenDatabase(ruta);
    auto r = db->OpenRecordset("SELECT * FROM G");
    return r->RecordCount();
  }
};

TEST_F(DBEngineTest, RepairSalvagesADamagedFileAndKeepsTheOriginal) {
  std::string ruta = CrearGrande("datos.mdb");
  // Offset 4096 * 40 starts page 41, well inside the table's pages. The 8 skipped bytes are the
  // header of a table leaf page, and 8 + 3000 is under 4096, so just this one page is harmed.
  Danar(ruta, 4096 * 40 + 8, 3000);
  std::string danado = Leer(ruta);
  std::string descripcion;
  EXPECT_EQ(3343, NumeroError([&] { LeerTodo(ruta); }, &descripcion));
  // The description used to name an empty file ('').
  EXPECT_EQ(0u, descripcion.find("No se reconoce el formato de la base de datos '" + ruta + "'"))
      << descripcion;

  DBEngine::Instancia()->RepairDatabase(ruta);

  std::string guardado = ruta + ".danada-20240305-102030";
  ASSERT_TRUE(std::filesystem::exists(guardado));
  EXPECT_EQ(danado, Leer(guardado));
  int32_t filas = LeerTodo(ruta);
  EXPECT_LT(filas, kFilas);
  // One lost page costs about 40 rows, so a margin of 200 allows for that but not for a repair
  // that stops at the damage.
  EXPECT_GT(filas, kFilas - 200);
  auto db = Espacio()->OpenDatabase(ruta);
  // The last row lies beyond the damaged page, so finding it shows that the salvage went on past
  // the gap.
  EXPECT_EQ(
      1, db->OpenRecordset("SELECT * FROM G WHERE I = " + std::to_string(kFilas))->RecordCount());
}

// The repair opened the damaged file with the same first read that refuses a
// file cut short, so such a file could never be repaired.
TEST_F(DBEngineTest, RepairSalvagesAFileCutShort) {
  std::string ruta = CrearGrande("datos.mdb");
  // A third of the file keeps about half of the table's pages.
  std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) / 3);
  std::string cortado = Leer(ruta);
  // A shortened file is refused at the open itself, before any table is read.
  EXPECT_EQ(3343, NumeroError([&] { Espacio()->OpenDatabase(ruta); }));

  DBEngine::Instancia()->RepairDatabase(ruta);

  EXPECT_EQ(cortado, Leer(ruta + ".danada-20240305-102030"));
  int32_t filas = LeerTodo(ruta);
  // About half the rows should survive, near 1500; the limit of 750 leaves room for how the pages
  // are laid out.
  EXPECT_GT(filas, kFilas / 4);
  EXPECT_LT(filas, kFilas);
  // The repaired file must count as sound, so a second repair accepts it and the row count stays
  // the same.
  EXPECT_NO_THROW(DBEngine::Instancia()->RepairDatabase(ruta));
  EXPECT_EQ(filas, LeerTodo(ruta));
}

// The repair renamed its files around the file layer, so a disk that refuses
// the last rename was never shown to lose nothing.
TEST_F(DBEngineTest, RepairThatCannotPutTheSalvagedFileInPlaceKeepsTheDamagedOne) {
  std::string ruta = CrearGrande("datos.mdb");
  Danar(ruta, 4096 * 40 + 8, 3000);
  const std::string danado = Leer(ruta);
  {
    // Only a rename whose destination is the database itself fails with EIO; the other operations
    // get 0 and go ahead. The fault lasts until the end of this block, so the later repair works
    // normally.
    pruebas::FallosFicheros fallos([&](OperacionFichero operacion, const std::string& destino) {
      return operacion == OperacionFichero::Renombrado && destino == ruta ? EIO : 0;
    });
    EXPECT_EQ(daoErrDisco, NumeroError([&] { DBEngine::Instancia()->RepairDatabase(ruta); }));
  }
  EXPECT_EQ(danado, Leer(ruta));
  // The failed attempt must also leave no half-made working file behind in the folder.
  for (auto& e : std::filesystem::directory_iterator(carpeta_)) {
    EXPECT_EQ(std::string::npos, e.path().filename().string().find(".reparando")) << e.path();
  }
  // The same damaged file can still be repaired once the rename works again.
  DBEngine::Instancia()->RepairDatabase(ruta);
  EXPECT_GT(LeerTodo(ruta), kFilas - 200);
}

TEST_F(DBEngineTest, RepairLeavesASoundFileAlone) {
  std::string ruta = CrearGrande("datos.mdb");
  std::string antes = Leer(ruta);
  DBEngine::Instancia()->RepairDatabase(ruta);
  // Equal bytes show that a sound file is not even rewritten with the same rows.
  EXPECT_EQ(antes, Leer(ruta));
  EXPECT_FALSE(std::filesystem::exists(ruta + ".danada-20240305-102030"));
}

TEST_F(DBEngineTest, RepairRefusesWhatItCannotRepairAndTouchesNothing) {
  std::string sinEsquema = CrearGrande("sin.mdb");
  // Byte 100 is where the schema page begins after the file header; without it no table can be
  // located, so there is nothing to salvage from.
  Danar(sinEsquema, 100, 50);
  std::string ajena = Ruta("ajena.mdb");
  std::ofstream(ajena) << std::string(1000, 'x');
  struct {
    std::string ruta;
    int32_t numero;
  } casos[] = {{sinEsquema, 3343}, {ajena, 3049}, {Ruta("falta.mdb"), 3024}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    std::string antes = Leer(c.ruta);
    EXPECT_EQ(c.numero, NumeroError([&] { DBEngine::Instancia()->RepairDatabase(c.ruta); }));
    EXPECT_EQ(antes, Leer(c.ruta));
  }
  std::vector<std::string> archivos;
  for (auto& e : std::filesystem::directory_iterator(carpeta_)) {
    // Lock files may stay behind and are not counted. The listing also catches a falta.mdb created
    // by mistake, which the byte comparison would miss if it were empty.
    if (e.path().extension() != ".lck") archivos.push_back(e.path().filename().string());
  }
  // A directory is listed in no fixed order, so the names are sorted before comparing.
  std::sort(archivos.begin(), archivos.end());
  EXPECT_EQ((std::vector<std::string>{"ajena.mdb", "sin.mdb"}), archivos);
}

TEST_F(DBEngineTest, CompactsIntoANewFileOrInPlace) {
  std::string ruta = CrearGrande("datos.mdb");
  {
    auto db = Espacio()->OpenDatabase(ruta);
    // Deleted rows leave free pages inside the file, so its size stays large until it is
    // compacted; 10 rows remain.
    db->Execute("DELETE FROM G WHERE I > 10");
  }
  auto antes = std::filesystem::file_size(ruta);
  std::string copia = Ruta("copia.mdb");
  DBEngine::Instancia()->CompactDatabase(ruta, copia);
  EXPECT_LT(std::filesystem::file_size(copia), antes);
  // The copy exists by now, and an existing destination is refused instead of overwritten.
  EXPECT_EQ(3204, NumeroError([&] { DBEngine::Instancia()->CompactDatabase(ruta, copia); }));
  DBEngine::Instancia()->CompactDatabase(ruta);
  EXPECT_LT(std::filesystem::file_size(ruta), antes);
  EXPECT_EQ(10, LeerTodo(ruta));
}

TEST_F(DBEngineTest, DefaultWorkspaceIsOneAndOthersAreMadeOnRequest) {
  auto motor = DBEngine::Instancia();
  // Two requests must give the same object, not two equal ones.
  EXPECT_EQ(motor->Workspaces(0), motor->Workspaces(0));
  EXPECT_EQ("#Default Workspace#", motor->Workspaces(0)->Name());
  // No second workspace exists yet, and asking for it by index must not create one.
  EXPECT_EQ(3265, NumeroError([&] { motor->Workspaces(1); }));
  auto propio = motor->CreateWorkspace("CONEX", "usuario", "clave", dbUseJet);
  EXPECT_EQ("CONEX", propio->Name());
  EXPECT_EQ("usuario", propio->UserName());
  EXPECT_EQ(3251, NumeroError([&] { motor->CreateWorkspace("x", "", "", dbUseODBC); }));
}

}  // namespace
