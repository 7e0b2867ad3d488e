/*
 * Checks how record locks are taken, refused, inherited and released by several instances that
 * share one database file. Opening a connection gives it the lowest free four-digit code, marked
 * by a .usr file in the work folder, and its locks are rows of Bloqueos that carry this code. The
 * other instance is either a second connection in this process or a child process that can also
 * end without closing. Tests compare the answers with the rows and user files left behind. The
 * order in which connections open matters, because it decides which one is 0001 and which 0002.
 */
#include "datos/servidor/interno/clsBloqueadorBD.h"

#include <unistd.h>

#include "datos/servidor/tests/AyudasConexion.h"
#include "datos/servidor/tests/OtraInstanciaConexion.h"
#include "plataforma/Sistema.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/ErroresDAO.h"
#include "pruebas/ProcesoOrdenes.h"

namespace QZDatos::pruebas {
namespace {

// Another running instance: a child process with its own connection to the
// file, which takes CONTROL/CODEXP and then obeys the test: "soltar" releases
// the lock, "cerrar" closes the connection and ends, "salir" ends without
// closing.
class InstanciaHija {
 public:
  // The connection has to survive from one order to the next, so the handler shares a holder for
  // it and fills it at "abrir". Path and folder are captured by value because the handler outlives
  // the constructor's arguments.
  InstanciaHija(const std::string& ruta, const std::string& carpeta)
      : hijo_([ruta, carpeta, c = std::make_shared<std::shared_ptr<clsConexionBD>>()](
                  const std::string& orden) { return Atender(ruta, carpeta, *c, orden); }) {
    // Does not return until the child has opened the file and tried the lock, so the child has its
    // code before the test opens a connection of its own.
    codigo_ = hijo_.Ordenar("abrir");
  }
  ~InstanciaHija() {
    // A child that has already ended can answer no further order, so the closing one is sent only
    // to a child that is still running.
    if (!terminada_) Ordenar("cerrar");
  }
  const std::string& Codigo() const { return codigo_; }
  // Sends an order and waits for its answer ("salir" and "cerrar" wait for
  // the end).
  void Ordenar(const std::string& orden) {
    hijo_.Ordenar(orden);
    // Only "soltar" leaves the child running. The opening order bypasses this method and so does
    // not set the flag.
    if (orden != "soltar") terminada_ = true;
  }

 private:
  static std::string Atender(const std::string& ruta, const std::string& carpeta,
                             std::shared_ptr<clsConexionBD>& c, const std::string& orden) {
    if (orden == "abrir") {
      c = std::make_shared<clsConexionBD>();
      c->strNombre("CONEX");
      c->strOrigenDatos(ruta);
      c->strPathDeTrabajo(carpeta);
      if (c->booAbrir().Boolean() && c->booBloquear("CONTROL", "CODEXP"))
        return c->strUsuarioBloqueo();
      // Stands for a failed open or lock; it matches no code, so the check of Codigo() in the test
      // fails.
      return "----";
    }
    if (orden == "soltar") {
      c->intDesBloquear("CONTROL", "CODEXP");
      return "k";
    }
    // The process exit that follows runs no destructors. "salir" therefore leaves its lock row and
    // its user file behind as a crash would, while "cerrar" removes them first.
    if (orden == "cerrar") c->booCerrar();
    ::_exit(0);
  }

