/*
 * Checks record definitions: adding fields, finding them by name or position, walking them, and
 * counting the records and lists made from them. Definicion builds a filled definition, whose
 * objCrearRegistro and objCrearListaRegistros hand out objects that raise the count while they
 * live and lower it when released. Those objects also keep the definition alive, so the count and
 * the ownership are tested separately. Two compile-time checks guard the access to the setters.
 */
#include "datos/modelo/clsDefRegistro.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/tests/Ayudas.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::Definicion;

// Outside QZDatos no key to its definition setters can be made, so no setter
// that asks for one can be called.
template <class T>
concept NombrableSinLlave = requires(T& item) {
  // This call is never run; the concept just asks whether it would compile without a key argument.
  item.strNombre(std::string());
};
static_assert(!std::is_default_constructible_v<interno::LlaveDefiniciones>);
// If a setter without a key were added, the build itself would stop here, before any test runs.
static_assert(!NombrableSinLlave<clsDefRegistroItem>);

// Makes an item that belongs to no definition yet; its position is 0 until AddDefItem accepts it.
std::shared_ptr<clsDefRegistroItem> Item(const std::string& nombre) {
  auto item = std::make_shared<clsDefRegistroItem>();
  item->strNombre(nombre, pruebas::kLlave);
  return item;
}

TEST(clsDefRegistro, IgnoresFieldNameAlreadyPresentInAnyCase) {
  auto def = std::make_shared<clsDefRegistro>();
  auto primero = Item("Nombre");
  auto segundo = Item("NOMBRE");
  def->AddDefItem(primero);
  def->AddDefItem(segundo);
  EXPECT_EQ(1, def->intCount());
  EXPECT_EQ(1, primero->intIndice());
  // The refused item keeps position 0, which is how a caller can tell that it was not taken, since
  // no error is raised.
  EXPECT_EQ(0, segundo->intIndice());
  EXPECT_EQ(primero, def->objDefItem(Variant("nombre")));
}

TEST(clsDefRegistro, FindsFieldsByNameOrPosition) {
  auto def = Definicion("D", {{"CODIGO", "TX"}, {"AÑO", "NE"}, {"IMPORTE", "IM"}});
  // Positions start at 1 and may come as any of the numeric types used here, even 1.0. A boolean
  // or an empty Variant is not a position, and 1e30 must be turned away without overflowing a
  // narrower integer. The "año" case needs case folding that covers letters beyond ASCII.
  struct {
    Variant clave;
    const char* nombre;  // nullptr: no field
  } casos[] = {
      {Variant("codigo"), "CODIGO"},  {Variant("año"), "AÑO"},
      {Variant(int32_t{2}), "AÑO"},   {Variant(int16_t{3}), "IMPORTE"},
      {Variant(1.0), "CODIGO"},       {Variant(int32_t{0}), nullptr},
      {Variant(int32_t{4}), nullptr}, {Variant("X"), nullptr},
      {Variant(true), nullptr},       {Variant(), nullptr},
      {Variant(1e30), nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre ? c.nombre : "none");
    auto item = def->objDefItem(c.clave);
    // The existence check has to agree with the lookup for every kind of key.
    EXPECT_EQ(c.nombre != nullptr, def->booExisteDefItem(c.clave));
    if (c.nombre) {
      ASSERT_TRUE(item);
      EXPECT_EQ(c.nombre, item->strNombre());
    } else {
      EXPECT_FALSE(item);
    }
  }
}

TEST(clsDefRegistro, WalksFieldsInPositionOrder) {
  // The names are deliberately out of alphabetical order, so a walk sorted by name would give A,
  // B, C and fail.
  auto def = Definicion("D", {{"C", "TX"}, {"A", "TX"}, {"B", "TX"}});
  std::vector<std::string> nombres;
  for (const auto& item : *def) nombres.push_back(item->strNombre());
  EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), nombres);
}

TEST(clsDefRegistro, CountsLiveRecordsAndLists) {
  auto def = Definicion("D", {{"C", "TX"}});
  auto r1 = def->objCrearRegistro();
  auto r2 = def->objCrearRegistro();
  auto r3 = def->objCrearRegistro();
  auto lista = def->objCrearListaRegistros();
  // Three records and one list make 4. Dropping r2 leaves 3, and the two copies made next bring it
  // to 5, so copies count like originals.
  EXPECT_EQ(4, def->lngDependenciasActivas());
  r2.reset();
  EXPECT_EQ(3, def->lngDependenciasActivas());
  auto copia = r1->objCopia();
  auto copiaLista = lista->objCopia();
  EXPECT_EQ(5, def->lngDependenciasActivas());
  lista.reset();
  copiaLista.reset();
  r1.reset();
  copia.reset();
  r3.reset();
  EXPECT_EQ(0, def->lngDependenciasActivas());
}

TEST(clsDefRegistro, StoresZeroForNegativeCount) {
  clsDefRegistro def;
  // Negative counts are cut to zero, so an extra release cannot leave the count below it.
  def.lngDependenciasActivas(-5);
  EXPECT_EQ(0, def.lngDependenciasActivas());
  def.lngDependenciasActivas(7);
  EXPECT_EQ(7, def.lngDependenciasActivas());
}

// The base class accepts the count and drops it; a definition that needs counting has to override
// both functions.
TEST(iDefinicion, ClassOfItsOwnKeepsNothing) {
  auto definicion = std::make_shared<iDefinicion>();
  definicion->lngDependenciasActivas(5);
  EXPECT_EQ(0, definicion->lngDependenciasActivas());
}

TEST(clsDefRegistro, RecordOutlivesReleasedDefinition) {
  auto def = Definicion("D", {{"C", "TX"}});
  auto registro = def->objCrearRegistro();
  // The weak pointer watches the definition without keeping it alive, so from the reset on the
  // record is its last owner.
  std::weak_ptr<clsDefRegistro> viva = def;
  def.reset();
  ASSERT_FALSE(viva.expired());
  registro->strValor(Variant("C"), "x");
  EXPECT_EQ("x", registro->strValor(Variant("C")));
  registro.reset();
  // This would fail if the definition also owned its records, as the two would then keep each
  // other alive.
  EXPECT_TRUE(viva.expired());
}

}  // namespace
}  // namespace QZDatos
