/*
 * Checks the catalogue that holds three tables of types: column types, storage types that name a
 * column type, and presentation types that name a storage type. Rows go in as keyed collections,
 * and since a row names a type of the table below it, the tables are loaded from the column types
 * upwards. Few failures reach the caller as errors: a lookup answers null or a load answers false,
 * and an event line is written, which LineasEventos collects for the test to compare. The tests
 * also pin down who keeps rows, types and catalogue alive.
 */
#include "datos/modelo/clsTiposLista.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/modelo/tests/Ayudas.h"
#include "datos/modelo/tests/AyudasTipos.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::Catalogo;
using pruebas::EsperarError;
using pruebas::Fila;
using pruebas::Filas;
using pruebas::Linea;
using pruebas::LineasEventos;

constexpr int32_t kClaveRepetida = plataforma::vbErrClaveRepetida;
constexpr int32_t kNoEncontrado = plataforma::vbErrLlamadaNoValida;
constexpr int32_t kSinObjeto = plataforma::vbErrObjeto;

TEST(clsTiposLista, StartsWithoutCurrencyDigits) {
  auto lista = std::make_shared<clsTiposLista>();
  EXPECT_EQ(0, lista->bytEnterosImporte());
  EXPECT_EQ(0, lista->bytDecimalesImporte());
  lista->bytEnterosImporte(13);
  lista->bytDecimalesImporte(2);
  EXPECT_EQ(13, lista->bytEnterosImporte());
  EXPECT_EQ(2, lista->bytDecimalesImporte());
}

// The second row spells its column name in lower case, so this also shows that columns are found
// in any case.
TEST(clsTiposLista, LoadsColumnTypesWithTrimmedKeysAndReleasesRows) {
  auto lista = std::make_shared<clsTiposLista>();
  auto filas = Filas({Fila({{"CLAVE", " TX "}}), Fila({{"clave", "NE"}})});
  EXPECT_TRUE(lista->booCargarTiposBD(filas));
  // A load that succeeds takes the rows over and empties the caller's pointer; the next test shows
  // that a failed one leaves it set.
  EXPECT_EQ(nullptr, filas);
  ASSERT_NE(nullptr, lista->objTipoBD("tx"));
  EXPECT_EQ("TX", lista->objTipoBD("TX")->strClave());
  EXPECT_EQ("NE", lista->objTipoBD("ne")->strClave());
  lista->Cerrar();
}

TEST(clsTiposLista, NullColumnKeyFailsTheLoadAndKeepsTheRows) {
  LineasEventos eventos;
  auto lista = std::make_shared<clsTiposLista>();
  // The null key sits between two good rows: the load stops there, and TX, added before it, stays
  // in the list because nothing is undone.
  auto filas =
      Filas({Fila({{"CLAVE", "TX"}}), Fila({{"CLAVE", Variant::Null()}}), Fila({{"CLAVE", "NE"}})});
  EXPECT_FALSE(lista->booCargarTiposBD(filas));
  EXPECT_NE(nullptr, filas);
  EXPECT_NE(nullptr, lista->objTipoBD("TX"));
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[TiposLista]booCargarTiposBD", plataforma::vbErrNull), eventos.lineas()[0]);
  lista->Cerrar();
}

TEST(clsTiposLista, LoadsStorageTypesWithTheirColumnTypes) {
  Catalogo catalogo;
  auto im = catalogo.lista().objTipoPrivado("im");
  ASSERT_NE(nullptr, im);
  EXPECT_EQ("IM", im->strClave());
  EXPECT_TRUE(im->booImporte());
  EXPECT_EQ(catalogo.lista().objTipoBD("ND"), im->objTipoBD());
  // The storage type turns the decimal comma into the point that SQL needs, so "12,5" becomes
  // "12.5".
  EXPECT_EQ("12.5", im->strXtoSQLValor("12,5"));
  EXPECT_EQ(2, im->bytDecimalesImporte());
  EXPECT_EQ(13, im->bytEnterosImporte());
  auto obj = catalogo.lista().objTipoPrivado("OBJ");
  ASSERT_NE(nullptr, obj->objTipoBD());
  // OBJ is linked to a column type whose key is blank, which is not the same as having no column
  // type.
  EXPECT_EQ("", obj->objTipoBD()->strClave());
}

TEST(clsTiposLista, StorageTypeNamingMissingColumnTypeHasNone) {
  Catalogo catalogo;
  LineasEventos eventos;
  // An unknown column type does not fail the load: the lookup writes its event line and the
  // storage type is kept with a null link.
  auto filas = Filas({Fila({{"CLAVE", "XX"}, {"CLAVETIPOBD", "ZZ"}})});
  EXPECT_TRUE(catalogo.lista().booCargarTiposPrivados(filas));
  auto tipo = catalogo.lista().objTipoPrivado("XX");
  ASSERT_NE(nullptr, tipo);
  EXPECT_EQ(nullptr, tipo->objTipoBD());
  // The null link only hurts when a value has to be converted, and that error does reach the
  // caller, without adding a line of its own.
  EsperarError([&] { tipo->strXtoSQLValor("1"); }, kSinObjeto);
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[TiposLista]objTipoBD", kNoEncontrado), eventos.lineas()[0]);
}

