/*
 * Pins down the SQL text a query object builds from its definition, its active key, the operators
 * and members set on that key and the order flags, and the rules for storing key values. A test
 * takes a definition from DefAcceso, gets a query object from objCrearAccesoBD, picks a key with
 * intClaveActiva and then changes settings. The key comes first, because switching to another key
 * drops what was set before. The marker strings passed to the strSQLPre functions are wrapped
 * around the field name, so the expected texts hold placeholders such as ~C^F1~C^ where values
 * will go.
 */
#include "datos/modelo/clsAccesoBD.h"

#include <gtest/gtest.h>

#include <functional>

#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/tests/AyudasAcceso.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::DefAcceso;
using pruebas::EsperarError;

// Expected both for a field outside the active key and for a member that has been switched off, so
// the tests tell the two apart by their setup.
const char kFueraDeClave[] = "El campo no pertenece a la clave activa.";

// Table X: F1 (C1) in key 1, F2 (C2) in keys 1 and 2, F3 (C3) in no key.
std::shared_ptr<clsDefAccesoBD> DefX() {
  // Each digit of the key text is a key of its own, so "12" means keys 1 and 2, not twelve. F2 is
  // numeric, which the tests on key values rely on.
  return DefAcceso("X", {{"F1", "C1", "1"}, {"F2", "C2", "12", "NE"}, {"F3", "C3"}});
}

