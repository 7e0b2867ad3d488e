/*
 * Checks a list of values in which an entry ties a text to an external and an internal value.
 * Lista builds it from triples in the order text, external value, internal value, and AddItem is
 * where repeated values are detected. Entries are reached by position or external value, while the
 * conversion functions go from one value to the other and take the active flag into account.
 * Problems while adding go to the event log, and access to a missing entry raises.
 */
#include "datos/modelo/clsListaValores.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsListaValoresItem.h"
#include "datos/modelo/tests/Ayudas.h"
#include "datos/modelo/tests/AyudasTipos.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::EsperarError;
using pruebas::Linea;
using pruebas::LineasEventos;
using pruebas::Lista;

TEST(clsListaValoresItem, StartsActiveAndEmpty) {
  clsListaValoresItem item;
  EXPECT_TRUE(item.booActivo());
  EXPECT_EQ("", item.strValorInt());
  EXPECT_EQ("", item.strValorExt());
  EXPECT_EQ("", item.strTexto());
}

TEST(clsListaValores, AddsEntriesInOrderAndFindsThemByPositionOrExternalValue) {
  auto lista = Lista({{"Casado", "C", "1"}, {"Soltero", "S", "2"}});
  EXPECT_EQ("LISTA", lista->strNombre());
  EXPECT_EQ(2, lista->intCount());
  EXPECT_EQ("C", lista->Item(Variant(1))->strValorExt());
  // External values are found whatever their case: "s" reaches the entry S.
  EXPECT_EQ("Soltero", lista->Item(Variant("s"))->strTexto());
  EXPECT_EQ("1", lista->strValorInt(Variant("c")));
  EXPECT_EQ("S", lista->strValorExt(Variant(2)));
  EXPECT_EQ("Casado", lista->strTexto(Variant("C")));
  EXPECT_EQ(2, lista->intIndValorInt("2"));
}

TEST(clsListaValores, ConvertsBetweenInternalAndExternalValues) {
  // The last entry has no internal value, so its external value serves as both; that is why O
  // converts to itself in either direction.
  auto lista = Lista({{"Casado", "C", "1"}, {"Soltero", "S", "2"}, {"Otro", "O", ""}});
  struct {
    const char* valor;
    const char* externoDeInterno;
    const char* internoDeExterno;
    int16_t posicion;
  } casos[] = {
      {"1", "C", "", 1},  {"2", "S", "", 2},  {"C", "", "1", 0}, {"c", "", "1", 0},
      {"O", "O", "O", 3}, {"o", "O", "o", 3}, {"9", "", "", 0},  {"", "", "", 0},
  };
  // Each value is tried in both directions. "o" becomes the stored "O" on the way out but comes
  // back as typed on the way in, and "C" is no internal value, so its position is 0.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(c.externoDeInterno, lista->strValorIntToExt(c.valor));
    EXPECT_EQ(c.internoDeExterno, lista->strValorExtToInt(c.valor));
    EXPECT_EQ(c.posicion, lista->intIndValorInt(c.valor));
  }
}

TEST(clsListaValores, EntryWithoutInternalValueStandsForItsExternalValue) {
  // A blank internal value counts as none.
  auto lista = Lista({{"Otro", "O", " "}});
  EXPECT_EQ("O", lista->strValorInt(Variant("O")));
  EXPECT_EQ("O", lista->strValorIntToExt("O"));
  lista->booActivo(Variant("O"), false);
  // Even when inactive, this entry gives back O towards the internal side; the outward conversion
  // and the existence check do respect the flag.
  EXPECT_EQ("O", lista->strValorExtToInt("O"));
  EXPECT_EQ("", lista->strValorIntToExt("O"));
  EXPECT_FALSE(lista->booExisteValorExt("O"));
}

