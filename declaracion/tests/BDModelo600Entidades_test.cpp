/*
 * Tests the stored entities around the dossiers: notary offices, the presenter, submissions, lock
 * records and the filtered dossier lists. Rows are put in either through bd_ or directly with SQL,
 * and results are reduced to vectors of codes that compare in one step. Ordinary outcomes such as
 * a missing row or a lock held by someone else must show no box, while a refused key or a failed
 * statement must show exactly one. ListaExpedientes extends the fixture with a fixed set of
 * dossiers for the list filters.
 */
#include <gtest/gtest.h>

#include "declaracion/interno/BDModelo600.h"
#include "declaracion/tests/EntornoModelo600.h"

namespace QZDeclaracion::pruebas {
namespace {

using QZDatos::clsListaRegistros;
using QZDatos::clsRegistro;

// Builds one record of each entity under test, filled with just the fields the checks look at.
class BDModelo600Entidades : public EntornoModelo600 {
 protected:
  std::shared_ptr<clsRegistro> Notaria(const std::string& codigo, const std::string& nombre) {
    auto r = Registro("NOTARIA");
    r->strValor(Variant("CODIGO"), codigo);
    r->strValor(Variant("NOMBRE"), nombre);
    return r;
  }
  // Same fields as Notaria but under the definition of the presenter's list, for the records that
  // go into NOTARIAS.
  std::shared_ptr<clsRegistro> EntradaLista(const std::string& codigo, const std::string& nombre) {
    auto r = Registro("LISTANOTARIA");
    r->strValor(Variant("CODIGO"), codigo);
    r->strValor(Variant("NOMBRE"), nombre);
    return r;
  }
  // ENTIDAD is fixed to the value that the lock queries look for; the lock test overwrites it once
  // to get a foreign lock.
  std::shared_ptr<clsRegistro> Bloqueo(const std::string& clave, const std::string& usuario,
                                       const std::string& des) {
    auto r = Registro("BLOQUEO");
    r->strValor(Variant("ENTIDAD"), "BLOQUEOS");
    r->strValor(Variant("CLAVE"), clave);
    r->strValor(Variant("IDUSUARIO"), usuario);
    r->strValor(Variant("DESUSUARIO"), des);
    return r;
  }
  // One field of each record, in list order. A null list gives an empty vector, so a test that
  // cares about null checks the pointer itself.
  static std::vector<std::string> Valores(const std::shared_ptr<clsListaRegistros>& lista,
                                          const char* campo) {
    std::vector<std::string> valores;
    if (!lista) return valores;
    for (const auto& r : *lista) valores.push_back(r->strXValor(Variant(campo)));
    return valores;
  }