// WHERE takes the switched-on members of the active key, while SET takes the columns outside that
// key. With key 2 active, C2 goes to WHERE and C1 and C3 go to SET.
TEST(clsAccesoBD, BuildsStatementTemplates) {
  auto def = DefX();
  struct {
    const char* caso;
    std::function<void(clsAccesoBD&)> preparar;
    const char* select;
    const char* update;
    const char* borrar;
  } casos[] = {
      {"key 1, order F3 desc and F1",
       [](clsAccesoBD& a) {
         // F3 is flagged before F1, yet the expected text orders by [C1] first: the definition
         // decides the sequence, not the calls.
         a.intClaveActiva(1);
         a.booOrderBy("F3", true);
         a.booOrderDesc("F3", true);
         a.booOrderBy("F1", true);
       },
       "SELECT [C1],[C2],[C3] FROM [X] WHERE [C1] = ~C^F1~C^ AND [C2] = ~C^F2~C^ ORDER BY "
       "[C1],[C3] DESC",
       "UPDATE [X] SET [C3]=~V^F3~V^ WHERE [C1] = ~C^F1~C^ AND [C2] = ~C^F2~C^",
       "DELETE FROM [X] WHERE [C1] = ~C^F1~C^ AND [C2] = ~C^F2~C^"},
      {"key 2", [](clsAccesoBD& a) { a.intClaveActiva(2); },
       "SELECT [C1],[C2],[C3] FROM [X] WHERE [C2] = ~C^F2~C^",
       "UPDATE [X] SET [C1]=~V^F1~V^,[C3]=~V^F3~V^ WHERE [C2] = ~C^F2~C^",
       "DELETE FROM [X] WHERE [C2] = ~C^F2~C^"},
      {"no key", [](clsAccesoBD&) {}, "SELECT [C1],[C2],[C3] FROM [X]",
       "UPDATE [X] SET [C1]=~V^F1~V^,[C2]=~V^F2~V^,[C3]=~V^F3~V^", "DELETE FROM [X]"},
      {"key 1 operators",
       [](clsAccesoBD& a) {
         a.intClaveActiva(1);
         // An operator replaces the = in all three statements that carry a WHERE, not just in the
         // SELECT.
         a.SQLOperador("F1", SQLWhereLike);
         // The lower-case name checks that fields are found whatever their case.
         a.SQLOperador("f2", SQLWhereMayorOIgual);
       },
       "SELECT [C1],[C2],[C3] FROM [X] WHERE [C1] LIKE ~C^F1~C^ AND [C2] >= ~C^F2~C^",
       "UPDATE [X] SET [C3]=~V^F3~V^ WHERE [C1] LIKE ~C^F1~C^ AND [C2] >= ~C^F2~C^",
       "DELETE FROM [X] WHERE [C1] LIKE ~C^F1~C^ AND [C2] >= ~C^F2~C^"},
      {"key 1, F1 off",
       [](clsAccesoBD& a) {
         a.intClaveActiva(1);
         // Switching F1 off takes it out of WHERE but does not bring it into SET, since SET goes
         // by membership of the key and not by the switch.
         a.booItemClaveActivo("F1", false);
       },
       "SELECT [C1],[C2],[C3] FROM [X] WHERE [C2] = ~C^F2~C^",
       "UPDATE [X] SET [C3]=~V^F3~V^ WHERE [C2] = ~C^F2~C^",
       "DELETE FROM [X] WHERE [C2] = ~C^F2~C^"},
      {"key 1, all off",
       [](clsAccesoBD& a) {
         a.intClaveActiva(1);
         a.booItemClaveActivo("F1", false);
         // With the last member off, the word WHERE disappears too, so UPDATE and DELETE address
         // the whole table.
         a.booItemClaveActivo("F2", false);
       },
       "SELECT [C1],[C2],[C3] FROM [X]", "UPDATE [X] SET [C3]=~V^F3~V^", "DELETE FROM [X]"},
      {"key 7 without members", [](clsAccesoBD& a) { a.intClaveActiva(7); },
       "SELECT [C1],[C2],[C3] FROM [X]", "UPDATE [X] SET [C1]=~V^F1~V^,[C2]=~V^F2~V^,[C3]=~V^F3~V^",
       "DELETE FROM [X]"},
      {"order only desc", [](clsAccesoBD& a) { a.booOrderDesc("F2", true); },
       "SELECT [C1],[C2],[C3] FROM [X]", "UPDATE [X] SET [C1]=~V^F1~V^,[C2]=~V^F2~V^,[C3]=~V^F3~V^",
       "DELETE FROM [X]"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new query object for each case keeps the settings of one case out of the next.
    auto a = def->objCrearAccesoBD();
    c.preparar(*a);
    EXPECT_EQ(c.select, a->strSQLPreSelect("~C^", true));
    // The value marker comes first and the key marker second; swapping them would still compile,
    // as both are text.
    EXPECT_EQ(c.update, a->strSQLPreUpdate("~V^", "~C^"));
    EXPECT_EQ(c.borrar, a->strSQLPreDelete("~C^"));
    // The INSERT text is the same in every case: it lists all columns and depends on neither key
    // nor order.
    EXPECT_EQ("INSERT INTO [X] ([C1],[C2],[C3]) VALUES (~V^F1~V^,~V^F2~V^,~V^F3~V^)",
              a->strSQLPreInsert("~V^"));
    // With false the ORDER BY part is left out even when order flags are set, as they are in the
    // first case.
    EXPECT_EQ(std::string::npos, a->strSQLPreSelect("~C^", false).find("ORDER BY"));
  }
}

TEST(clsAccesoBD, WritesEveryOperator) {
  auto def = DefX();
  struct {
    int32_t operador;
    const char* texto;
  } casos[] = {
      {SQLWhereDefault, " = "},      {SQLWhereIgual, " = "},   {SQLWhereDistinto, " <> "},
      {SQLWhereMayor, " > "},        {SQLWhereMenor, " < "},   {SQLWhereMayorOIgual, " >= "},
      {SQLWhereMenorOIgual, " <= "}, {SQLWhereLike, " LIKE "}, {42, " = "}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operador);
    auto a = def->objCrearAccesoBD();
    a->intClaveActiva(2);
    // The cast lets 42, which the table expects to be written as " = ", reach the function as if
    // it were an operator.
    a->SQLOperador("F2", static_cast<sqlWhereOperador>(c.operador));
    EXPECT_EQ(std::string(" WHERE [C2]") + c.texto + "#F2#", a->strSQLPreWhere("#"));
  }
}

