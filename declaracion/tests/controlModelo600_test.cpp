/*
 * Exercises the controller against the fixture's databases: drawing dossier numbers, creating
 * records, saving and reloading dossiers, and filtering operation types. A draw locks the counter
 * in CONTROL, looks for the first number after it without a stored dossier, stores the new counter
 * and releases the lock, so the tests compare the result, the counter row and the Bloqueos table.
 * Waits are recorded instead of slept, which makes the retry pattern checkable. Without a context
 * the draw and the save show a box themselves, while the record calls tested let the error reach
 * the caller.
 */
#include "declaracion/controlModelo600.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "declaracion/Fabrica.h"
#include "declaracion/cls600Declaracion.h"
#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/ErroresDAO.h"
#include "pruebas/ErrorEsperado.h"
#include "pruebas/FallosMotor.h"
#include "pruebas/ProcesoOrdenes.h"

namespace QZDeclaracion::pruebas {
namespace {

namespace pf = plataforma;
using pf::Variant;
using pf::pruebas::ProcesoOrdenes;

const char kTitulo[] = "[clsModelo600]:strNuevoCodigo";

// Each test gets its own controller and list of waits, on top of the databases and boxes of the
// base fixture.
class controlModelo600Test : public EntornoModelo600 {
 protected:
  void SetUp() override {
    EntornoModelo600::SetUp();
    // Replaces the process-wide wait function, so that a draw that retries for seconds finishes at
    // once and leaves its pauses in esperas_.
    pf::EstablecerEspera([this](int32_t ms) { esperas_.push_back(ms); });
  }
  void TearDown() override {
    EntornoModelo600::TearDown();
    // The function set in SetUp captures this fixture, so it must be withdrawn before the fixture
    // is destroyed.
    pf::EstablecerEspera(nullptr);
  }

  // The value goes into the statement unquoted, so it has to be a number literal.
  void Contador(const std::string& valor) {
    Ejecutar("trabajo", "UPDATE CONTROL SET CODEXP = " + valor + ";");
  }
  // Gives rows such as "00001|41", and an empty vector when the counter row is missing.
  std::vector<std::string> Contador() {
    return Filas("trabajo", "SELECT CLAVE, CODEXP FROM CONTROL");
  }
  void Expediente(const std::string& notaria, const std::string& codigo) {
    Ejecutar("trabajo", "INSERT INTO EXPEDIENTES (CODIGONOTARIA, CODIGO) VALUES ('" + notaria +
                            "', '" + codigo + "');");
  }
  std::string Caja(size_t i) {
    if (i >= Cajas().size()) return "<none>";
    return Cajas()[i].titulo + "|" + Cajas()[i].texto;
  }