// Amount types ask the catalogue for their digits instead of keeping a copy, so a type made under
// 13 and 2 answers 10 and 0 after the change, and with no decimals it stops being a decimal type.
TEST(clsTiposLista, CurrencyChangeReachesAmountTypesAtOnce) {
  Catalogo catalogo(13, 2);
  auto tipo = catalogo.Tipo("IM", {});
  EXPECT_EQ(2, tipo->intDecimales());
  catalogo.lista().bytDecimalesImporte(0);
  catalogo.lista().bytEnterosImporte(10);
  EXPECT_FALSE(tipo->booEsDecimal());
  EXPECT_EQ(0, tipo->intDecimales());
  EXPECT_EQ(10, tipo->intEnteros());
  EXPECT_EQ(0, tipo->objTipoPrivado()->bytDecimalesImporte());
}

TEST(clsTiposLista, LoadsPresentationTypesWithTheirRows) {
  Catalogo catalogo;
  auto filas = Filas({Fila({{"CLAVE", "NIF"}, {"CLAVETIPOPRIVADO", "TX"}, {"LONGITUD", 9}})});
  // The row is held here because the load lets go of the collection around it; positions in a
  // collection start at 1.
  auto fila = filas->Item(Variant(1)).Objeto_<plataforma::Collection>();
  EXPECT_TRUE(catalogo.lista().booCargarTiposPublicos(filas));
  EXPECT_EQ(nullptr, filas);
  auto tipo = catalogo.lista().objTipo("nif");
  ASSERT_NE(nullptr, tipo);
  EXPECT_EQ("NIF", tipo->strClave());
  EXPECT_EQ(catalogo.lista().objTipoPrivado("TX"), tipo->objTipoPrivado());
  EXPECT_EQ(9, tipo->intMaxLong());
  // The type reads the row it was given, not a copy of it.
  fila->Remove(Variant("LONGITUD"));
  // With the column gone the length falls from 9 to 0 instead of raising.
  EXPECT_EQ(0, tipo->intMaxLong());
}

TEST(clsTiposLista, FirstTableOfARepeatedPresentationKeyWins) {
  Catalogo catalogo;
  LineasEventos eventos;
  auto texto = Filas({Fila({{"CLAVE", "CODIGO"}, {"CLAVETIPOPRIVADO", "TX"}})});
  // "codigo" clashes with the "CODIGO" already loaded. That row is skipped with one event line,
  // the load still answers true, and CANTIDAD after it is added.
  auto numeros = Filas({Fila({{"CLAVE", "codigo"}, {"CLAVETIPOPRIVADO", "NE"}}),
                        Fila({{"CLAVE", "CANTIDAD"}, {"CLAVETIPOPRIVADO", "NE"}})});
  EXPECT_TRUE(catalogo.lista().booCargarTiposPublicos(texto));
  EXPECT_TRUE(catalogo.lista().booCargarTiposPublicos(numeros));
  EXPECT_TRUE(catalogo.lista().objTipo("CODIGO")->booTexto());
  EXPECT_NE(nullptr, catalogo.lista().objTipo("CANTIDAD"));
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[TiposLista]AddTipoPublico", kClaveRepetida), eventos.lineas()[0]);
}

TEST(clsTiposLista, RepeatedColumnAndStorageKeysKeepTheFirst) {
  auto lista = std::make_shared<clsTiposLista>();
  LineasEventos eventos;
  // "tx " only clashes with "TX" once it is trimmed, so keys are trimmed before they are compared.
  auto bd = Filas({Fila({{"CLAVE", "TX"}}), Fila({{"CLAVE", "tx "}}), Fila({{"CLAVE", "NE"}})});
  EXPECT_TRUE(lista->booCargarTiposBD(bd));
  auto privados = Filas({Fila({{"CLAVE", "TX"}, {"CLAVETIPOBD", "TX"}}),
                         Fila({{"CLAVE", "TX"}, {"CLAVETIPOBD", "NE"}})});
  EXPECT_TRUE(lista->booCargarTiposPrivados(privados));
  EXPECT_EQ("TX", lista->objTipoBD("TX")->strClave());
  // The skipped second row would have linked TX to NE.
  EXPECT_EQ("TX", lista->objTipoPrivado("TX")->objTipoBD()->strClave());
  EXPECT_EQ((std::vector<std::string>{Linea("[TiposLista]AddTipoBD", kClaveRepetida),
                                      Linea("[TiposLista]AddTipoPrivado", kClaveRepetida)}),
            eventos.lineas());
  lista->Cerrar();
}

