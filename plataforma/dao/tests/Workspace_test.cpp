/*
 * Checks what a Workspace does when several databases, workspaces and processes meet on the same
 * files: transactions across databases, nested levels, exclusive opens, waits on a busy file and
 * links in place of files. Contention inside the process comes from a second workspace; contention
 * from outside comes from child processes, Retenedor to hold a file open and OtraInstancia to run
 * orders step by step. The order of steps matters, since a write lock lasts from the write or
 * reservation that takes it to the end of its transaction.
 */
#include "plataforma/dao/Workspace.h"

#include "plataforma/dao/tests/BaseDePrueba.h"
#include "plataforma/dao/tests/OtraInstancia.h"
#include "pruebas/ProcesoHijo.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

class WorkspaceTest : public BaseDePrueba {
 protected:
  std::string CrearTabla(const std::string& nombre) {
    return CrearBase(nombre, {"CREATE TABLE T (K LONG PRIMARY KEY)"});
  }
  // Counts through the given database itself, so within a transaction it includes rows its own
  // workspace has not committed yet.
  static int32_t Filas(Database& db) { return db.OpenRecordset("SELECT * FROM T")->RecordCount(); }
};

// A child process that holds a database open until the parent lets it go.
class Retenedor {
 public:
  // Starts a child that opens `ruta` (exclusively or not) and reports
  // whether the open succeeded.
  Retenedor(const std::string& ruta, bool exclusivo)
      : hijo_([&] {
          // Never released: the child ends without closing anything.
          new std::shared_ptr<Database>(DBEngine::Instancia()
                                            ->CreateWorkspace("hijo", "", "")
                                            ->OpenDatabase(ruta, exclusivo));
          return std::string("s");
        }) {}
  // An open that throws in the child never reaches the "s", so another answer means the file was
  // not opened.
  bool Abierto() const { return hijo_.Respuesta() == "s"; }

 private:
  // Its destruction frees the file, so the tests put a Retenedor in a block when they need the
  // file free afterwards.
  plataforma::pruebas::ProcesoHijo hijo_;
};

TEST_F(WorkspaceTest, RollbackUndoesEveryDatabaseOfTheWorkspace) {
  auto a = Espacio()->OpenDatabase(CrearTabla("a.mdb"));
  auto b = Espacio()->OpenDatabase(CrearTabla("b.mdb"));
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  b->Execute("INSERT INTO T VALUES (1)");
  Espacio()->Rollback();
  EXPECT_EQ(0, Filas(*a));
  EXPECT_EQ(0, Filas(*b));
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (2)");
  b->Execute("INSERT INTO T VALUES (2)");
  Espacio()->CommitTrans();
  // Both are closed and counted again through another workspace, so the row found in each is one
  // that reached the file.
  a->Close();
  b->Close();
  auto otra = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  EXPECT_EQ(1, Filas(*otra->OpenDatabase(Ruta("a.mdb"))));
  EXPECT_EQ(1, Filas(*otra->OpenDatabase(Ruta("b.mdb"))));
}

TEST_F(WorkspaceTest, NestedLevelsAreSavepoints) {
  auto a = Espacio()->OpenDatabase(CrearTabla("a.mdb"));
  std::string rutaB = CrearTabla("b.mdb");
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (2)");
  // b is opened inside the second level, and that level's Rollback undoes its insert too. Row 1,
  // of the first level, stays: a counts 1 and b counts 0.
  auto b = Espacio()->OpenDatabase(rutaB);
  b->Execute("INSERT INTO T VALUES (2)");
  Espacio()->Rollback();
  EXPECT_EQ(1, Filas(*a));
  EXPECT_EQ(0, Filas(*b));
  Espacio()->CommitTrans();
  // The outer CommitTrans ended the last level; with none open, both calls raise 3034 and row 1
  // remains.
  EXPECT_EQ(3034, NumeroError([&] { Espacio()->CommitTrans(); }));
  EXPECT_EQ(3034, NumeroError([&] { Espacio()->Rollback(); }));
  EXPECT_EQ(1, Filas(*a));
}

TEST_F(WorkspaceTest, ClosingAFileUndoesItsPendingTransaction) {
  std::string ruta = CrearTabla("a.mdb");
  auto a = Espacio()->OpenDatabase(ruta);
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  // The insert is lost at this Close, before the commit, and the CommitTrans that follows raises
  // nothing.
  a->Close();
  Espacio()->CommitTrans();
  EXPECT_EQ(0, Filas(*Espacio()->OpenDatabase(ruta)));
}

