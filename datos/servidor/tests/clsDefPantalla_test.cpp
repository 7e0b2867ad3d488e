/*
 * Exercises the in-memory definition of a screen and the items and columns it holds, without a
 * database. The tests build items through a helper, add them to a fresh clsDefPantalla and then
 * look them up by control and index, by record field, by position or through the item they are
 * associated with. Adding is the step that matters: it takes the item's name, refuses null and
 * repeated names, and feeds the field index. Lookups by field or position answer null when nothing
 * matches, while lookups by control raise an error.
 */
#include "datos/servidor/clsDefPantalla.h"

#include <gtest/gtest.h>

#include "datos/modelo/tests/LlavePruebas.h"
#include "datos/servidor/clsDefGridItem.h"
#include "plataforma/ErrorVB.h"

namespace {

using QZDatos::clsDefPantaItem;
using QZDatos::clsDefPantalla;

// Builds an unattached item. The setters take kLlave as a second argument, which the getters do
// without. The name is not set here: tests read it after booAddDefPantaItem.
std::shared_ptr<clsDefPantaItem> Item(const std::string& control, int16_t indice,
                                      const std::string& origen = "",
                                      const std::string& etiqueta = "",
                                      int16_t indiceEtiqueta = 0) {
  auto item = std::make_shared<clsDefPantaItem>();
  item->strControl(control, QZDatos::pruebas::kLlave);
  item->intIndex(indice, QZDatos::pruebas::kLlave);
  item->strOrigenDato(origen, QZDatos::pruebas::kLlave);
  item->strControlEtiqueta(etiqueta, QZDatos::pruebas::kLlave);
  item->intIndexEtiqueta(indiceEtiqueta, QZDatos::pruebas::kLlave);
  return item;
}

// Each row holds a type code and the twelve expected answers in the order of the fields. GRD and
// EDGRD answer true twice, for their own kind and for booEsTipoGrid, but neither passes for the
// other. Lower case, a trailing space or an empty code match no kind, so codes must be stored
// exactly as written here.
TEST(clsDefPantaItem, KindTestsCompareTheCodeExactly) {
  struct {
    const char* codigo;
    bool texto, etiqueta, frame, opcion, check, boton, lista, grid, edit, tipoGrid, tabs, tabDialog;
  } casos[] = {
      {"TBX", true, false, false, false, false, false, false, false, false, false, false, false},
      {"LBL", false, true, false, false, false, false, false, false, false, false, false, false},
      {"FRA", false, false, true, false, false, false, false, false, false, false, false, false},
      {"OPB", false, false, false, true, false, false, false, false, false, false, false, false},
      {"CHK", false, false, false, false, true, false, false, false, false, false, false, false},
      {"BOT", false, false, false, false, false, true, false, false, false, false, false, false},
      {"LSV", false, false, false, false, false, false, true, false, false, false, false, false},
      {"GRD", false, false, false, false, false, false, false, true, false, true, false, false},
      {"EDGRD", false, false, false, false, false, false, false, false, true, true, false, false},
      {"TBS", false, false, false, false, false, false, false, false, false, false, true, false},
      {"TAB", false, false, false, false, false, false, false, false, false, false, false, true},
      {"tbx", false, false, false, false, false, false, false, false, false, false, false, false},
      {"TBX ", false, false, false, false, false, false, false, false, false, false, false, false},
      {"", false, false, false, false, false, false, false, false, false, false, false, false},
  };
  for (const auto& c : casos) {
    // The brackets make a trailing space or an empty code visible in a failure message.
    SCOPED_TRACE(std::string("[") + c.codigo + "]");
    clsDefPantaItem item;
    item.strTipoControl(c.codigo, QZDatos::pruebas::kLlave);
    EXPECT_EQ(c.texto, item.booEsTextBox());
    EXPECT_EQ(c.etiqueta, item.booEsEtiqueta());
    EXPECT_EQ(c.frame, item.booEsFrame());
    EXPECT_EQ(c.opcion, item.booEsOptionButton());
    EXPECT_EQ(c.check, item.booEsCheckBox());
    EXPECT_EQ(c.boton, item.booEsBoton());
    EXPECT_EQ(c.lista, item.booEsListView());
    EXPECT_EQ(c.grid, item.booEsGrid());
    EXPECT_EQ(c.edit, item.booEsEditGrid());
    EXPECT_EQ(c.tipoGrid, item.booEsTipoGrid());
    EXPECT_EQ(c.tabs, item.booEsTabStrip());
    EXPECT_EQ(c.tabDialog, item.booEsTabDialog());
  }
}

// A new item can be edited unless told otherwise, and it has no data type, so code that reads
// objTipoDato must be ready for null.
TEST(clsDefPantaItem, StartsEditableAndEmpty) {
  clsDefPantaItem item;
  EXPECT_TRUE(item.booEditable());
  EXPECT_FALSE(item.booDeSalida());
  EXPECT_EQ(nullptr, item.objTipoDato());
  EXPECT_EQ("", item.strNombre());
}

// The name is the control followed by its index. When the control is empty or just blanks, the
// label control and its own index are used: "  ", 5, "lblX", 2 gives "lblX2", and the 5 is
// ignored. A negative index keeps its sign, as in "C-1".
TEST(clsDefPantalla, NamesItemsByControlOrByLabel) {
  struct {
    const char* control;
    int16_t indice;
    const char* etiqueta;
    int16_t indiceEtiqueta;
    const char* nombre;
  } casos[] = {
      {"C", 3, "L", 1, "C3"},  {"txtNombre", 0, "", 0, "txtNombre0"},
      {"", 5, "L", 0, "L0"},   {"  ", 5, "lblX", 2, "lblX2"},
      {"C", -1, "", 0, "C-1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsDefPantalla pantalla;
    auto item = Item(c.control, c.indice, "", c.etiqueta, c.indiceEtiqueta);
    EXPECT_TRUE(pantalla.booAddDefPantaItem(item));
    EXPECT_EQ(c.nombre, item->strNombre());
  }
}

// The name of this item is lblTitulo2, and objDefItem finds it under that name in other letter
// case, although the item has no control of its own.
TEST(clsDefPantalla, FindsALabelOnlyItemByItsLabelControl) {
  clsDefPantalla pantalla;
  auto item = Item("", 0, "", "lblTitulo", 2);
  pantalla.booAddDefPantaItem(item);
  EXPECT_EQ(item, pantalla.objDefItem("LBLTITULO", 2));
}

// Regression: no item dereferenced a null pointer.
TEST(clsDefPantalla, RefusesNoItem) {
  clsDefPantalla pantalla;
  EXPECT_FALSE(pantalla.booAddDefPantaItem(nullptr));
  // The refusal leaves the container unchanged and still able to take a real item.
  EXPECT_EQ(0, pantalla.intCount());
  EXPECT_TRUE(pantalla.booAddDefPantaItem(Item("txt", 0)));
  EXPECT_EQ(1, pantalla.intCount());
}

// "txt" and "TXT" with index 1 make the same key, because letter case does not count. The first
// item stays and the count remains 1.
TEST(clsDefPantalla, RefusesASecondItemOfOneControl) {
  clsDefPantalla pantalla;
  ASSERT_TRUE(pantalla.booAddDefPantaItem(Item("txt", 1)));
  auto segundo = Item("TXT", 1);
  EXPECT_FALSE(pantalla.booAddDefPantaItem(segundo));
  // The refused item has been given its name all the same, so a name does not prove that an item
  // belongs to a screen.
  EXPECT_EQ("TXT1", segundo->strNombre());
  EXPECT_EQ(1, pantalla.intCount());
}

// A repeated record field does not stop an item from being added: both count, but the field leads
// to the first one. Field names compare without regard to case.
TEST(clsDefPantalla, IndexesTheFirstItemOfEachRecordField) {
  clsDefPantalla pantalla;
  auto primero = Item("txtA", 0, "NOMBRE");
  auto segundo = Item("txtB", 0, "nombre");
  EXPECT_TRUE(pantalla.booAddDefPantaItem(primero));
  EXPECT_TRUE(pantalla.booAddDefPantaItem(segundo));
  EXPECT_EQ(2, pantalla.intCount());
  EXPECT_EQ(primero, pantalla.objDefItemByOrigenDato(plataforma::Variant("Nombre")));
  EXPECT_EQ(nullptr, pantalla.objDefItemByOrigenDato(plataforma::Variant("OTRO")));
  // A number is not taken as a position: 1 finds nothing although the index has an entry.
  EXPECT_EQ(nullptr, pantalla.objDefItemByOrigenDato(plataforma::Variant(int32_t{1})));
}

// An item without a record field is not entered in the field index, and asking before any field
// was indexed gives null instead of an error.
TEST(clsDefPantalla, ByOrigenDatoWithoutIndexGivesNothing) {
  clsDefPantalla pantalla;
  pantalla.booAddDefPantaItem(Item("lbl", 0));
  EXPECT_EQ(nullptr, pantalla.objDefItemByOrigenDato(plataforma::Variant("NOMBRE")));
}

// Positions start at 1. Both 0 and the count plus one give null, so a caller may probe past the
// end.
TEST(clsDefPantalla, ItemOutsideTheRangeGivesNothing) {
  clsDefPantalla pantalla;
  auto item = Item("a", 0);
  pantalla.booAddDefPantaItem(item);
  EXPECT_EQ(nullptr, pantalla.Item(0));
  EXPECT_EQ(item, pantalla.Item(1));
  EXPECT_EQ(nullptr, pantalla.Item(2));
}

// The letters are added out of alphabetical order, so "cab" shows that iteration follows insertion
// and not the keys.
TEST(clsDefPantalla, ItemsIterateInTheOrderAdded) {
  clsDefPantalla pantalla;
  for (const char* c : {"c", "a", "b"}) pantalla.booAddDefPantaItem(Item(c, 0));
  std::string orden;
  for (const auto& item : pantalla) orden += item->strControl();
  EXPECT_EQ("cab", orden);
}

TEST(clsDefPantalla, MissingControlRaisesToTheCaller) {
  clsDefPantalla pantalla;
  auto item = Item("txt", 0);
  // The item exists but points to nada0, which is never added, so the third lookup below fails on
  // the associated item and the first two on the control itself.
  item->strAsociado("nada0", QZDatos::pruebas::kLlave);
  pantalla.booAddDefPantaItem(item);
  EXPECT_THROW(pantalla.objDefItem("otro", 0), plataforma::ErrorVB);
  EXPECT_THROW(pantalla.objDefItemAsociado("otro", 0), plataforma::ErrorVB);
  EXPECT_THROW(pantalla.objDefItemAsociado("txt", 0), plataforma::ErrorVB);
}

// The association stores the full name of the other item, control plus index, so LBLDESCRIPCION0
// leads to lblDescripcion with index 0. The target is added after the item that names it, so
// adding must not demand that it is already there.
TEST(clsDefPantalla, FindsTheAssociatedItem) {
  clsDefPantalla pantalla;
  auto codigo = Item("txtCodigo", 0);
  auto descripcion = Item("lblDescripcion", 0);
  codigo->strAsociado("LBLDESCRIPCION0", QZDatos::pruebas::kLlave);
  pantalla.booAddDefPantaItem(codigo);
  pantalla.booAddDefPantaItem(descripcion);
  EXPECT_EQ(descripcion, pantalla.objDefItemAsociado("txtcodigo", 0));
}

// Grids and list views have separate sets of keys: "grd0" leads to primera as a grid and to
// segunda as a list view. Within one set keys ignore case, and a second definition for a key is
// dropped without an error. An unknown key gives null, also before anything has been added.
TEST(clsDefPantalla, KeepsTheFirstColumnDefinitionOfAKey) {
  clsDefPantalla pantalla;
  EXPECT_EQ(nullptr, pantalla.objDefGrid("grd0"));
  EXPECT_EQ(nullptr, pantalla.objDefListView("lsv0"));
  auto primera = std::make_shared<plataforma::Collection>();
  auto segunda = std::make_shared<plataforma::Collection>();
  pantalla.AddDefGrid(primera, "grd0");
  pantalla.AddDefGrid(segunda, "GRD0");
  pantalla.AddDefListView(segunda, "grd0");
  EXPECT_EQ(primera, pantalla.objDefGrid("Grd0"));
  EXPECT_EQ(segunda, pantalla.objDefListView("grd0"));
  EXPECT_EQ(nullptr, pantalla.objDefGrid("grd1"));
}

TEST(clsDefGridItem, StartsEditableWithoutNameOrFlags) {
  QZDatos::clsDefGridItem item;
  EXPECT_TRUE(item.booEditable());
  EXPECT_EQ("", item.strNombre());
  EXPECT_FALSE(item.booCabecera());
  EXPECT_FALSE(item.booMostrarCero());
  EXPECT_EQ(nullptr, item.objTipoDato());
}

}  // namespace