  plataforma::pruebas::ProcesoOrdenes hijo_;
  std::string codigo_;
  bool terminada_ = false;
};

class clsBloqueadorBDTest : public BaseConexion {
 protected:
  void SetUp() override {
    BaseConexion::SetUp();
    // Even without statements CrearBase provides the table Bloqueos, which the tests read and fill
    // directly.
    ruta_ = CrearBase("datos.mdb", {});
  }
  std::vector<std::string> Bloqueos() {
    // Each lock comes back as entity|key|process|code, in a fixed order, so whole lists can be
    // compared.
    return Filas(ruta_,
                 "SELECT bqEntidad, bqClave, bqProceso, bqIDUsuario FROM Bloqueos ORDER BY "
                 "bqEntidad, bqClave");
  }
  std::shared_ptr<clsConexionBD> Abierta(const std::string& nombre = "CONEX") {
    auto c = Conexion(ruta_, nombre);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(c->booAbrir().Boolean());
    return c;
  }
  bool ExisteUsuario(const std::string& codigo) const {
    // The user file is named after the connection and its code, as in CONEX0001.usr.
    return std::filesystem::exists(carpeta_ + "/CONEX" + codigo + ".usr");
  }
  std::string ruta_;
};

TEST_F(clsBloqueadorBDTest, LiveHolderInAnotherProcessKeepsItsLock) {
  InstanciaHija hija(ruta_, carpeta_);
  ASSERT_EQ("0001", hija.Codigo());
  auto c = Abierta();
  EXPECT_EQ("0002", c->strUsuarioBloqueo());
  EXPECT_FALSE(c->booBloquear("CONTROL", "CODEXP"));
  // Without an explicit number the call waits twice for 1000 ms before it gives up.
  EXPECT_EQ((std::vector<int32_t>{1000, 1000}), esperas_);
  // The holder is reported as its code, a blank and its user, here the name of the machine.
  EXPECT_EQ("0001 " + plataforma::NombreEquipo(), c->strBloqueoCodigoError());
  EXPECT_TRUE(ExisteUsuario("0001"));
  EXPECT_EQ((std::vector<std::string>{"CONTROL|CODEXP||0001"}), Bloqueos());

  // Released between two attempts: the next attempt takes it.
  esperas_.clear();
  // The lock is released from inside the first wait. The next attempt then succeeds, so one wait
  // is recorded although 5 would have allowed more.
  plataforma::EstablecerEspera([&](int32_t ms) {
    esperas_.push_back(ms);
    if (esperas_.size() == 1) hija.Ordenar("soltar");
  });
  EXPECT_TRUE(c->booBloquear("CONTROL", "CODEXP", "", 5));
  EXPECT_EQ(1u, esperas_.size());
  // A lock that is taken also clears the name of the earlier holder.
  EXPECT_EQ("", c->strBloqueoCodigoError());
  EXPECT_EQ((std::vector<std::string>{"CONTROL|CODEXP||0002"}), Bloqueos());
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(c->booCerrar());
}

TEST_F(clsBloqueadorBDTest, LocksOfAHolderThatEndedWithoutClosingAreTakenOver) {
  InstanciaHija hija(ruta_, carpeta_);
  ASSERT_EQ("0001", hija.Codigo());
  auto c = Abierta();
  // With 0 there is one attempt and no wait, so the refusal comes at once.
  EXPECT_FALSE(c->booBloquear("CONTROL", "CODEXP", "", 0));
  EXPECT_TRUE(esperas_.empty());
  hija.Ordenar("salir");
  // The child is gone but its user file remains, so the file alone does not prove that a holder is
  // alive.
  EXPECT_TRUE(ExisteUsuario("0001"));
  // The attempt finds the holder ended, removes its user file and its rows, and takes the lock in
  // the same call.
  EXPECT_TRUE(c->booBloquear("CONTROL", "CODEXP", "", 0));
  EXPECT_FALSE(ExisteUsuario("0001"));
  EXPECT_EQ((std::vector<std::string>{"CONTROL|CODEXP||0002"}), Bloqueos());
  EXPECT_TRUE(c->booCerrar());
  EXPECT_TRUE(Bloqueos().empty());
  EXPECT_FALSE(ExisteUsuario("0002"));
}

TEST_F(clsBloqueadorBDTest, ConnectionsOfOneProcessAreSeparateInstances) {
  auto a = Abierta();
  auto b = Abierta();
  EXPECT_EQ("0001", a->strUsuarioBloqueo());
  EXPECT_EQ("0002", b->strUsuarioBloqueo());
  // The apostrophe has to be escaped in each statement that carries the key: the lock, the look-up
  // of the holder and the release.
  EXPECT_TRUE(a->booBloquear("CONTROL", "O'Brien"));
  // Asking again for a lock it already holds succeeds, even with the entity in other case, and
  // adds no second row. One release is therefore enough.
  EXPECT_TRUE(a->booBloquear("control", "O'Brien"));
  EXPECT_FALSE(b->booBloquear("CONTROL", "O'Brien", "", 1));
  EXPECT_EQ("0001 " + plataforma::NombreEquipo(), b->strBloqueoCodigoError());
  EXPECT_EQ((std::vector<std::string>{"CONTROL|O'Brien||0001"}), Bloqueos());
  EXPECT_EQ(1, a->intDesBloquear("CONTROL", "O'Brien"));
  EXPECT_EQ(0, a->intDesBloquear("CONTROL", "O'Brien"));
  EXPECT_TRUE(b->booBloquear("CONTROL", "O'Brien"));
  EXPECT_TRUE(a->booCerrar());
  EXPECT_TRUE(b->booCerrar());
  EXPECT_TRUE(Bloqueos().empty());
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsBloqueadorBDTest, ProcessTagReleasesOnlyThatTagOfThisInstance) {
  auto a = Abierta();
  auto b = Abierta();
  for (const char* clave : {"1", "2", "3"}) EXPECT_TRUE(a->booBloquear("EXP", clave, "GRABAR"));
  EXPECT_TRUE(a->booBloquear("EXP", "4"));
  EXPECT_TRUE(b->booBloquear("EXP", "5", "GRABAR"));
  // An empty tag releases nothing. Taken literally it would match key 4, which was locked without
  // a tag.
  EXPECT_EQ(0, a->intDesBloquearProceso(""));
  // Keys 1, 2 and 3 go. Key 4 has no tag, and key 5 has the same tag but belongs to the other
  // instance.
  EXPECT_EQ(3, a->intDesBloquearProceso("GRABAR"));
  EXPECT_EQ((std::vector<std::string>{"EXP|4||0001", "EXP|5|GRABAR|0002"}), Bloqueos());
  EXPECT_TRUE(a->booCerrar());
  EXPECT_TRUE(b->booCerrar());
}

TEST_F(clsBloqueadorBDTest, NoLockWithoutABlankFreeKeyOrAWritableConnection) {
  auto a = Abierta();
  // A key of blanks counts as empty.
  EXPECT_FALSE(a->booBloquear("CONTROL", " "));
  EXPECT_FALSE(a->booBloquear("", "CODEXP"));
  EXPECT_EQ(0, a->intDesBloquear("CONTROL", ""));
  auto lectura = Conexion(ruta_);
  lectura->booSoloLectura(true);
  ASSERT_TRUE(lectura->booAbrir().Boolean());
  EXPECT_FALSE(lectura->booBloquear("CONTROL", "CODEXP"));
  EXPECT_EQ(0, lectura->intDesBloquear("CONTROL", "CODEXP"));
  EXPECT_EQ(0, lectura->intDesBloquearProceso("GRABAR"));
  // A read-only connection could not write a lock row, so it gets no user code either.
  EXPECT_EQ("", lectura->strUsuarioBloqueo());
  EXPECT_EQ("", lectura->strBloqueoCodigoError());
  EXPECT_TRUE(Bloqueos().empty());
  EXPECT_TRUE(esperas_.empty());
  EXPECT_TRUE(a->booCerrar());
  EXPECT_TRUE(lectura->booCerrar());
}

// An instance without a user code cannot be told from another one: it must
// neither take nor clear anything.
TEST_F(clsBloqueadorBDTest, InstanceWithoutUserCodeRunsNoLockStatement) {
  auto a = Abierta();
  ASSERT_TRUE(a->booBloquear("CONTROL", "CODEXP"));
  auto sinCodigo = Conexion(ruta_);
  // Without a work folder there is no place for a user file, and so no code.
  sinCodigo->strPathDeTrabajo("");
  sinCodigo->strLogSQLFile(Ruta("traza.log"));
  ASSERT_TRUE(sinCodigo->booAbrir().Boolean());
  EXPECT_EQ("", sinCodigo->strUsuarioBloqueo());
  EXPECT_FALSE(sinCodigo->booBloquear("CONTROL", "CODEXP", "", 0));
  // Refused although nobody holds it: a row without a code could not be traced back to its owner.
  EXPECT_FALSE(sinCodigo->booBloquear("OTRA", "CLAVE", "", 0));
  EXPECT_EQ(0, sinCodigo->intDesBloquear("CONTROL", "CODEXP"));
  EXPECT_TRUE(sinCodigo->booCerrar());
  // The empty trace shows that the calls were refused before any statement was sent.
  EXPECT_EQ("", Leer(Ruta("traza.log")));
  EXPECT_EQ((std::vector<std::string>{"CONTROL|CODEXP||0001"}), Bloqueos());
  EXPECT_TRUE(a->booCerrar());
}

// A second open used to leave the first opening's rows and user file behind.
TEST_F(clsBloqueadorBDTest, SecondOpenReleasesTheLocksOfTheFirst) {
  auto a = Abierta();
  ASSERT_TRUE(a->booBloquear("CONTROL", "CODEXP"));
  ASSERT_TRUE(a->booAbrir().Boolean());
  EXPECT_TRUE(Bloqueos().empty());
  // The first opening gives up its code before the second looks for one, so 0001 is free again and
  // is reused.
  EXPECT_EQ("0001", a->strUsuarioBloqueo());
  EXPECT_TRUE(ExisteUsuario("0001"));
  EXPECT_FALSE(ExisteUsuario("0002"));
  EXPECT_TRUE(a->booCerrar());
  EXPECT_FALSE(ExisteUsuario("0001"));
}

TEST_F(clsBloqueadorBDTest, ConnectionAndLockManagerEndAfterClose) {
  std::weak_ptr<clsConexionBD> debil;
  {
    auto c = Abierta();
    ASSERT_TRUE(c->booBloquear("CONTROL", "CODEXP"));
    debil = c;
  }
  // Dropping c does not end the connection: it stays alive, with its lock and user file, until
  // booCerrar. An owner who forgets to close it therefore keeps the lock.
  ASSERT_FALSE(debil.expired());
  EXPECT_TRUE(ExisteUsuario("0001"));
  // The pointer from lock() lasts until the end of this statement, so the object lives through its
  // own close and is gone on the next line.
  EXPECT_TRUE(debil.lock()->booCerrar());
  EXPECT_TRUE(debil.expired());
  EXPECT_FALSE(ExisteUsuario("0001"));
  EXPECT_TRUE(Bloqueos().empty());
}

TEST_F(clsBloqueadorBDTest, RowsLeftUnderAFreeCodeAreClearedAtOpen) {
  // A row under 0001 with no user file to go with it. The new instance gets that same code and
  // would otherwise pass for the owner of the lock.
  Ejecutar(ruta_, {"INSERT INTO Bloqueos VALUES ('VIEJO', '1', '', '0001', 'otro')"});
  auto c = Abierta();
  EXPECT_EQ("0001", c->strUsuarioBloqueo());
  EXPECT_TRUE(Bloqueos().empty());
  EXPECT_TRUE(c->booCerrar());
}

// A lock that cannot be taken for a fault of the file used to show a box for
// each statement of each attempt, and to wait between the attempts: the
// failure is now shown once and nothing is waited for.
TEST_F(clsBloqueadorBDTest, AFailingStatementIsShownOnceAndNotWaitedFor) {
  std::string sinTabla = Ruta("sin.mdb");
  // Starts from an empty file and not from CrearBase, which would bring the lock table along.
  std::ofstream(sinTabla).flush();
  Ejecutar(sinTabla, {"CREATE TABLE T (N LONG)"});
  struct {
    const char* nombre;
    std::string ruta;
    int32_t fallo;
    const char* texto;
  } casos[] = {
      {"no lock table", sinTabla, 0, "[3129]:"},
      {"a file that cannot be written", ruta_, plataforma::dao::daoErrSoloLectura, "[3027]:"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto conexion = Conexion(c.ruta);
    ASSERT_TRUE(conexion->booAbrir().Boolean());
    // Cleared after the open, so that only what the lock attempt shows and waits for is counted.
    cajas_->cajas.clear();
    esperas_.clear();
    // 100 faults are more than the attempt can use up, so no later statement can succeed by
    // chance. The rest are cancelled below, before the close.
    if (c.fallo != 0) plataforma::pruebas::InyectarFalloMotor(c.fallo, 100);
    EXPECT_FALSE(conexion->booBloquear("CONTROL", "CODEXP"));
    plataforma::pruebas::InyectarFalloMotor(0);
    // Nobody holds the lock, so no holder is named; the caller learns the cause from the box.
    EXPECT_EQ("", conexion->strBloqueoCodigoError());
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", cajas_->cajas[0].titulo);
    EXPECT_EQ(0u, cajas_->cajas[0].texto.find(c.texto)) << cajas_->cajas[0].texto;
    EXPECT_TRUE(esperas_.empty());
    conexion->booCerrar();
  }
}

// A transaction on the working database used to hold the write lock of
// every file of the workspace: another instance could take no lock in the
// submissions database (three 3045 boxes, False).
TEST_F(clsBloqueadorBDTest, TransactionOnAnotherFileKeepsNoOtherInstanceFromLocking) {
  const std::string trabajo = CrearBase("trabajo.mdb", {"CREATE TABLE T (N LONG)"});
  EsperaCorta();
  OtraInstanciaConexion otra(carpeta_, cajas_);
  auto rwbd = Conexion(trabajo, "RWBD");
  auto rebd = Abierta();
  ASSERT_TRUE(rwbd->booAbrir().Boolean());
  ASSERT_TRUE(rwbd->booBeginTrans());
  // The insert makes the transaction hold the write lock of trabajo, and it stays open while the
  // other instance locks in the second file.
  ASSERT_EQ(1, rwbd->intSQLEjecutar("INSERT INTO T VALUES (1)"));

  ASSERT_EQ(1, otra.Ordenar("abrir REBD " + ruta_).resultado);
  const auto bloqueo = otra.Ordenar("bloquear REBD CONTROL CODEXP");
  EXPECT_EQ(1, bloqueo.resultado);
  EXPECT_EQ(0, bloqueo.cajas);
  // The refusal confirms that the other instance really holds the lock.
  EXPECT_FALSE(rebd->booBloquear("CONTROL", "CODEXP", "", 0));
  EXPECT_TRUE(rwbd->booCommitTrans());
  EXPECT_EQ((std::vector<std::string>{"1"}), Filas(trabajo, "SELECT * FROM T"));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(rwbd->booCerrar());
  EXPECT_TRUE(rebd->booCerrar());
}

// Links planted in the work folder used to be followed: the user file's open
// emptied the file that a link in its place led to, and the liveness probe
// created the target of a dangling link named after a holder's code.
TEST_F(clsBloqueadorBDTest, LinksInTheWorkFolderAreNeverFollowed) {
  const std::string ajeno = Ruta("ajeno.txt");
  std::ofstream(ajeno) << "importante";
  std::filesystem::create_symlink(ajeno, Ruta("CONEX0001.usr"));
  // A symbolic link stands in the place of the first code and a hard link in that of the second,
  // so the opening has to pass over both and settle on 0003.
  std::filesystem::create_hard_link(ajeno, Ruta("CONEX0002.usr"));
  const std::string destino = Ruta("creado.txt");
  std::filesystem::create_symlink(destino, Ruta("CONEX0007.usr"));
  Ejecutar(ruta_, {"INSERT INTO Bloqueos VALUES ('CONTROL', 'CODEXP', '', '0007', 'otro')"});

  auto c = Abierta();
  EXPECT_EQ("0003", c->strUsuarioBloqueo());
  // The entry for 0007 is a link, so it cannot be probed to see whether its owner has ended. The
  // holder counts as alive and its row stays.
  EXPECT_FALSE(c->booBloquear("CONTROL", "CODEXP", "", 0));
  EXPECT_EQ("0007 otro", c->strBloqueoCodigoError());
  EXPECT_TRUE(c->booCerrar());

  EXPECT_EQ("importante", Leer(ajeno));
  // exists() follows links, so False means that the target of the dangling link was not created.
  EXPECT_FALSE(std::filesystem::exists(destino));
  EXPECT_EQ((std::vector<std::string>{"CONTROL|CODEXP||0007"}), Bloqueos());
}

}  // namespace
}  // namespace QZDatos::pruebas