TEST_F(WorkspaceTest, ExclusiveOpenKeepsOtherOpenersOutInThisProcess) {
  std::string ruta = CrearTabla("a.mdb");
  auto otro = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  {
    // The end of the block drops this pointer to the database, which frees the file for the normal
    // open below.
    auto exclusiva = Espacio()->OpenDatabase(ruta, true);
    std::string descripcion;
    EXPECT_EQ(3045, NumeroError([&] { otro->OpenDatabase(ruta); }, &descripcion));
    EXPECT_EQ("No se puede usar '" + ruta + "'; el archivo ya está en uso.", descripcion);
    EXPECT_EQ(3045, NumeroError([&] { otro->OpenDatabase(ruta, false, true); }));
  }
  auto normal = Espacio()->OpenDatabase(ruta);
  EXPECT_EQ(3045, NumeroError([&] { otro->OpenDatabase(ruta, true); }));
  EXPECT_NO_THROW(otro->OpenDatabase(ruta));
}

TEST_F(WorkspaceTest, ExclusiveHolderInAnotherProcessKeepsUsOut) {
  std::string ruta = CrearTabla("a.mdb");
  {
    Retenedor hijo(ruta, true);
    // Unless the child really holds the file, the refusals below prove nothing.
    ASSERT_TRUE(hijo.Abierto());
    EXPECT_EQ(3045, NumeroError([&] { Espacio()->OpenDatabase(ruta); }));
    EXPECT_EQ(3045, NumeroError([&] { Espacio()->OpenDatabase(ruta, false, true); }));
    EXPECT_EQ(3045, NumeroError([&] { DBEngine::Instancia()->RepairDatabase(ruta); }));
  }
  EXPECT_NO_THROW(Espacio()->OpenDatabase(ruta)->Close());
}

TEST_F(WorkspaceTest, IdleOpenerInThisProcessKeepsAnotherProcessFromExclusiveOpen) {
  std::string ruta = CrearTabla("a.mdb");
  // No statement or transaction is running on it: being open is enough to keep an exclusive opener
  // out.
  auto abierta = Espacio()->OpenDatabase(ruta);
  {
    Retenedor exclusivo(ruta, true);
    EXPECT_FALSE(exclusivo.Abierto());
  }
  Retenedor normal(ruta, false);
  EXPECT_TRUE(normal.Abierto());
}

// Waits of 200 ms on a busy file for the length of a test.
class EsperaCorta {
 public:
  EsperaCorta() { DBEngine::Instancia()->EsperaOcupado(200); }
  // The wait is kept in the one engine instance, so it would outlast the test. The value put back
  // is a fixed 3000, not the one found on entry.
  ~EsperaCorta() { DBEngine::Instancia()->EsperaOcupado(3000); }
};

TEST_F(WorkspaceTest, BusyFileIsReportedInUseAfterTheWait) {
  std::string ruta = CrearTabla("a.mdb");
  EsperaCorta espera;
  auto otro = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  auto a = Espacio()->OpenDatabase(ruta);
  auto b = otro->OpenDatabase(ruta);
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  // Beginning does not need the file's write lock, so this succeeds while the file is held; the
  // write that follows is what waits and fails.
  otro->BeginTrans();
  std::string descripcion;
  EXPECT_EQ(3045, NumeroError([&] { b->Execute("INSERT INTO T VALUES (2)"); }, &descripcion));
  EXPECT_EQ(0u, descripcion.find("No se puede usar '" + ruta + "'; el archivo ya está en uso."))
      << descripcion;
  otro->Rollback();
  Espacio()->CommitTrans();
  b->Execute("INSERT INTO T VALUES (2)");
  EXPECT_EQ(2, Filas(*b));
}

// A reserved file is held for writing from the reservation on, before its
// first write, and only while the transaction runs.
TEST_F(WorkspaceTest, ReservedFileIsHeldBeforeItsFirstWrite) {
  std::string ruta = CrearTabla("a.mdb");
  EsperaCorta espera;
  OtraInstancia otra;
  ASSERT_EQ(0, otra.Ordenar("abrir " + ruta));
  auto a = Espacio()->OpenDatabase(ruta);
  EXPECT_EQ(3034, NumeroError([&] { a->ReservarEscritura(); }));

  Espacio()->BeginTrans();
  a->ReservarEscritura();
  // a has written nothing yet: the reservation alone refuses the other instance. The Rollback
  // frees the file, and the same insert then goes through.
  EXPECT_EQ(3045, otra.Ordenar("sql 0 INSERT INTO T VALUES (10)"));
  Espacio()->Rollback();
  EXPECT_EQ(0, otra.Ordenar("sql 0 INSERT INTO T VALUES (10)"));

  ASSERT_EQ(0, otra.Ordenar("begin"));
  ASSERT_EQ(0, otra.Ordenar("sql 0 INSERT INTO T VALUES (11)"));
  Espacio()->BeginTrans();
  EXPECT_EQ(3045, NumeroError([&] { a->ReservarEscritura(); }));
  Espacio()->Rollback();
  ASSERT_EQ(0, otra.Ordenar("commit"));
  EXPECT_EQ(2, Filas(*a));
}