TEST(clsListaValores, InactiveEntryConvertsToNothing) {
  auto lista = Lista({{"Viudo", "V", "3"}});
  EXPECT_TRUE(lista->booExisteValorExt("v"));
  lista->booActivo(Variant(1), false);
  EXPECT_FALSE(lista->booActivo(Variant("V")));
  // With an internal value of its own, an inactive entry converts to nothing in either direction.
  EXPECT_EQ("", lista->strValorExtToInt("V"));
  EXPECT_EQ("", lista->strValorIntToExt("3"));
  EXPECT_FALSE(lista->booExisteValorExt("V"));
  // The plain accessor and the text lookup ignore the flag, so data stored earlier can still be
  // shown.
  EXPECT_EQ("3", lista->strValorInt(Variant("V")));
  EXPECT_EQ("Viudo", lista->strValorIntToTexto("3"));
}

TEST(clsListaValores, RefusesExternalValueThatDiffersOnlyInCase) {
  // The log capture must start before the list is built, since the line is written while entries
  // are added.
  LineasEventos eventos;
  auto lista = Lista({{"Casado", "C", "1"}, {"Otro casado", "c", "9"}});
  EXPECT_EQ(1, lista->intCount());
  // The second entry is refused whole, so its internal value 9 cannot be found either.
  EXPECT_EQ(0, lista->intIndValorInt("9"));
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[ListaValores]:AddRegistro", plataforma::vbErrClaveRepetida),
            eventos.lineas()[0]);
}

TEST(clsListaValores, RepeatedInternalValueKeepsEntryUnindexed) {
  LineasEventos eventos;
  auto lista = Lista({{"Uno", "A", "1"}, {"Otro uno", "B", "1"}});
  // A repeated internal value is logged but the entry stays. 1 leads to A, which came first, while
  // B still converts to 1.
  EXPECT_EQ(2, lista->intCount());
  EXPECT_EQ("A", lista->strValorIntToExt("1"));
  EXPECT_EQ("1", lista->strValorExtToInt("B"));
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[ListaValores]:AddRegistro", plataforma::vbErrClaveRepetida),
            eventos.lineas()[0]);
}

TEST(clsListaValores, AddItemOfNothingIsLogged) {
  LineasEventos eventos;
  clsListaValores lista;
  // A null entry leaves a line in the log and raises nothing, so the caller gets no sign of it.
  lista.AddItem(nullptr);
  EXPECT_EQ(0, lista.intCount());
  ASSERT_EQ(1u, eventos.lineas().size());
  EXPECT_EQ(Linea("[ListaValores]:AddRegistro", plataforma::vbErrObjeto), eventos.lineas()[0]);
}

TEST(clsListaValores, TextOfInternalValueIgnoresLanguage) {
  auto lista = Lista({{"Casado", "C", "1"}});
  // CAT is not a language the entry was given a text for; the one text it has is returned
  // regardless.
  EXPECT_EQ("Casado", lista->strValorIntToTexto("1", "CAT"));
  EXPECT_EQ("", lista->strValorIntToTexto("7", "CAS"));
  // C is an external value, and this lookup goes by internal values alone.
  EXPECT_EQ("", lista->strValorIntToTexto("C"));
}

TEST(clsListaValores, PlainAccessorsRaiseForMissingEntries) {
  auto lista = Lista({{"Casado", "C", "1"}});
  // An unknown external value and a position out of range raise different errors, so callers can
  // tell them apart. booExisteValorExt is the way to ask without raising.
  EsperarError([&] { lista->Item(Variant("X")); }, plataforma::vbErrLlamadaNoValida);
  EsperarError([&] { lista->Item(Variant(2)); }, plataforma::vbErrSubindice);
  EsperarError([&] { lista->strValorInt(Variant("X")); }, plataforma::vbErrLlamadaNoValida);
  EsperarError([&] { lista->strTexto(Variant(0)); }, plataforma::vbErrSubindice);
  EsperarError([&] { lista->booActivo(Variant("X"), false); }, plataforma::vbErrLlamadaNoValida);
  EXPECT_FALSE(lista->booExisteValorExt("X"));
}

TEST(clsListaValores, SharedEntryFlagIsSeenByEveryHolder) {
  auto lista = Lista({{"Casado", "C", "1"}});
  auto item = lista->Item(Variant(1));
  lista->booActivo(Variant("C"), false);
  // Item hands out the entry itself, so a flag changed through the list shows in pointers taken
  // before.
  EXPECT_FALSE(item->booActivo());
}

}  // namespace
}  // namespace QZDatos
