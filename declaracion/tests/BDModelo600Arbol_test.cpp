/*
 * Tests how a dossier is stored as a tree of rows, with declarations under it and three kinds of
 * children under each declaration, and how that tree is read back, renumbered and deleted. The
 * fixture builds records in memory, saves them through bd_ and compares the rows of the working
 * database as short texts. Failures are provoked with triggers, a second instance that holds the
 * file, missing keys or a missing context. A failed save must leave the database dump unchanged,
 * and the message boxes collected in Cajas must match exactly, so tests that run several cases
 * clear them in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "declaracion/interno/BDModelo600.h"
#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"

namespace QZDeclaracion::pruebas {
namespace {

using QZDatos::clsListaRegistros;
using QZDatos::clsRegistro;

// Supplies the dossiers under test and a text view of what was stored; the databases, the
// connection and the box log come from the base fixture.
class BDModelo600Arbol : public EntornoModelo600 {
 protected:
  // A declaration whose own NUMERO is `numero`, with the children named by
  // their NOMBRE, MUNICIPIO and PARAJE texts.
  std::shared_ptr<clsRegistro> Declaracion(int32_t numero, const std::string& operacion,
                                           std::vector<std::string> transmitentes,
                                           std::vector<std::string> urbanas,
                                           std::vector<std::string> rusticas) {
    auto d = Registro("DECLARACION");
    d->lngValor(Variant("NUMERO"), numero);
    d->strValor(Variant("CODOPER"), operacion);
    // These values are the same in each declaration, so the loading test can check them on any one
    // of them: they read back as "1500.5", "7" and "20260314".
    d->impValor(Variant("PRECIO"), plataforma::CCur(Variant(1500.5)));
    d->curValor(Variant("TIPO"), plataforma::CCur(Variant(7.0)));
    d->datValor(Variant("FECHADEVENGO"), plataforma::DateSerial(2026, 3, 14));
    // One row for each child list: the field that holds the list, the definition of its records
    // and the text field that tells them apart. The texts are references to the parameters, which
    // stay alive until the function returns.
    struct {
      const char* lista;
      const char* definicion;
      const char* campo;
      std::vector<std::string>& textos;
    } hijos[] = {{"TRANSMITENTES", "TRANSMITENTE", "NOMBRE", transmitentes},
                 {"URBANAS", "URBANA", "MUNICIPIO", urbanas},
                 {"RUSTICAS", "RUSTICA", "PARAJE", rusticas}};
    for (auto& h : hijos) {
      auto lista = Lista(h.definicion);
      // No NUMERO is set on a child, so the child numbers seen in the stored rows come from the
      // save.
      for (const auto& t : h.textos) lista->objAddRegistro(0)->strValor(Variant(h.campo), t);
      // An empty vector still attaches an empty list, which is not the same as a null one.
      d->objSubLista(Variant(h.lista), lista);
    }
    return d;
  }

  // A dossier with the given two-part key. The declarations keep the order of the vector and
  // whatever NUMERO they already carry; the renumbering test needs both.
  std::shared_ptr<clsRegistro> Expediente(const std::string& notaria, const std::string& numero,
                                          std::vector<std::shared_ptr<clsRegistro>> declaraciones) {
    auto e = Registro("EXPEDIENTE");
    e->strValor(Variant("CODIGONOTARIA"), notaria);
    e->strValor(Variant("CODIGO"), numero);
    e->strValor(Variant("TIPO"), "1");
    e->lngValor(Variant("EJERCICIO"), 2026);
    e->booValor(Variant("CERRADO"), false);
    auto lista = Lista("DECLARACION");
    for (const auto& d : declaraciones) lista->intAddRegistro(0, d);
    e->objSubLista(Variant("DECLARACIONES"), lista);
    return e;
  }

  // The stored declarations and children of a dossier, as "NUMERO" and
  // "NUMDEC.NUMERO:text" rows.
  std::vector<std::string> Arbol(const std::string& notaria, const std::string& numero) {
    // Both halves of the key are needed, because two offices may have dossiers of the same number.
    const std::string donde = " WHERE CODNOTARIA='" + notaria + "' AND CODEXP='" + numero + "'";
    std::vector<std::string> filas;
    for (const auto& f :
         Filas("trabajo", "SELECT NUMERO, CODOPER FROM DECLARACIONES" + donde + " ORDER BY NUMERO"))
      filas.push_back("D" + f);
    // Each child row starts with the first letter of its table, so "T1.2|Luis" is the second row
    // of TRANSMITENTES under declaration 1. Tables come in this fixed order and rows sorted by
    // number, which lets a test compare the whole vector at once.
    for (const auto& [tabla, campo] :
         {std::pair{"TRANSMITENTES", "NOMBRE"}, std::pair{"URBANAS", "MUNICIPIO"},
          std::pair{"RUSTICAS", "PARAJE"}}) {
      for (const auto& f :
           Filas("trabajo", std::string("SELECT NUMDEC || '.' || NUMERO, ") + campo + " FROM " +
                                tabla + donde + " ORDER BY NUMDEC, NUMERO"))
        filas.push_back(std::string(tabla).substr(0, 1) + f);
    }
    return filas;
  }

  interno::BDModelo600 bd_;
};

// Both declarations go in with NUMERO 0 and are stored as 1 and 2, so the position in the list
// gives the number. Child numbers start again under each declaration: Ana and Luis are 1.1 and
// 1.2, Eva is 2.1.
TEST_F(BDModelo600Arbol, SavesTheTreeAndLoadsItBack) {
  auto e = Expediente("001", "000000042",
                      {Declaracion(0, "T01", {"Ana", "Luis"}, {"Bilbao"}, {"Zubieta"}),
                       Declaracion(0, "N01", {"Eva"}, {}, {"Ugao", "Orozko"})});
  ASSERT_TRUE(bd_.booGuardarExpediente(e, true));
  EXPECT_EQ((std::vector<std::string>{"D1|T01", "D2|N01", "T1.1|Ana", "T1.2|Luis", "T2.1|Eva",
                                      "U1.1|Bilbao", "R1.1|Zubieta", "R2.1|Ugao", "R2.2|Orozko"}),
            Arbol("001", "000000042"));

  // The reading key is the office code followed directly by the dossier number, "001" and
  // "000000042" here.
  auto leido = bd_.regLeerExpediente("001000000042", true);
  ASSERT_NE(nullptr, leido);
  EXPECT_EQ("1", leido->strValor(Variant("TIPO")));
  EXPECT_EQ(2026, leido->lngValor(Variant("EJERCICIO")));
  auto declaraciones = leido->objSubLista(Variant("DECLARACIONES"));
  ASSERT_EQ(2, declaraciones->intCount());
  // Positions in a list count from 1, so 2 is the last of the two declarations.
  auto segunda = declaraciones->objRegistro(2);
  EXPECT_EQ("N01", segunda->strValor(Variant("CODOPER")));
  EXPECT_EQ("1500.5", segunda->strXValor(Variant("PRECIO")));
  EXPECT_EQ("7", segunda->strXValor(Variant("TIPO")));
  EXPECT_EQ("20260314", segunda->strXValor(Variant("FECHADEVENGO")));
  EXPECT_EQ("Orozko", segunda->objSubLista(Variant("RUSTICAS"))->strValor(2, Variant("PARAJE")));
  // A declaration with no rows of some kind still loads with a list for it, of length zero.
  EXPECT_EQ(0, segunda->objSubLista(Variant("URBANAS"))->intCount());
  EXPECT_EQ("Luis", declaraciones->objRegistro(1)
                        ->objSubLista(Variant("TRANSMITENTES"))
                        ->strValor(2, Variant("NOMBRE")));
  EXPECT_TRUE(Cajas().empty());
}

// Saving a shorter, reordered set over a stored one must close the gaps in the numbering and drop
// the rows that no longer belong, without reaching into another office.
TEST_F(BDModelo600Arbol, RenumbersInListOrderAndRemovesLeftoverRows) {
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "7",
                 {Declaracion(0, "T01", {"A1"}, {"U1"}, {}), Declaracion(0, "T02", {"A2"}, {}, {}),
                  Declaracion(0, "T03", {"A3"}, {}, {"R3"}),
                  Declaracion(0, "T04", {"A4", "B4"}, {"U4"}, {"R4"})}),
      true));
  // Another office's dossier of the same number is never touched.
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("002", "7", {Declaracion(0, "S01", {"X"}, {"Y"}, {"Z"})}), true));

  // Of the four stored declarations, 1 and 3 are kept, 2 and 4 are dropped, and one that calls
  // itself 7 is new. By position 3 becomes 2 and 7 becomes 3, so row 4 and its children have to
  // disappear.
  auto e = Expediente("001", "7",
                      {Declaracion(1, "T01", {"A1"}, {}, {}), Declaracion(3, "T03", {}, {"U3"}, {}),
                       Declaracion(7, "J01", {"C7"}, {}, {})});
  ASSERT_TRUE(bd_.booGuardarExpediente(e, true));
  // U3 is stored as U2.1 because children take the new number of their declaration. The old T2.1,
  // A2, must be gone too, since the declaration now in second place has no TRANSMITENTES.
  EXPECT_EQ(
      (std::vector<std::string>{"D1|T01", "D2|T03", "D3|J01", "T1.1|A1", "T3.1|C7", "U2.1|U3"}),
      Arbol("001", "7"));
  EXPECT_EQ((std::vector<std::string>{"D1|S01", "T1.1|X", "U1.1|Y", "R1.1|Z"}), Arbol("002", "7"));
  // The records in memory keep their own numbers.
  auto lista = e->objSubLista(Variant("DECLARACIONES"));
  EXPECT_EQ(3, lista->lngValor(2, Variant("NUMERO")));
  EXPECT_EQ(7, lista->lngValor(3, Variant("NUMERO")));
}

// The flag decides whether the save touches the declarations at all: without it only the dossier's
// own row is written.
TEST_F(BDModelo600Arbol, SavingWithoutDeclarationsOrWithoutTheFlag) {
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "9", {Declaracion(0, "T01", {"A"}, {"U"}, {"R"})}), true));
  auto e = Expediente("001", "9", {});
  e->strValor(Variant("DESCRIPCION"), "Sin declaraciones");
  ASSERT_TRUE(bd_.booGuardarExpediente(e, false));
  // The four rows are the declaration and one child of each kind; the empty list in the record did
  // not remove them because the flag was false.
  EXPECT_EQ(4u, Arbol("001", "9").size());
  EXPECT_EQ((std::vector<std::string>{"Sin declaraciones"}),
            Filas("trabajo", "SELECT DESCRIPCION FROM EXPEDIENTES WHERE CODIGO='9'"));
  // With the flag set, a null list works like an empty one and clears the stored tree.
  e->objSubLista(Variant("DECLARACIONES"), nullptr);
  ASSERT_TRUE(bd_.booGuardarExpediente(e, true));
  EXPECT_TRUE(Arbol("001", "9").empty());
}

// The stored numbers have a gap, 1 and 3, so position and number differ for the second
// declaration. Loading children by position would give it the orphan row of number 2 instead of
// the two rows of number 3.
TEST_F(BDModelo600Arbol, ChildrenFollowTheStoredNumberOfTheirDeclaration) {
  Ejecutar("trabajo",
           "INSERT INTO EXPEDIENTES (CODIGONOTARIA, CODIGO) VALUES ('001', '5');"
           "INSERT INTO DECLARACIONES (CODNOTARIA, CODEXP, NUMERO, CODOPER) VALUES ('001', '5', 1, "
           "'T01'), "
           "('001', '5', 3, 'T03');"
           "INSERT INTO TRANSMITENTES (CODNOTARIA, CODEXP, NUMDEC, NUMERO, NOMBRE) VALUES ('001', "
           "'5', 1, 1, 'Uno'), "
           "('001', '5', 2, 1, 'Huerfano'), ('001', '5', 3, 1, 'Tres'), ('001', '5', 3, 2, 'Tres "
           "bis');");
  auto e = bd_.regLeerExpediente("0015", true);
  ASSERT_NE(nullptr, e);
  auto lista = e->objSubLista(Variant("DECLARACIONES"));
  ASSERT_EQ(2, lista->intCount());
  auto tercera = lista->objRegistro(2)->objSubLista(Variant("TRANSMITENTES"));
  ASSERT_EQ(2, tercera->intCount());
  EXPECT_EQ("Tres", tercera->strValor(1, Variant("NOMBRE")));
  EXPECT_EQ("Tres bis", tercera->strValor(2, Variant("NOMBRE")));
}

// The result tells "not asked for" from "none stored": without the flag DECLARACIONES stays null,
// with it a dossier that has no declarations gets an empty list.
TEST_F(BDModelo600Arbol, LoadsWhatIsThereAndNothingElse) {
  ASSERT_TRUE(bd_.booGuardarExpediente(Expediente("001", "3", {}), true));
  auto solo = bd_.regLeerExpediente("0013", false);
  ASSERT_NE(nullptr, solo);
  EXPECT_TRUE(solo->booNulo(Variant("DECLARACIONES")));
  auto vacio = bd_.regLeerExpediente("0013", true);
  ASSERT_NE(nullptr, vacio);
  ASSERT_FALSE(vacio->booNulo(Variant("DECLARACIONES")));
  EXPECT_EQ(0, vacio->objSubLista(Variant("DECLARACIONES"))->intCount());
  // An unknown number, an office code alone, an empty key and a key with a trailing blank all find
  // nothing, and none of them counts as an error that shows a box.
  for (const char* codigo : {"0014", "001", "", "0013 "}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(nullptr, bd_.regLeerExpediente(codigo, true));
  }
  EXPECT_TRUE(Cajas().empty());
}

// Each trigger stops the same save at a different stage, after other rows may already have been
// written, so only a rollback of the whole save can restore the earlier state.
TEST_F(BDModelo600Arbol, AFailureHalfwayLeavesTheStoredDossierAsItWas) {
  ASSERT_TRUE(bd_.booGuardarExpediente(Expediente("001", "8",
                                                  {Declaracion(0, "T01", {"A", "B"}, {"Getxo"}, {}),
                                                   Declaracion(0, "T02", {"C"}, {}, {"P"})}),
                                       true));
  struct {
    const char* nombre;
    const char* disparador;
  } casos[] = {
      {"insert of a property",
       "CREATE TRIGGER fallo BEFORE INSERT ON URBANAS WHEN NEW.MUNICIPIO = 'FALLO' "
       "BEGIN SELECT RAISE(ABORT, 'fallo'); END;"},
      {"update of a declaration",
       "CREATE TRIGGER fallo BEFORE UPDATE ON DECLARACIONES WHEN NEW.CODOPER = 'J02' "
       "BEGIN SELECT RAISE(ABORT, 'fallo'); END;"},
      {"delete of leftover children",
       "CREATE TRIGGER fallo BEFORE DELETE ON RUSTICAS BEGIN SELECT RAISE(ABORT, 'fallo'); END;"},
  };
  // The save meets each trigger in turn: FALLO is the second property to insert, J02 replaces T01
  // in declaration 1, and the stored P has no place in the new tree and must be deleted.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ejecutar("trabajo", c.disparador);
    // Taken after the trigger is created, because the trigger is itself stored in the database
    // file and would make the bytes differ.
    const auto antes = Volcado("trabajo");
    const auto bytes = Bytes("trabajo");
    // Emptied so that the count below covers this save alone.
    Cajas().clear();
    auto e = Expediente(
        "001", "8",
        {Declaracion(0, "J02", {"Z"}, {"Leioa", "FALLO"}, {}), Declaracion(0, "S01", {}, {}, {})});
    e->strValor(Variant("DESCRIPCION"), "cambiado");
    EXPECT_FALSE(bd_.booGuardarExpediente(e, true));
    EXPECT_EQ(antes, Volcado("trabajo"));
    EXPECT_EQ(bytes, Bytes("trabajo"));
    // The statement's box says what failed; the save shows no second one.
    ASSERT_EQ(1u, Cajas().size());
    EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", Cajas()[0].titulo);
    // The next case creates a trigger of the same name, which would fail if this one were still
    // there.
    Ejecutar("trabajo", "DROP TRIGGER fallo;");
  }
  // The connection stays usable: the same save goes through afterwards.
  auto e = Expediente("001", "8", {Declaracion(0, "J02", {"Z"}, {"Leioa"}, {})});
  ASSERT_TRUE(bd_.booGuardarExpediente(e, true));
  EXPECT_EQ((std::vector<std::string>{"D1|J02", "T1.1|Z", "U1.1|Leioa"}), Arbol("001", "8"));
}

// Another instance held the working database beyond the engine's wait: the
// INSERT of the dossier failed with the busy box, the UPDATE that followed
// got through once the other instance let go, and the save answered True.
// It fails as a whole now: False, that one box, the stored tree as it was.
TEST_F(BDModelo600Arbol, ASaveThatMeetsABusyFileFailsAsAWhole) {
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "8", {Declaracion(0, "T01", {"A"}, {}, {})}), true));
  // The wait is the connections' own from their opening on.
  auto motor = plataforma::dao::DBEngine::Instancia();
  // The short wait keeps the test quick and must be set before the second instance opens its
  // connections.
  motor->EsperaOcupado(200);
  // The second instance obeys two orders: "tomar" opens a transaction and reserves the file for
  // writing, and anything else rolls back and frees it.
  auto otra = Instancia([this](const std::string& orden) -> std::string {
    if (orden == "tomar")
      return trabajo_->booBeginTrans() && trabajo_->booReservarEscritura() ? "ok" : "no";
    return trabajo_->booRollBack() ? "ok" : "no";
  });
  ASSERT_EQ("ok", otra->Ordenar("tomar"));
  const auto antes = Volcado("trabajo");
  // The INSERT tries six times, 200 ms each; the other instance lets go
  // while the UPDATE that used to follow would have been trying.
  std::thread soltar([&] {
    ::usleep(1800000);
    // Six tries of 200 ms take about 1.2 s, so at 1.8 s the INSERT has already given up when the
    // file becomes free.
    otra->Ordenar("soltar");
  });
  auto e = Expediente("001", "8", {Declaracion(0, "J02", {"Z"}, {"Leioa"}, {})});
  e->strValor(Variant("DESCRIPCION"), "cambiado");
  const bool guardado = bd_.booGuardarExpediente(e, true);
  // Joined before any check, because a failed ASSERT returns at once and destroying a thread that
  // is still joinable ends the program.
  soltar.join();
  EXPECT_FALSE(guardado);
  EXPECT_EQ(antes, Volcado("trabajo"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", Cajas()[0].titulo);
  EXPECT_NE(std::string::npos, Cajas()[0].texto.find("el archivo ya está en uso."))
      << Cajas()[0].texto;
  // Once the other instance has let go, the same save goes through.
  Cajas().clear();
  ASSERT_TRUE(bd_.booGuardarExpediente(e, true));
  EXPECT_EQ((std::vector<std::string>{"D1|J02", "T1.1|Z", "U1.1|Leioa"}), Arbol("001", "8"));
  EXPECT_TRUE(Cajas().empty());
  // The engine object is shared, so the longer wait is put back for whatever runs next.
  motor->EsperaOcupado(3000);
}

// Inside a transaction that the host already holds, the save still answers true, but its rows last
// only if the host commits. The rollback here would remove nothing if the save committed on its
// own.
TEST_F(BDModelo600Arbol, ASaveInsideTheHostsTransactionIsUndoneWithIt) {
  ASSERT_TRUE(trabajo_->booBeginTrans());
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "6", {Declaracion(0, "T01", {"A"}, {}, {})}), true));
  ASSERT_TRUE(trabajo_->booRollBack());
  EXPECT_TRUE(Filas("trabajo", "SELECT * FROM EXPEDIENTES").empty());
  EXPECT_TRUE(Arbol("001", "6").empty());
}

// Either half of the key being empty, or made only of blanks, is enough for a refusal with error
// 5, and neither the dossier nor its declarations may reach the tables.
TEST_F(BDModelo600Arbol, RefusesADossierWithoutKey) {
  struct {
    const char* notaria;
    const char* numero;
  } casos[] = {{"001", ""}, {"", "5"}, {"   ", "5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.notaria) + "/" + c.numero);
    Cajas().clear();
    EXPECT_FALSE(bd_.booGuardarExpediente(
        Expediente(c.notaria, c.numero, {Declaracion(0, "T01", {"A"}, {}, {})}), true));
    ASSERT_EQ(1u, Cajas().size());
    EXPECT_EQ("[5]:El registro no tiene clave.", Cajas()[0].texto);
    EXPECT_EQ("[BDModelo600]::booGuardarExpediente", Cajas()[0].titulo);
  }
  EXPECT_TRUE(Filas("trabajo", "SELECT * FROM EXPEDIENTES").empty());
  EXPECT_TRUE(Filas("trabajo", "SELECT * FROM DECLARACIONES").empty());
}

// The tree goes with the dossier, and the office code keeps the delete away from the dossier
// numbered 4 in office 002.
TEST_F(BDModelo600Arbol, DeletingADossierTakesItsTreeWithIt) {
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "4", {Declaracion(0, "T01", {"A"}, {"U"}, {"R"})}), true));
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("002", "4", {Declaracion(0, "T01", {"B"}, {}, {})}), true));
  EXPECT_TRUE(bd_.booBorrarExpediente("0014"));
  EXPECT_TRUE(Arbol("001", "4").empty());
  // The declaration of the other office and its one child.
  EXPECT_EQ(2u, Arbol("002", "4").size());
  EXPECT_EQ((std::vector<std::string>{"002|4"}),
            Filas("trabajo", "SELECT CODIGONOTARIA, CODIGO FROM EXPEDIENTES"));
  // A new dossier of the same number starts without the old declarations.
  ASSERT_TRUE(bd_.booGuardarExpediente(Expediente("001", "4", {}), false));
  // The new dossier was saved without the flag, so declarations that the delete had missed would
  // still be there and show up in this count.
  EXPECT_EQ(0,
            bd_.regLeerExpediente("0014", true)->objSubLista(Variant("DECLARACIONES"))->intCount());
  // Nothing to delete is no failure; a delete the database refuses is.
  EXPECT_TRUE(bd_.booBorrarExpediente("009"));
  Ejecutar(
      "trabajo",
      "CREATE TRIGGER fallo BEFORE DELETE ON EXPEDIENTES BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
  ASSERT_TRUE(bd_.booGuardarExpediente(
      Expediente("001", "4", {Declaracion(0, "T01", {"A"}, {}, {})}), true));
  const auto antes = Volcado("trabajo");
  // The trigger refuses only the dossier's own row, yet the declarations and children must also
  // still be there afterwards.
  EXPECT_FALSE(bd_.booBorrarExpediente("0014"));
  EXPECT_EQ(antes, Volcado("trabajo"));
}

// With the context gone all three operations fail, but only two boxes appear: loading and saving
// each show one, with error 91 for the load, while the delete just answers false.
TEST_F(BDModelo600Arbol, WithoutContextTheTrappedOperationsShowTheirBox) {
  Modelo600::colContextApp(nullptr);
  EXPECT_EQ(nullptr, bd_.regLeerExpediente("0011", true));
  EXPECT_FALSE(bd_.booGuardarExpediente(Registro("EXPEDIENTE"), true));
  EXPECT_FALSE(bd_.booBorrarExpediente("0011"));
  ASSERT_EQ(2u, Cajas().size());
  EXPECT_EQ("[91]:" + plataforma::DescripcionError(91), Cajas()[0].texto);
  EXPECT_EQ("[BDModelo600]::regLeerExpediente", Cajas()[0].titulo);
  EXPECT_EQ("[BDModelo600]::booGuardarExpediente", Cajas()[1].titulo);
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