  interno::BDModelo600 bd_;
};

TEST_F(BDModelo600Entidades, NotaryOfficesAreSavedReadAndDeleted) {
  ASSERT_TRUE(bd_.booGuardarNotaria(Notaria("001", "Primera"), false));
  // The same code again must update the stored office rather than fail or add a second one.
  ASSERT_TRUE(bd_.booGuardarNotaria(Notaria("001", "Primera, renombrada"), false));
  auto leida = bd_.regLeerNotaria("001", false);
  ASSERT_NE(nullptr, leida);
  EXPECT_EQ("Primera, renombrada", leida->strValor(Variant("NOMBRE")));
  EXPECT_EQ(nullptr, bd_.regLeerNotaria("002", false));
  EXPECT_TRUE(bd_.booBorrarPresenNotaria("001"));
  EXPECT_EQ(nullptr, bd_.regLeerNotaria("001", false));
  EXPECT_TRUE(Cajas().empty());

  // A blank code counts as no key. The table was emptied by the delete above, so the last check
  // proves that the refused office was not written.
  EXPECT_FALSE(bd_.booGuardarNotaria(Notaria(" ", "Sin código"), false));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[5]:El registro no tiene clave.", Cajas()[0].texto);
  EXPECT_EQ("[BDModelo600]:booGuardarNotaria", Cajas()[0].titulo);
  EXPECT_TRUE(Filas("trabajo", "SELECT * FROM NOTARIAS").empty());
}

// Offices come sorted by code although 003 was inserted first, and the one whose code is only
// blanks is left out.
TEST_F(BDModelo600Entidades, ThePresenterCarriesEveryOfficeWithACode) {
  Ejecutar("trabajo",
           "INSERT INTO NOTARIAS (CODIGO, NOMBRE) VALUES ('003', 'Tercera'), ('001', 'Primera'), "
           "('  ', 'Vacia');"
           "INSERT INTO PRESENTA (CLAVE, NOMBRE) VALUES ('00001', 'Gestor');");
  auto solo = bd_.regLeerListaNotaria("00001", false);
  ASSERT_NE(nullptr, solo);
  EXPECT_TRUE(solo->booNulo(Variant("NOTARIAS")));
  // The offices come whatever the presenter key, by code.
  auto presenta = bd_.regLeerListaNotaria("00001", true);
  ASSERT_NE(nullptr, presenta);
  EXPECT_EQ((std::vector<std::string>{"001", "003"}),
            Valores(presenta->objSubLista(Variant("NOTARIAS")), "CODIGO"));
  // Offices exist, but without a presenter row of that key there is no record to carry them.
  EXPECT_EQ(nullptr, bd_.regLeerListaNotaria("00002", true));
  EXPECT_EQ("Gestor", bd_.regLeerPresenta("00001", true)->strValor(Variant("NOMBRE")));
  EXPECT_EQ(nullptr, bd_.regLeerPresenta("00009", true));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(BDModelo600Entidades, SavingThePresenterRewritesItsOfficesAsOne) {
  Ejecutar("trabajo",
           "INSERT INTO NOTARIAS (CODIGO, NOMBRE) VALUES ('001', 'Vieja'), ('009', 'Otra');");
  auto presenta = Registro("PRESENTA");
  presenta->strValor(Variant("CLAVE"), "99999");
  presenta->strValor(Variant("NOMBRE"), "Gestor");
  ASSERT_TRUE(bd_.booGuardarListaNotaria(presenta, true));
  // The presenter was given the key 99999 and is stored under 00001: the save sets the key itself,
  // so later saves meet the same row.
  EXPECT_EQ((std::vector<std::string>{"00001|Gestor"}),
            Filas("trabajo", "SELECT CLAVE, NOMBRE FROM PRESENTA"));

  auto lista = Lista("LISTANOTARIA");
  lista->intAddRegistro(0, EntradaLista("001", "Nueva"));
  lista->intAddRegistro(0, EntradaLista("002", "Segunda"));
  presenta->objSubLista(Variant("NOTARIAS"), lista);
  presenta->strValor(Variant("NOMBRE"), "Gestor bis");
  ASSERT_TRUE(bd_.booGuardarListaNotaria(presenta, false));
  // Still the two offices inserted at the start, 001 and 009, since the flag was false and the
  // list was not written.
  EXPECT_EQ(2u, Filas("trabajo", "SELECT * FROM NOTARIAS").size());
  // Writing the list renames 001 and adds 002, but 009, which is not in the list, stays: the save
  // does not delete offices.
  ASSERT_TRUE(bd_.booGuardarListaNotaria(presenta, true));
  EXPECT_EQ((std::vector<std::string>{"001|Nueva", "002|Segunda", "009|Otra"}),
            Filas("trabajo", "SELECT CODIGO, NOMBRE FROM NOTARIAS ORDER BY CODIGO"));

  // An office that cannot be written undoes the presenter and the offices
  // written before it.
  Ejecutar("trabajo",
           "CREATE TRIGGER fallo BEFORE INSERT ON NOTARIAS WHEN NEW.CODIGO = '002' "
           "BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
  // Office 002 is already stored, yet saving it still tries an INSERT, which fires the trigger. By
  // then 001 has its new name, and both that and the presenter's must be undone.
  const auto antes = Volcado("trabajo");
  lista->objRegistro(1)->strValor(Variant("NOMBRE"), "Cambiada");
  presenta->strValor(Variant("NOMBRE"), "Gestor ter");
  Cajas().clear();
  EXPECT_FALSE(bd_.booGuardarListaNotaria(presenta, true));
  EXPECT_EQ(antes, Volcado("trabajo"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", Cajas()[0].titulo);
}

TEST_F(BDModelo600Entidades, SubmissionsAreListedByCodeStateAndDay) {
  Ejecutar("envios",
           "INSERT INTO ENVIOS (CODIGOENVIO, FECHAENVIO, ESTADO) VALUES "
           "('E3', '26/12/2026', 'PENDIENTE'), ('E1', '25/12/2026', 'TRANSMITIDA'), ('E2', "
           "'26/12/2026', 'ERRONEA'),"
           "('E4', '26/12/2026', '');");
  EXPECT_EQ((std::vector<std::string>{"E1", "E2", "E3", "E4"}),
            Valores(bd_.regLeerListaEnvio("", false), "CODIGOENVIO"));
  // The code passed in is the one left out of the list, whatever its case; the empty code above
  // leaves out nothing.
  EXPECT_EQ((std::vector<std::string>{"E1", "E3", "E4"}),
            Valores(bd_.regLeerListaEnvio("e2", false), "CODIGOENVIO"));
  EXPECT_EQ((std::vector<std::string>{"E2"}),
            Valores(bd_.lregExisteEnv("E2", false), "CODIGOENVIO"));
  // No match gives a null list, not an empty one.
  EXPECT_EQ(nullptr, bd_.lregExisteEnv("E9", false));
  struct {
    int16_t estado;
    std::vector<std::string> codigos;
  } casos[] = {{0, {"E1", "E2", "E3"}}, {1, {"E1"}}, {2, {"E3"}}, {3, {"E2"}}, {7, {}}};
  // Filter 0 takes any submission that has a state, which drops E4 with its empty one. Filters 1,
  // 2 and 3 pick TRANSMITIDA, PENDIENTE and ERRONEA, and an unknown number such as 7 finds
  // nothing.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estado);
    EXPECT_EQ(c.codigos, Valores(bd_.regLeerListaEnvioFiltro(c.estado), "CODIGOENVIO"));
  }
  auto hoy = bd_.regLeerEnviosDiarios();
  ASSERT_NE(nullptr, hoy);
  // E2, E3 and E4 carry the day that the test environment takes as today; E1 is from the day
  // before.
  EXPECT_EQ(3, hoy->intCount());
  EXPECT_TRUE(bd_.booBorrarFicherosEnvio("E4"));
  // Deleting E4 takes it out of the day's submissions, which leaves E2 and E3.
  EXPECT_EQ(2, bd_.regLeerEnviosDiarios()->intCount());
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(BDModelo600Entidades, SubmissionsAreSaved) {
  auto envio = Registro("ENVIO");
  envio->strValor(Variant("CODIGOENVIO"), "E7");
  envio->strValor(Variant("ESTADO"), "PENDIENTE");
  ASSERT_TRUE(bd_.booGuardarEnvio(envio, false));
  // Changing only the state and saving again must update the row E7, not add another.
  envio->strValor(Variant("ESTADO"), "TRANSMITIDA");
  ASSERT_TRUE(bd_.booGuardarEnvio(envio, false));
  EXPECT_EQ((std::vector<std::string>{"E7|TRANSMITIDA"}),
            Filas("envios", "SELECT CODIGOENVIO, ESTADO FROM ENVIOS"));
  // Without a code the save is refused with its own box; at() makes a missing box fail the test
  // cleanly instead of reading past the end.
  envio->strValor(Variant("CODIGOENVIO"), "");
  EXPECT_FALSE(bd_.booGuardarEnvio(envio, false));
  EXPECT_EQ("[BDModelo600]:booGuardarEnvio", Cajas().at(0).titulo);
}

// Date and number identify the submission. Saving the same pair again answers true but keeps the
// first row, so segundo.txt is never stored.
TEST_F(BDModelo600Entidades, AGestoriaSubmissionIsInsertedOnce) {
  auto envio = Registro("ENVIOGES");
  envio->strValor(Variant("FECHAENVIO"), "26/12/2026");
  envio->lngValor(Variant("NUMEROENVIO"), 1);
  envio->strValor(Variant("FICHERO"), "primero.txt");
  ASSERT_TRUE(bd_.booGuardarEnvioGestoria(envio, false));
  envio->strValor(Variant("FICHERO"), "segundo.txt");
  EXPECT_TRUE(bd_.booGuardarEnvioGestoria(envio, false));
  EXPECT_EQ((std::vector<std::string>{"26/12/2026|1|primero.txt"}),
            Filas("trabajo", "SELECT FECHAENVIO, NUMEROENVIO, FICHERO FROM ENVIOSGES"));
  EXPECT_EQ(1, bd_.regLeerEnviosGestoria()->intCount());
  EXPECT_TRUE(Cajas().empty());
  // An insert the database refuses is no duplicate: it fails.
  Ejecutar(
      "trabajo",
      "CREATE TRIGGER fallo BEFORE INSERT ON ENVIOSGES BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
  // A new number, so the failure of the insert cannot be taken for a repeat of the first
  // submission.
  envio->lngValor(Variant("NUMEROENVIO"), 2);
  EXPECT_FALSE(bd_.booGuardarEnvioGestoria(envio, false));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", Cajas()[0].titulo);
}

// A lock belongs to one user for each entity and key. The holder may save it again, which
// refreshes the description, while another user gets false with no box, because a lock already
// taken is a normal answer.
TEST_F(BDModelo600Entidades, ALockRecordStaysWithItsHolder) {
  ASSERT_TRUE(bd_.booGuardarBloqueo(Bloqueo("0011", "0001", "PC1"), false));
  EXPECT_TRUE(bd_.booGuardarBloqueo(Bloqueo("0011", "0001", "PC1 otra vez"), false));
  EXPECT_FALSE(bd_.booGuardarBloqueo(Bloqueo("0011", "0002", "PC2"), false));
  EXPECT_EQ((std::vector<std::string>{"BLOQUEOS|0011|0001|PC1 otra vez"}),
            Filas("envios", "SELECT ENTIDAD, CLAVE, IDUSUARIO, DESUSUARIO FROM BLOQUEOSENVIO"));
  EXPECT_TRUE(Cajas().empty());

  // The same key under another ENTIDAD is a separate lock, so user 0002 can take it. The lookup
  // below must ignore it and report 0001 alone.
  auto otra = Bloqueo("0011", "0002", "PC2");
  otra->strValor(Variant("ENTIDAD"), "OTRA");
  ASSERT_TRUE(bd_.booGuardarBloqueo(otra, false));
  EXPECT_EQ((std::vector<std::string>{"0001"}),
            Valores(bd_.lregExisteBloqueo("0011", false), "IDUSUARIO"));
  EXPECT_EQ(nullptr, bd_.lregExisteBloqueo("0012", false));
  // The argument is the user, not the key: it removes the lock of 0001 on 0011.
  EXPECT_TRUE(bd_.booBorrarBloqueo("0001"));
  EXPECT_EQ(nullptr, bd_.lregExisteBloqueo("0011", false));
  // What remains is the lock of user 0002 under OTRA.
  EXPECT_EQ(1u, Filas("envios", "SELECT * FROM BLOQUEOSENVIO").size());

  EXPECT_FALSE(bd_.booGuardarBloqueo(Bloqueo("", "0001", "PC1"), false));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[5]:El registro no tiene clave.", Cajas()[0].texto);
  EXPECT_EQ("[BDModelo600]:booGuardarBloqueo", Cajas()[0].titulo);
}

// Adds five dossiers chosen so that each filter separates some of them: flags that are 0, 1 or
// NULL, dates in different months, and descriptions containing characters that pattern matching
// could treat as special.
class ListaExpedientes : public BDModelo600Entidades {
 protected:
  void SetUp() override {
    BDModelo600Entidades::SetUp();
    Ejecutar("trabajo",
             "INSERT INTO EXPEDIENTES (CODIGONOTARIA, CODIGO, DESCRIPCION, CERRADO, ENVIADO, "
             "FECHA) VALUES "
             "('001', '5', 'Venta 50% piso', 0, 0, '20260110'),"
             "('001', '3', 'Venta 50 por ciento', NULL, NULL, '20260301'),"
             "('001', '4', 'Herencia', 1, 0, '20260205'),"
             "('002', '1', 'Venta*local', 0, 1, '20251201'),"
             "('002', '2', 'Ventanal', NULL, 0, '20260601');");
  }
  // A selection with both flags set to false, which is a condition of its own; a flag that was
  // never set filters nothing.
  std::shared_ptr<clsRegistro> Seleccion() {
    auto s = Registro("EXPSELECCION");
    s->booValor(Variant("CERRADO"), false);
    s->booValor(Variant("ENVIADO"), false);
    return s;
  }
  // Each dossier as office code plus number, so "0015" is number 5 of office 001. A null list
  // gives an empty vector.
  std::vector<std::string> Codigos(const std::shared_ptr<clsListaRegistros>& lista) {
    std::vector<std::string> codigos;
    if (!lista) return codigos;
    for (const auto& r : *lista)
      codigos.push_back(r->strValor(Variant("CODIGONOTARIA")) + r->strValor(Variant("CODIGO")));
    return codigos;
  }
};

// NULL flags count as not closed and not sent, so 0022 and 0013 pass, while 0014 is closed and
// 0021 is sent. The result runs from the newest date to the oldest: June, March, January.
TEST_F(ListaExpedientes, UntickedFlagsChooseTheDossiersNotClosedNorSent) {
  EXPECT_EQ((std::vector<std::string>{"0022", "0013", "0015"}),
            Codigos(bd_.lrgListaExpedientes(Seleccion())));
  auto cerrados = Seleccion();
  cerrados->booValor(Variant("CERRADO"), true);
  EXPECT_EQ((std::vector<std::string>{"0014"}), Codigos(bd_.lrgListaExpedientes(cerrados)));
  // A flag never set in the selection sets no condition.
  auto todos = Registro("EXPSELECCION");
  EXPECT_EQ(5u, Codigos(bd_.lrgListaExpedientes(todos)).size());
  EXPECT_TRUE(Cajas().empty());
}

// The text matches the start of the description without regard to case, and wildcard characters
// stand for themselves. "Venta 50%" finds only 0015, not "Venta 50 por ciento"; "Venta?" and
// "[V]enta" find nothing because no description begins that way. This list puts office 002 first,
// with numbers rising within each office.
TEST_F(ListaExpedientes, DescriptionIsMatchedAsTypedAtTheStart) {
  struct {
    const char* texto;
    std::vector<std::string> codigos;
  } casos[] = {{"venta", {"0021", "0022", "0013", "0015"}},
               {"Venta 50", {"0013", "0015"}},
               {"Venta 50%", {"0015"}},
               {"Venta*", {"0021"}},
               {"Venta?", {}},
               {"[V]enta", {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    auto s = Registro("GPSELEXP");
    s->strValor(Variant("DESCRIPCION"), c.texto);
    EXPECT_EQ(c.codigos, Codigos(bd_.lrgListaGPExpedientes(s)));
  }
  // The only match for "Venta*" is 0021, which is already sent, so asking for unsent dossiers
  // leaves none and the answer is null.
  auto noEnviado = Registro("GPSELEXP");
  noEnviado->strValor(Variant("DESCRIPCION"), "Venta*");
  noEnviado->booValor(Variant("ENVIADO"), false);
  EXPECT_EQ(nullptr, bd_.lrgListaGPExpedientes(noEnviado));
  EXPECT_TRUE(Cajas().empty());
}

// Both kinds of range include their upper end: code 4 is found with CODHASTA 4, and 0013, dated 1
// March, is found with FECHASTA on that day. Code 3 lies in the code range but is not closed, so
// the flag removes it.
TEST_F(ListaExpedientes, RangesOfCodeAndDateRestrictTheList) {
  auto s = Seleccion();
  s->strValor(Variant("CODNOTARIA"), "001");
  s->strValor(Variant("CODDESDE"), "3");
  s->strValor(Variant("CODHASTA"), "4");
  s->booValor(Variant("CERRADO"), true);
  EXPECT_EQ((std::vector<std::string>{"0014"}), Codigos(bd_.lrgListaExpedientes(s)));
  auto fechas = Seleccion();
  fechas->datValor(Variant("FECDESDE"), plataforma::DateSerial(2026, 1, 1));
  fechas->datValor(Variant("FECHASTA"), plataforma::DateSerial(2026, 3, 1));
  EXPECT_EQ((std::vector<std::string>{"0013", "0015"}), Codigos(bd_.lrgListaExpedientes(fechas)));
  fechas->strValor(Variant("CODNOTARIA"), "009");
  EXPECT_EQ(nullptr, bd_.lrgListaExpedientes(fechas));
  // A null selection is an error and shows the single box counted below; the search just before
  // it, for an office without dossiers, gave null without one.
  EXPECT_EQ(nullptr, bd_.lrgListaExpedientes(nullptr));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[BDModelo600]:rgsListaExpedientes", Cajas()[0].titulo);
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