// A transaction used to take the write lock of every file of its workspace
// at BeginTrans: another instance could then write none of them, and
// BeginTrans failed while another instance wrote any of them.
TEST_F(WorkspaceTest, TransactionHoldsOnlyTheFilesItHasWritten) {
  std::string rutaA = CrearTabla("a.mdb");
  std::string rutaB = CrearTabla("b.mdb");
  EsperaCorta espera;
  OtraInstancia otra;
  // The order of opening fixes the numbers used below: "sql 0" goes to a.mdb and "sql 1" to b.mdb.
  ASSERT_EQ(0, otra.Ordenar("abrir " + rutaA));
  ASSERT_EQ(0, otra.Ordenar("abrir " + rutaB));
  auto a = Espacio()->OpenDatabase(rutaA);
  auto b = Espacio()->OpenDatabase(rutaB);

  ASSERT_EQ(0, otra.Ordenar("begin"));
  ASSERT_EQ(0, otra.Ordenar("sql 1 INSERT INTO T VALUES (10)"));
  EXPECT_NO_THROW(Espacio()->BeginTrans());
  EXPECT_NO_THROW(a->Execute("INSERT INTO T VALUES (1)"));
  // Reading b is neither blocked by the other instance's pending write nor shown its uncommitted
  // row 10.
  EXPECT_EQ(0, Filas(*b));
  EXPECT_NO_THROW(Espacio()->CommitTrans());
  ASSERT_EQ(0, otra.Ordenar("commit"));

  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (2)");
  // b.mdb is free until this transaction writes it: row 11 goes in, but once row 3 is written, row
  // 13 is refused.
  EXPECT_EQ(0, otra.Ordenar("sql 1 INSERT INTO T VALUES (11)"));
  EXPECT_EQ(3045, otra.Ordenar("sql 0 INSERT INTO T VALUES (12)"));
  b->Execute("INSERT INTO T VALUES (3)");
  EXPECT_EQ(3045, otra.Ordenar("sql 1 INSERT INTO T VALUES (13)"));
  Espacio()->CommitTrans();
  EXPECT_EQ(0, otra.Ordenar("sql 0 INSERT INTO T VALUES (12)"));
  // a.mdb holds 1, 2 and 12, whose first try was refused; b.mdb holds 10, 11 and 3.
  EXPECT_EQ(3, Filas(*a));
  EXPECT_EQ(3, Filas(*b));
}

// Two databases of one workspace on one file used to be two connections
// that waited on each other's write lock within their one transaction, so
// that BeginTrans failed.
TEST_F(WorkspaceTest, DatabasesOfOneWorkspaceOnOneFileWriteInItsOneTransaction) {
  std::string ruta = CrearTabla("a.mdb");
  EsperaCorta espera;
  auto uno = Espacio()->OpenDatabase(ruta);
  auto dos = Espacio()->OpenDatabase(ruta);
  Espacio()->BeginTrans();
  uno->Execute("INSERT INTO T VALUES (1)");
  dos->Execute("INSERT INTO T VALUES (2)");
  // Row 2 was written through the other database and is not committed, yet it is seen here because
  // both share one transaction.
  EXPECT_EQ(2, Filas(*uno));
  Espacio()->Rollback();
  EXPECT_EQ(0, Filas(*dos));
  Espacio()->BeginTrans();
  dos->Execute("INSERT INTO T VALUES (3)");
  uno->Execute("INSERT INTO T VALUES (4)");
  Espacio()->CommitTrans();
  uno->Close();
  dos->Execute("INSERT INTO T VALUES (5)");
  dos->Close();
  auto otro = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  // The exclusive open succeeds only if both closes let go of the file; the rows are 3, 4 and 5.
  EXPECT_EQ(3, Filas(*otro->OpenDatabase(ruta, true)));
}

// A link planted in the place of a lock file used to be followed: the open
// created its target, or locked a file of somebody else's choosing.
TEST_F(WorkspaceTest, LockFileThatIsALinkIsNeverFollowed) {
  std::string ruta = CrearTabla("a.mdb");
  // A lock file already there must go first, as create_symlink fails on an existing name. The
  // link's target does not exist, so finding it afterwards would show that the open had followed
  // the link.
  std::filesystem::remove(ruta + ".lck");
  std::string destino = Ruta("destino");
  std::filesystem::create_symlink(destino, ruta + ".lck");
  EXPECT_EQ(3051, NumeroError([&] { Espacio()->OpenDatabase(ruta); }));
  EXPECT_EQ(3051, NumeroError([&] { Espacio()->OpenDatabase(ruta, false, true); }));
  EXPECT_FALSE(std::filesystem::exists(destino));

  std::string otra = CrearTabla("b.mdb");
  std::filesystem::create_symlink(otra, Ruta("enlace.mdb"));
  // For the database file itself a link is refused when the connect text carries NOFOLLOW; without
  // it the same link opens.
  EXPECT_EQ(3051, NumeroError([&] {
              Espacio()->OpenDatabase(Ruta("enlace.mdb"), true, false, ";NOFOLLOW");
            }));
  EXPECT_NO_THROW(Espacio()->OpenDatabase(Ruta("enlace.mdb"))->Close());
}

}  // namespace