// The definition gives " LIKE " with its own spaces, and it is written as it stands.
TEST(clsAccesoBD, DefinitionOperatorAppliesUntilOneIsSet) {
  auto def = DefAcceso("T", {{"A", "CA", "1", "TX", " LIKE "}});
  auto a = def->objCrearAccesoBD();
  a->intClaveActiva(1);
  EXPECT_EQ(" WHERE [CA] LIKE ~A~", a->strSQLPreWhere("~"));
  // Setting SQLWhereDefault counts as setting an operator: it gives " = " and hides the one in the
  // definition. ClearOperadores is what brings LIKE back.
  a->SQLOperador("A", SQLWhereDefault);
  EXPECT_EQ(" WHERE [CA] = ~A~", a->strSQLPreWhere("~"));
  a->ClearOperadores();
  EXPECT_EQ(" WHERE [CA] LIKE ~A~", a->strSQLPreWhere("~"));
}

// Two fields, A and C, have a key, so positions 1 and 2 are the ones examined for WHERE. C stands
// at 3 and stays out although it belongs to key 1, and B at 2 counts as the last key position
// without being in the key. A definition therefore has to list its key fields first.
TEST(clsAccesoBD, KeyFieldAfterKeyPositionsNeverEntersWhere) {
  auto def = DefAcceso("T", {{"A", "CA", "1"}, {"B", "CB"}, {"C", "CC", "1"}});
  auto a = def->objCrearAccesoBD();
  a->intClaveActiva(1);
  EXPECT_EQ(" WHERE [CA] = ~A~", a->strSQLPreWhere("~"));
  EXPECT_FALSE(a->booUltimoItemClave(Variant("A")));
  EXPECT_TRUE(a->booUltimoItemClave(Variant("B")));
}

TEST(clsAccesoBD, KeyValuesNeedActiveMemberOfActiveKey) {
  auto def = DefX();
  auto a = def->objCrearAccesoBD();
  // No key has been made active yet, so even a field that belongs to key 1 is refused.
  EsperarError([&] { a->strValorClave(Variant("F1"), "x"); }, plataforma::vbErrTipos, kFueraDeClave,
               "[AccesoBD]");
  a->intClaveActiva(2);
  EsperarError([&] { a->strValorClave(Variant("F1"), "x"); }, plataforma::vbErrTipos, kFueraDeClave,
               "[AccesoBD]");
  EsperarError([&] { a->booItemClaveActivo("F1", false); }, plataforma::vbErrTipos, kFueraDeClave,
               "[AccesoBD]");
  // SQLOperador makes its own check and reports another message under the same error number.
  EsperarError([&] { a->SQLOperador("F1", SQLWhereLike); }, plataforma::vbErrTipos,
               "El campo clave no esta activo");
  a->lngValorClave(Variant("F2"), 5);
  EXPECT_EQ(5, a->lngValorClave(Variant(int32_t{2})));
  // This one fails on the type of the value, not on the key: F2 is a member of key 2 but does not
  // take text.
  EsperarError([&] { a->strValorClave(Variant("F2"), "x"); }, plataforma::vbErrTipos);
  a->booItemClaveActivo("F2", false);
  // A switched-off member refuses new values but keeps the old one, so 5 can still be read below
  // and 6 is accepted once it is on again.
  EsperarError([&] { a->lngValorClave(Variant("F2"), 6); }, plataforma::vbErrTipos, kFueraDeClave,
               "[AccesoBD]");
  EXPECT_EQ(5, a->lngValorClave(Variant("F2")));
  EXPECT_EQ("", a->strSQLPreWhere("~"));
  a->booItemClaveActivo("F2", true);
  a->lngValorClave(Variant("F2"), 6);
  EXPECT_EQ("6", a->strXValorClave(Variant("F2")));
  // strXValorClave stores without the key check: F1 is not in key 2 and still takes the value.
  a->strXValorClave(Variant("F1"), "libre");
  EXPECT_EQ("libre", a->strValorClave(Variant("F1")));
  EsperarError([&] { a->booOrderDesc("FALTA", true); }, plataforma::vbErrObjeto);
  // An unknown name is ignored here, whereas booOrderDesc raises for it.
  a->booOrderBy("FALTA", true);
}