TEST(clsTiposLista, PresentationTypeNamingMissingStorageTypeIsAddedWithoutIt) {
  Catalogo catalogo;
  LineasEventos eventos;
  // The helper's first argument is the storage key, here one that is not loaded; the row's other
  // columns still work.
  auto tipo = catalogo.Tipo("ZZ", {{"LONGITUD", 4}});
  ASSERT_NE(nullptr, tipo);
  EXPECT_EQ(nullptr, tipo->objTipoPrivado());
  EXPECT_EQ(4, tipo->intMaxLong());
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[TiposLista]objTipoPrivado", kNoEncontrado), eventos.lineas()[0]);
}

TEST(clsTiposLista, LookupsMatchKeysWithoutCaseAndWithoutTrimming) {
  Catalogo catalogo;
  catalogo.Tipo("TX", {});
  LineasEventos eventos;
  struct {
    const char* clave;
    bool encontrado;
  } casos[] = {{"tx", true}, {"Tx", true}, {"TX ", false}, {" TX", false}, {"", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(c.encontrado, catalogo.lista().objTipoPrivado(c.clave) != nullptr);
    EXPECT_EQ(c.encontrado, catalogo.lista().objTipoBD(c.clave) != nullptr);
  }
  EXPECT_NE(nullptr, catalogo.lista().objTipo("p1"));
  EXPECT_EQ(nullptr, catalogo.lista().objTipo("P1 "));
  ASSERT_EQ(7u, eventos.lineas().size());
  EXPECT_EQ(Linea("[TiposLista]objTipoPrivado", kNoEncontrado), eventos.lineas()[0]);
  EXPECT_EQ(Linea("[TiposLista]objTipoBD", kNoEncontrado), eventos.lineas()[1]);
  EXPECT_EQ(Linea("[TiposLista]objTipo", kNoEncontrado), eventos.lineas()[6]);
}

TEST(clsTiposLista, LoadOfRowsThatAreNotRowsFails) {
  auto lista = std::make_shared<clsTiposLista>();
  LineasEventos eventos;
  auto filas = std::make_shared<plataforma::Collection>();
  // A plain text stands where a row object is expected, which gives a different error from the
  // null collection below.
  filas->Add(Variant("TX"));
  std::shared_ptr<plataforma::Collection> ninguna;
  EXPECT_FALSE(lista->booCargarTiposPrivados(filas));
  EXPECT_FALSE(lista->booCargarTiposPublicos(ninguna));
  EXPECT_EQ((std::vector<std::string>{
                Linea("[TiposLista]booCargarTiposPrivados", plataforma::vbErrSeRequiereObjeto),
                Linea("[TiposLista]booCargarTiposPublicos", kSinObjeto)}),
            eventos.lineas());
  lista->Cerrar();
}

TEST(clsTiposLista, AfterCerrarLookupsAnswerNothingAndLoadsAddNothing) {
  Catalogo catalogo;
  catalogo.lista().Cerrar();
  LineasEventos eventos;
  EXPECT_EQ(nullptr, catalogo.lista().objTipo("P1"));
  EXPECT_EQ(nullptr, catalogo.lista().objTipoBD("TX"));
  EXPECT_EQ(nullptr, catalogo.lista().objTipoPrivado("TX"));
  auto filas = Filas({Fila({{"CLAVE", "TX"}})});
  // The load answers true even here, as with a repeated key: a row that cannot be added is logged
  // by AddTipoBD and does not fail the load.
  EXPECT_TRUE(catalogo.lista().booCargarTiposBD(filas));
  EXPECT_EQ((std::vector<std::string>{Linea("[TiposLista]objTipo", kSinObjeto),
                                      Linea("[TiposLista]objTipoBD", kSinObjeto),
                                      Linea("[TiposLista]objTipoPrivado", kSinObjeto),
                                      Linea("[TiposLista]AddTipoBD", kSinObjeto)}),
            eventos.lineas());
}

TEST(clsTiposLista, CerrarEndsTheCycleWithItsTypes) {
  std::weak_ptr<clsTiposLista> catalogoVivo;
  std::weak_ptr<clsTipoPrivado> privadoVivo;
  std::shared_ptr<clsTipoPublico> tipo;
  {
    Catalogo catalogo(13, 2);
    catalogoVivo = catalogo.objLista();
    tipo = catalogo.Tipo("IM", {});
    // The held IM type does not use TX, so closing the catalogue must free it.
    privadoVivo = catalogo.lista().objTipoPrivado("TX");
  }
  // A held type keeps the closed catalogue and its currency digits.
  EXPECT_TRUE(privadoVivo.expired());
  EXPECT_FALSE(catalogoVivo.expired());
  EXPECT_EQ(2, tipo->intDecimales());
  // The held type was the last owner, so the catalogue goes with it; a cycle left behind would
  // keep it alive.
  tipo.reset();
  EXPECT_TRUE(catalogoVivo.expired());
}

}  // namespace
}  // namespace QZDatos