  controlModelo600 control_;
  std::vector<int32_t> esperas_;
};

TEST_F(controlModelo600Test, DrawsTheNextFreeNumberAndMovesTheCounter) {
  // A result has nine digits, three for the office and six for the number: counter 41 leads to 42,
  // or "000000042", which is dossier 000042 of office 000. If 42 and 43 are stored there, the draw
  // gives 44. After 999999999 the count starts again at 1. A given code is read as a number, so "
  // 7" leaves the counter at 7.
  struct {
    const char* contador;
    const char* codigo;
    std::vector<std::pair<const char*, const char*>> guardados;
    const char* resultado;
    const char* queda;
  } casos[] = {
      {"41", "", {}, "000000042", "42"},
      {"0", "", {}, "000000001", "1"},
      {"999999999", "", {}, "000000001", "1"},
      // The dossier of 42 is office 000, number 000042.
      {"41", "", {{"000", "000042"}, {"000", "000043"}}, "000000044", "44"},
      // Another office's dossier 000042 is not the candidate's.
      {"41", "", {{"001", "000042"}}, "000000042", "42"},
      // A code given sets the counter to itself; the result is still the
      // first free number after the old counter.
      {"41", "000000100", {}, "000000042", "100"},
      {"41", " 7", {}, "000000042", "7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.contador) + " " + c.codigo);
    // The dossiers of the case before would otherwise take numbers that this case expects to be
    // free.
    Ejecutar("trabajo", "DELETE FROM EXPEDIENTES;");
    Contador(c.contador);
    for (const auto& [notaria, codigo] : c.guardados) Expediente(notaria, codigo);
    EXPECT_EQ(c.resultado, control_.strNuevoCodExp(c.codigo));
    EXPECT_EQ(std::vector<std::string>{std::string("00001|") + c.queda}, Contador());
    // The lock row must be gone after each draw, or the next one would have to wait for it.
    EXPECT_TRUE(Filas("trabajo", "SELECT * FROM Bloqueos").empty());
  }
  EXPECT_TRUE(Cajas().empty());
  // The lock was obtained at the first try each time, so no pause was asked for.
  EXPECT_TRUE(esperas_.empty());
}

// Each of these used to hand out a number that the counter did not keep or
// that was stored already: the draw now ends without one, after the box, and
// leaves the counter and the lock table as they were.
TEST_F(controlModelo600Test, EndsWithoutANumberWhenTheDrawCannotBeKept) {
  struct {
    const char* nombre;
    const char* preparar;
    const char* codigo;
    const char* caja;
  } casos[] = {
      {"counter row missing", "DELETE FROM CONTROL;", "", "[5]:No se ha guardado el registro."},
      {"code not a number", "", "12A", "[13]:No coinciden los tipos"},
      // Last, as the table comes back only after the loop.
      {"dossiers unreadable", "ALTER TABLE EXPEDIENTES RENAME TO OTRA;", "", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Restores the dossier table and the counter row, since a case may have deleted or changed
    // them.
    Ejecutar("trabajo",
             "DELETE FROM EXPEDIENTES; DELETE FROM CONTROL; "
             "INSERT INTO CONTROL VALUES ('00001', 41);");
    Ejecutar("trabajo", c.preparar);
    // Read after the preparation, so that the case without a counter row expects it to be still
    // missing, not created by the draw.
    const auto antes = Contador();
    // The box checks below look at the last box, which must belong to this case.
    Cajas().clear();
    EXPECT_EQ("", control_.strNuevoCodExp(c.codigo));
    EXPECT_EQ(antes, Contador());
    EXPECT_TRUE(Filas("trabajo", "SELECT * FROM Bloqueos").empty());
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Cajas().empty());
    EXPECT_EQ(kTitulo, Cajas().back().titulo);
    // With a null caja only the title of the last box is checked, not its text.
    if (c.caja) {
      EXPECT_EQ(std::string(kTitulo) + "|" + c.caja, Caja(Cajas().size() - 1));
    }
  }
  Ejecutar("trabajo", "ALTER TABLE OTRA RENAME TO EXPEDIENTES;");
}

// The search used to give up after a thousand stored dossiers in a row and
// leave the counter behind them, so that every later draw failed the same
// way; it goes on to the first free number.
TEST_F(controlModelo600Test, SearchesPastAnyRunOfStoredDossiers) {
  // Stores dossiers 1 to 1500 of office 000. Taking the last six characters of '00000' plus the
  // number pads it: 7 becomes "000007" and 1500 becomes "001500".
  Ejecutar("trabajo",
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
           "INSERT INTO EXPEDIENTES (CODIGONOTARIA, CODIGO) SELECT '000', substr('00000' || i, -6) "
           "FROM n;");
  // From 41, the numbers 42 to 1500 are taken, which gives 1501. In the second case the result
  // follows the old counter, 1501, while the code given sets the new one to 0; the third then
  // starts from 0 and passes over all 1500.
  struct {
    const char* contador;
    const char* codigo;
    const char* resultado;
    const char* queda;
  } casos[] = {
      {"41", "", "000001501", "1501"},
      // A code given may set the counter back behind the stored dossiers:
      // the next draws still find the free number.
      {"1501", "000000000", "000001502", "0"},
      {"0", "", "000001501", "1501"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.contador) + " " + c.codigo);
    Contador(c.contador);
    EXPECT_EQ(c.resultado, control_.strNuevoCodExp(c.codigo));
    EXPECT_EQ(std::vector<std::string>{std::string("00001|") + c.queda}, Contador());
  }
  EXPECT_TRUE(Cajas().empty());
}

// A working database that cannot be written (a work folder the user may
// not write) used to show a box for every statement of the fifteen lock
// attempts and to wait fifteen seconds: the draw stops at the first failure,
// shown once.
TEST_F(controlModelo600Test, ADrawThatCannotBeWrittenShowsOneBoxAndWaitsForNothing) {
  // Has to come before the fault is injected, as this statement writes too.
  Contador("41");
  plataforma::pruebas::InyectarFalloMotor(plataforma::dao::daoErrSoloLectura, 1000);
  // Kept in a variable so that the fault can be switched off before the checks, which read the
  // database again.
  const std::string numero = control_.strNuevoCodExp("");
  plataforma::pruebas::InyectarFalloMotor(0);
  EXPECT_EQ("", numero);
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", Cajas()[0].titulo);
  // Position 0 means that the text begins with this error; what follows is left open and printed
  // on failure.
  EXPECT_EQ(0u, Cajas()[0].texto.find("[3027]:No se puede actualizar.")) << Cajas()[0].texto;
  EXPECT_TRUE(esperas_.empty());
  EXPECT_EQ(std::vector<std::string>{"00001|41"}, Contador());
}

TEST_F(controlModelo600Test, GivesUpWhenAnotherInstanceKeepsTheCounterLock) {
  auto otra = Instancia([this](const std::string&) {
    return trabajo_->booBloquear("CONTROL", "CODEXP", "", 0) ? "held" : "refused";
  });
  // Without the lock really held elsewhere, the draw would succeed and the checks below would mean
  // nothing.
  ASSERT_EQ("held", otra->Ordenar("bloquear"));
  // The lock does not stop plain SQL: the counter can be set while the other instance holds it. It
  // protects only against code that asks for the lock first.
  Contador("41");
  EXPECT_EQ("", control_.strNuevoCodExp(""));
  EXPECT_EQ(std::vector<std::string>{"00001|41"}, Contador());
  // A lock held elsewhere is an expected outcome, not an error, so the empty result comes without
  // a box.
  EXPECT_TRUE(Cajas().empty());
  // Five lock calls of three tries a second apart, and a second's pause
  // after each call.
  EXPECT_EQ(std::vector<int32_t>(15, 1000), esperas_);
}

TEST_F(controlModelo600Test, NewRecordsComeInitialisedWithTheirEmptyLists) {
  auto expediente = control_.regNewExpediente();
  EXPECT_EQ(2026, expediente->lngValor(Variant("EJERCICIO")));
  EXPECT_FALSE(expediente->booValor(Variant("ENVIADO")));
  EXPECT_FALSE(expediente->booVacio(Variant("TIPO")));
  EXPECT_EQ(0, expediente->objSubLista(Variant("DECLARACIONES"))->intCount());
  EXPECT_EQ("DECLARACION",
            expediente->objSubLista(Variant("DECLARACIONES"))->objDefinicion()->strNombre());

  // Without a dossier the new declaration has no MODALIDAD; with the newly initialised one it gets
  // "3". Its three sublists must exist in both cases.
  struct {
    std::shared_ptr<QZDatos::clsRegistro> dossier;
    const char* modalidad;
  } casos[] = {{nullptr, ""}, {expediente, "3"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modalidad);
    auto declaracion = control_.regNewDeclaracion(c.dossier);
    EXPECT_EQ(c.modalidad, declaracion->strValor(Variant("MODALIDAD")));
    for (const char* lista : {"TRANSMITENTES", "URBANAS", "RUSTICAS"}) {
      // An ASSERT, since the next line dereferences the list.
      ASSERT_NE(nullptr, declaracion->objSubLista(Variant(lista))) << lista;
      EXPECT_EQ(0, declaracion->objSubLista(Variant(lista))->intCount()) << lista;
    }
  }
  // Ties the regNew methods to the definition that their record is built from.
  struct {
    std::shared_ptr<QZDatos::clsRegistro> registro;
    const char* definicion;
  } nuevos[] = {
      {control_.regNewTransmitente(), "TRANSMITENTE"}, {control_.regNewUrbana(), "URBANA"},
      {control_.regNewRustica(), "RUSTICA"},           {control_.regNewNotaria(), "NOTARIA"},
      {control_.regNewPresenta(), "PRESENTA"},         {control_.regNewEnvio(), "ENVIO"},
      {control_.regNewEnvioGestoria(), "ENVIOGES"},    {control_.regNewBloqueo(), "BLOQUEO"}};
  for (const auto& n : nuevos) EXPECT_EQ(n.definicion, n.registro->objDefinicion()->strNombre());
  EXPECT_TRUE(control_.regNewPresenta()->booVacio(Variant("NOTARIAS")));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(controlModelo600Test, SavesReloadsAndTellsWhatExists) {
  auto expediente = control_.regNewExpediente();
  // The keys used below join office and number: "001" and "000007" give "001000007".
  expediente->strValor(Variant("CODIGONOTARIA"), "001");
  expediente->strValor(Variant("CODIGO"), "000007");
  auto declaracion = control_.regNewDeclaracion(expediente);
  declaracion->objSubLista(Variant("TRANSMITENTES"))
      ->objAddRegistro(0)
      ->strValor(Variant("NOMBRE"), "Ane");
  expediente->objSubLista(Variant("DECLARACIONES"))->intAddRegistro(0, declaracion);
  // Nothing is found before the save, so the later reads prove that booGuardarExpediente stored
  // the dossier.
  EXPECT_EQ(nullptr, control_.regExpediente("001000007", true));
  EXPECT_FALSE(control_.booExisteExpediente("001000007"));
  ASSERT_TRUE(control_.booGuardarExpediente(expediente, true));
  auto leido = control_.regExpediente("001000007", true);
  ASSERT_NE(nullptr, leido);
  auto declaraciones = leido->objSubLista(Variant("DECLARACIONES"));
  ASSERT_EQ(1, declaraciones->intCount());
  // Reads the transferor two levels down, which shows that the save and the reload carry the
  // nested lists along. Positions count from 1.
  EXPECT_EQ("Ane", declaraciones->objRegistro(1)
                       ->objSubLista(Variant("TRANSMITENTES"))
                       ->strValor(1, Variant("NOMBRE")));
  EXPECT_TRUE(control_.booExisteExpediente("001000007"));
  // The same number under office 000 is a different dossier.
  EXPECT_FALSE(control_.booExisteExpediente("000000007"));
  // The deletion answers with a Variant, hence the comparison with one.
  EXPECT_EQ(Variant(true), control_.booBorrarExpediente("001000007"));
  EXPECT_FALSE(control_.booExisteExpediente("001000007"));

  Ejecutar("trabajo",
           "INSERT INTO NOTARIAS (CODIGO, NOMBRE) VALUES ('001', 'Notaría de ejemplo');"
           "INSERT INTO PRESENTA (CLAVE, NOMBRE) VALUES ('00001', 'Gestoría');");
  EXPECT_TRUE(control_.booExisteNotaria("001"));
  EXPECT_FALSE(control_.booExisteNotaria("002"));
  EXPECT_TRUE(control_.booExistePresenta("X"));
  EXPECT_EQ(control_.regNotaria("001", false)->strValor(Variant("NOMBRE")),
            control_.regListaNotaria("001", false)->strValor(Variant("NOMBRE")));
  // What comes back is the presenter's record, not an office's; the stored office is in its
  // NOTARIAS sublist.
  auto presentador = control_.lregNotaria("00001", true);
  EXPECT_EQ("Gestoría", presentador->strValor(Variant("NOMBRE")));
  EXPECT_EQ(1, presentador->objSubLista(Variant("NOTARIAS"))->intCount());
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(controlModelo600Test, FiltersOperationTypesInAHalfOpenRange) {
  // Starts null: the filter creates the access object through the reference, and the load below
  // takes it as its condition.
  std::shared_ptr<QZDatos::clsAccesoBD> donde;
  control_.FiltrarTipoOperacion(donde, "T", "U");
  ASSERT_NE(nullptr, donde);
  auto lista = Lista("OPERACION");
  auto acceso = servidor_->objGetDefAccesoBD("OPERACION")->objCrearAccesoBD();
  servidor_->objAppBD()->intLoadListaRegistros(lista, acceso, donde);
  std::vector<std::string> codigos;
  for (const auto& r : *lista) codigos.push_back(r->strValor(Variant("CODIGO")));
  // Sorted first, so that the comparison does not depend on the order of loading.
  std::sort(codigos.begin(), codigos.end());
  EXPECT_EQ((std::vector<std::string>{"T01", "T02", "T03", "T04", "T05"}), codigos);
}

TEST_F(controlModelo600Test, RaisesToTheHostWithoutAContext) {
  Modelo600::colContextApp(nullptr);
  // Obtaining the other controllers needs no context; it is the calls on data below that fail with
  // 91.
  EXPECT_NE(nullptr, control_.ctrDeclaracion());
  EXPECT_NE(nullptr, control_.ctrPresenta());
  const auto numero = pf::pruebas::NumeroDeError;
  EXPECT_EQ(91, numero([&] { control_.regExpediente("001000001", true); }));
  EXPECT_EQ(91, numero([&] { control_.regNewExpediente(); }));
  EXPECT_EQ(91, numero([&] { control_.lrgListaEnviosGestoria(); }));
  std::shared_ptr<QZDatos::clsAccesoBD> donde;
  EXPECT_EQ(91, numero([&] { control_.FiltrarTipoOperacion(donde, "T", "U"); }));
  EXPECT_TRUE(Cajas().empty());
  // The draw and the saves trap it themselves.
  EXPECT_EQ("", control_.strNuevoCodExp(""));
  EXPECT_FALSE(control_.booGuardarExpediente(nullptr, true));
  ASSERT_EQ(2u, Cajas().size());
  EXPECT_EQ(kTitulo, Cajas()[0].titulo);
  EXPECT_EQ("[BDModelo600]::booGuardarExpediente", Cajas()[1].titulo);
}

TEST(QZDeclaracion_CrearObjeto, CreatesTheController) {
  std::shared_ptr<pf::Objeto> objeto;
  // The factory finds the class although the name is given in capitals.
  ASSERT_TRUE(QZDeclaracion_CrearObjeto("CONTROLMODELO600", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<controlModelo600>(objeto));
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