TEST(clsAccesoBD, SameActiveKeyKeepsSettingsAndAnotherClearsThem) {
  auto def = DefX();
  auto a = def->objCrearAccesoBD();
  a->intClaveActiva(1);
  a->strValorClave(Variant("F1"), "x");
  a->SQLOperador("F1", SQLWhereDistinto);
  a->booItemClaveActivo("F2", false);
  a->booOrderBy("F3", true);
  // Choosing the key that is already active changes nothing: the value, the <> operator, the
  // switched-off F2 and the order all survive.
  a->intClaveActiva(1);
  EXPECT_EQ("x", a->strValorClave(Variant("F1")));
  EXPECT_EQ("SELECT [C1],[C2],[C3] FROM [X] WHERE [C1] <> ~F1~ ORDER BY [C3]",
            a->strSQLPreSelect("~", true));
  // Going to key 2 and back to 1 is enough to lose them: F1 is blank, both members are on with =,
  // and the order is gone.
  a->intClaveActiva(2);
  a->intClaveActiva(1);
  EXPECT_TRUE(a->booItemClaveVacio(Variant("F1")));
  EXPECT_EQ("SELECT [C1],[C2],[C3] FROM [X] WHERE [C1] = ~F1~ AND [C2] = ~F2~",
            a->strSQLPreSelect("~", true));
}

TEST(clsAccesoBD, OrderFollowsDefinitionAndHighestFlag) {
  auto def = DefAcceso("T", {{"A", "CA"}, {"B", "CB"}, {"C", "CC"}, {"D", "CD"}});
  auto a = def->objCrearAccesoBD();
  a->booOrderBy("D", true);
  a->booOrderBy("B", true);
  EXPECT_EQ(" ORDER BY [CB],[CD]", a->strSQLOrderBy());
  // D was the last flagged field. Once it is off the list has to end at B, with no trailing comma.
  a->booOrderBy("D", false);
  a->booOrderDesc("B", true);
  EXPECT_EQ(" ORDER BY [CB] DESC", a->strSQLOrderBy());
  a->ClearOrderBy();
  EXPECT_EQ("", a->strSQLOrderBy());
}

// The fixed value is supplied on reading and never stored, so the member still reports itself as
// blank while its text is FIJO. A value of its own takes precedence.
TEST(clsAccesoBD, FixedValueStandsInForBlankKeyValue) {
  auto def = DefAcceso("T", {{"A", "CA", "1", "TX", "", "FIJO"}});
  auto a = def->objCrearAccesoBD();
  a->intClaveActiva(1);
  EXPECT_EQ("FIJO", a->strXValorClave(Variant("A")));
  EXPECT_TRUE(a->booItemClaveVacio(Variant("A")));
  a->strValorClave(Variant("A"), "propio");
  EXPECT_EQ("propio", a->strXValorClave(Variant("A")));
}

TEST(clsAccesoBD, DefinitionWithoutKeysHasNoKeyRecord) {
  auto def = DefAcceso("T", {{"A", "CA"}});
  auto a = def->objCrearAccesoBD();
  a->intClaveActiva(1);
  EXPECT_EQ("", a->strSQLPreWhere("~"));
  // Reading fails because there is no key record to read from. Writing fails earlier, at the check
  // of the active key, hence the different error.
  EsperarError([&] { a->strXValorClave(Variant("A")); }, plataforma::vbErrObjeto);
  EsperarError([&] { a->strValorClave(Variant("A"), "x"); }, plataforma::vbErrTipos, kFueraDeClave,
               "[AccesoBD]");
  EXPECT_EQ(0, def->objDefRegistroClave()->lngDependenciasActivas());
  EXPECT_EQ("[T]", a->strSQLTabla());
  EXPECT_EQ(def, a->objDefinicion());
}

// The query object's key record counts on the key definition, so both counts must fall back to
// zero when the query object goes.
TEST(clsAccesoBD, KeyRecordCountsOnKeyDefinitionWhileQueryLives) {
  auto def = DefX();
  auto a = def->objCrearAccesoBD();
  EXPECT_EQ(1, def->objDefRegistroClave()->lngDependenciasActivas());
  EXPECT_TRUE(a->booItemEnClaveActiva(Variant("F1")) == false);
  a.reset();
  EXPECT_EQ(0, def->objDefRegistroClave()->lngDependenciasActivas());
  EXPECT_EQ(0, def->lngDependencias());
}

}  // namespace
}  // namespace QZDatos
