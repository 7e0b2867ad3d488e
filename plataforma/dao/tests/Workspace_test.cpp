#include "plataforma/dao/Workspace.h"

#include <sys/wait.h>
#include <unistd.h>

#include "plataforma/dao/tests/BaseDePrueba.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

class WorkspaceTest : public BaseDePrueba {
 protected:
  std::string CrearTabla(const std::string& nombre) {
    return CrearBase(nombre, {"CREATE TABLE T (K LONG PRIMARY KEY)"});
  }
  static int32_t Filas(Database& db) { return db.OpenRecordset("SELECT * FROM T")->RecordCount(); }
};

// A child process that holds a database open until the parent lets it go.
class Retenedor {
 public:
  // Forks a child that opens `ruta` (exclusively or not) and reports
  // whether the open succeeded.
  Retenedor(const std::string& ruta, bool exclusivo) {
    int ida[2], vuelta[2];
    if (::pipe(ida) != 0 || ::pipe(vuelta) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ida[1]);
      ::close(vuelta[0]);
      char resultado = 'n';
      std::shared_ptr<Database> db;
      try {
        db = DBEngine::Instancia()->CreateWorkspace("hijo", "", "")->OpenDatabase(ruta, exclusivo);
        resultado = 's';
      } catch (...) {
      }
      (void)!::write(vuelta[1], &resultado, 1);
      char fin;
      (void)!::read(ida[0], &fin, 1);
      ::_exit(0);
    }
    ::close(ida[0]);
    ::close(vuelta[1]);
    fin_ = ida[1];
    char resultado = 'n';
    (void)!::read(vuelta[0], &resultado, 1);
    ::close(vuelta[0]);
    abierto_ = resultado == 's';
  }
  ~Retenedor() {
    ::close(fin_);
    int estado;
    ::waitpid(pid_, &estado, 0);
  }
  bool Abierto() const { return abierto_; }

 private:
  pid_t pid_;
  int fin_;
  bool abierto_ = false;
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
  auto b = Espacio()->OpenDatabase(rutaB);
  b->Execute("INSERT INTO T VALUES (2)");
  Espacio()->Rollback();
  EXPECT_EQ(1, Filas(*a));
  EXPECT_EQ(0, Filas(*b));
  Espacio()->CommitTrans();
  EXPECT_EQ(3034, NumeroError([&] { Espacio()->CommitTrans(); }));
  EXPECT_EQ(3034, NumeroError([&] { Espacio()->Rollback(); }));
  EXPECT_EQ(1, Filas(*a));
}

TEST_F(WorkspaceTest, ClosingAFileUndoesItsPendingTransaction) {
  std::string ruta = CrearTabla("a.mdb");
  auto a = Espacio()->OpenDatabase(ruta);
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  a->Close();
  Espacio()->CommitTrans();
  EXPECT_EQ(0, Filas(*Espacio()->OpenDatabase(ruta)));
}

TEST_F(WorkspaceTest, ExclusiveOpenKeepsOtherOpenersOutInThisProcess) {
  std::string ruta = CrearTabla("a.mdb");
  auto otro = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  {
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
    ASSERT_TRUE(hijo.Abierto());
    EXPECT_EQ(3045, NumeroError([&] { Espacio()->OpenDatabase(ruta); }));
    EXPECT_EQ(3045, NumeroError([&] { Espacio()->OpenDatabase(ruta, false, true); }));
    EXPECT_EQ(3045, NumeroError([&] { DBEngine::Instancia()->RepairDatabase(ruta); }));
  }
  EXPECT_NO_THROW(Espacio()->OpenDatabase(ruta)->Close());
}

TEST_F(WorkspaceTest, IdleOpenerInThisProcessKeepsAnotherProcessFromExclusiveOpen) {
  std::string ruta = CrearTabla("a.mdb");
  auto abierta = Espacio()->OpenDatabase(ruta);
  {
    Retenedor exclusivo(ruta, true);
    EXPECT_FALSE(exclusivo.Abierto());
  }
  Retenedor normal(ruta, false);
  EXPECT_TRUE(normal.Abierto());
}

TEST_F(WorkspaceTest, BusyFileIsReportedInUseAfterTheWait) {
  std::string ruta = CrearTabla("a.mdb");
  DBEngine::Instancia()->EsperaOcupado(50);
  auto otro = DBEngine::Instancia()->CreateWorkspace("otro", "", "");
  auto a = Espacio()->OpenDatabase(ruta);
  auto b = otro->OpenDatabase(ruta);
  Espacio()->BeginTrans();
  a->Execute("INSERT INTO T VALUES (1)");
  EXPECT_EQ(3045, NumeroError([&] { otro->BeginTrans(); }));
  EXPECT_EQ(3045, NumeroError([&] { b->Execute("INSERT INTO T VALUES (2)"); }));
  Espacio()->CommitTrans();
  DBEngine::Instancia()->EsperaOcupado(3000);
  b->Execute("INSERT INTO T VALUES (2)");
  EXPECT_EQ(2, Filas(*b));
}

}  // namespace
