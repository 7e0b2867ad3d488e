/*
 * Checks how an access definition is built from its items and what it derives from them: key
 * membership, the definition of the key record, the SQL lists and the count of live query objects.
 * DefAcceso fills a definition item by item, and adding an item is what updates the positions, the
 * number of key items and the key record definition together. Items built by hand need
 * pruebas::kLlave for their setters.
 */
#include "datos/modelo/clsDefAccesoBD.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/tests/AyudasAcceso.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::DefAcceso;
using pruebas::EsperarError;

// Key 0 asks whether the item has any key at all, so "12" answers yes and an empty text no.
// Characters that are not digits are skipped, as in "1, 3", and numbers outside 0 to 9 belong to
// no item.
TEST(clsDefAccesoBDItem, ReadsKeyText) {
  struct {
    const char* claves;
    int16_t clave;
    bool miembro;
  } casos[] = {
      {"12", 1, true},    {"12", 2, true}, {"12", 3, false}, {"12", 0, true},
      {"0", 0, true},     {"0", 1, false}, {"", 0, false},   {"1, 3", 3, true},
      {"1, 3", 2, false}, {"9", 9, true},  {"9", 10, false}, {"1", -1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.claves + "] " + std::to_string(c.clave));
    clsDefAccesoBDItem item;
    item.strClaves(c.claves, pruebas::kLlave);
    EXPECT_EQ(c.miembro, item.booEsClave(c.clave));
  }
}

TEST(clsDefAccesoBDItem, RefusesDigitTwice) {
  clsDefAccesoBDItem item;
  EsperarError([&] { item.strClaves("121", pruebas::kLlave); }, plataforma::vbErrClaveRepetida);
  // The error comes at the third character, after 1 and 2 have been taken, so the item keeps the
  // keys read up to then.
  EXPECT_TRUE(item.booEsClave(2));
}

TEST(clsDefAccesoBDItem, TellsFixedValueAndBracketsColumn) {
  clsDefAccesoBDItem item;
  item.strField("COL A", pruebas::kLlave);
  EXPECT_EQ("[COL A]", item.strSQLField());
  // Blanks alone do not make a fixed value, while " 1" does, despite its leading blank.
  item.strValorFijo("  ", pruebas::kLlave);
  EXPECT_FALSE(item.booTieneValorFijo());
  item.strValorFijo(" 1", pruebas::kLlave);
  EXPECT_TRUE(item.booTieneValorFijo());
}

TEST(clsDefAccesoBD, BuildsKeyRecordDefinitionFromKeyItems) {
  // F2 has the key text "0", which still makes it a key item, so the key record gets F1 and F2 and
  // leaves out F3.
  auto def = DefAcceso("X", {{"F1", "C1", "1", "NE"}, {"F2", "C2", "0"}, {"F3", "C3"}});
  EXPECT_EQ(3, def->intCount());
  EXPECT_EQ(2, def->intNumItemsClave());
  const auto& clave = def->objDefRegistroClave();
  EXPECT_EQ("", clave->strNombre());
  ASSERT_EQ(2, clave->intCount());
  EXPECT_EQ("F2", clave->objDefItem(Variant(int32_t{2}))->strNombre());
  // The key record's field shares the type object of the original field; the comparison is between
  // pointers.
  EXPECT_EQ(def->objDefItem(Variant("f1"))->objTipo(), clave->objDefItem(Variant("F1"))->objTipo());
  EXPECT_EQ(0, DefAcceso("Y", {{"F", "C"}})->intNumItemsClave());
}

TEST(clsDefAccesoBD, IgnoresNameAlreadyPresent) {
  // The repeated f1 is dropped whole: C1 stays, F2 takes position 2 without a gap and the key item
  // count remains 1.
  auto def = DefAcceso("X", {{"F1", "C1", "1"}, {"f1", "C9", "1"}, {"F2", "C2"}});
  EXPECT_EQ(2, def->intCount());
  EXPECT_EQ("C1", def->objDefItem(Variant("F1"))->strField());
  EXPECT_EQ(2, def->objDefItem(Variant("F2"))->intIndice());
  EXPECT_EQ(1, def->intNumItemsClave());
  // A null item is ignored without an error.
  def->AddDefItem(nullptr);
  EXPECT_EQ(2, def->intCount());
}

TEST(clsDefAccesoBD, FindsItemsByNameOrPosition) {
  auto def = DefAcceso("X", {{"F1", "C1"}, {"F2", "C2"}});
  EXPECT_EQ("F1", def->objDefItem(Variant(int32_t{1}))->strNombre());
  // A lookup that finds nothing gives an empty pointer and does not raise, so callers must test
  // the result.
  EXPECT_FALSE(def->objDefItem(Variant("x")));
  EXPECT_FALSE(def->objDefItem(Variant(int32_t{3})));
  std::string nombres;
  for (const auto& item : *def) nombres += item->strNombre();
  EXPECT_EQ("F1F2", nombres);
}

TEST(clsDefAccesoBD, BuildsValuesAndSetLists) {
  auto def = DefAcceso("X", {{"F1", "C1", "1"}, {"F2", "C2", "2"}, {"F3", "C3"}});
  EXPECT_EQ("~V^F1~V^,~V^F2~V^,~V^F3~V^", def->strSQLValores("~V^"));
  // Key 0 means no key here and keeps all three columns, although booEsClave(0) is true for F1 and
  // F2. Key 5 has no members and gives the same list.
  struct {
    int16_t clave;
    const char* set;
  } casos[] = {
      {0, "[C1]=~V^F1~V^,[C2]=~V^F2~V^,[C3]=~V^F3~V^"},
      {1, "[C2]=~V^F2~V^,[C3]=~V^F3~V^"},
      {2, "[C1]=~V^F1~V^,[C3]=~V^F3~V^"},
      {5, "[C1]=~V^F1~V^,[C2]=~V^F2~V^,[C3]=~V^F3~V^"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(c.set, def->strSQLSet(c.clave, "~V^"));
  }
  EXPECT_EQ("[X]", def->strSQLTabla());
  // An empty name still gets its brackets.
  EXPECT_EQ("[]", DefAcceso("", {})->strSQLTabla());
}

TEST(clsDefAccesoBD, CountsLiveQueryObjects) {
  auto def = DefAcceso("X", {{"F1", "C1", "1"}});
  auto a = def->objCrearAccesoBD();
  auto b = def->objCrearAccesoBD();
  EXPECT_EQ(2, def->lngDependencias());
  EXPECT_EQ(2, def->lngDependenciasActivas());
  a.reset();
  EXPECT_EQ(1, def->lngDependencias());
  // A negative count is stored as zero while two query objects have become one. The later release
  // of b must then leave it at zero and not take it to -1.
  def->lngDependenciasActivas(-3);
  EXPECT_EQ(0, def->lngDependencias());
  b.reset();
  EXPECT_EQ(0, def->lngDependencias());
  // The key definition keeps a count of its own, which the change above did not touch.
  EXPECT_EQ(0, def->objDefRegistroClave()->lngDependenciasActivas());
}

}  // namespace
}  // namespace QZDatos
