/*
 * Checks the keyed collection that keeps insertion order and answers both by position, counted
 * from 1, and by key, whatever its case. Lookups that find nothing give zero, empty text or an
 * Empty value instead of an error, and so do removals without a match, which change nothing. The
 * language texts follow the same first-entry-wins rule for repeated keys, and the observer base
 * types are shown to keep no state.
 */
#include "base/clsColeccion.h"

#include <gtest/gtest.h>

#include "base/clsTextoIdioma.h"
#include "base/iObservable.h"
#include "base/iObserver.h"

namespace QZBase {
namespace {

using plataforma::Variant;

void Llenar(clsColeccion& c) {
  c.Add(Variant("a"), "K1");
  // The element in the middle has no key, so it can be reached by position alone and strClave
  // gives empty text for it.
  c.Add(Variant("b"));
  c.Add(Variant("c"), "K3");
}

TEST(clsColeccion, TellsKeysAndPositions) {
  clsColeccion c;
  Llenar(c);
  EXPECT_EQ(3, c.lngCount());
  EXPECT_EQ("", c.strClave(2));
  EXPECT_EQ("K3", c.strClave(3));
  EXPECT_EQ("", c.strClave(4));
  EXPECT_EQ(3, c.lngIndice("k3"));
  EXPECT_EQ(0, c.lngIndice("nada"));
  EXPECT_EQ("b", c.Item(Variant(int32_t{2})).Texto());
  EXPECT_EQ("c", c.Item(Variant("k3")).Texto());
  EXPECT_TRUE(c.Item(Variant("nada")).IsEmpty());
  EXPECT_TRUE(c.Item(Variant(int32_t{9})).IsEmpty());
}

TEST(clsColeccion, RemovingMovesLaterPositionsDown) {
  clsColeccion c;
  Llenar(c);
  c.Remove(Variant("K1"));
  EXPECT_EQ("b", c.Item(Variant(int32_t{1})).Texto());
  EXPECT_EQ("c", c.Item(Variant(int32_t{2})).Texto());
  EXPECT_EQ("K3", c.strClave(2));
  // Key lookups must follow the shift: K3 was third and is second once K1 has gone.
  EXPECT_EQ(2, c.lngIndice("K3"));
  c.Remove(Variant("K3"));
  EXPECT_EQ(1, c.lngCount());
  EXPECT_EQ(0, c.lngIndice("K3"));
  c.Remove(Variant(int32_t{1}));
  EXPECT_EQ(0, c.lngCount());
  c.Remove(Variant("nada"));
  c.Remove(Variant(int32_t{5}));
  EXPECT_EQ(0, c.lngCount());
}

TEST(clsColeccion, RepeatedKeyLeavesCollectionUnchanged) {
  clsColeccion c;
  Llenar(c);
  // The repeated key differs in case only, and the call must return without raising.
  c.Add(Variant("otra"), "k1");
  EXPECT_EQ(3, c.lngCount());
  EXPECT_EQ("a", c.Item(Variant("K1")).Texto());
}

TEST(clsColeccion, KeepsObjectReferencesAndIterates) {
  auto objeto = std::make_shared<iObserver>();
  clsColeccion c;
  EXPECT_EQ(0, c.lngCount());
  EXPECT_EQ("", c.strClave(1));
  c.Add(Variant(objeto), "OBS");
  c.Add(Variant(int32_t{7}));
  EXPECT_EQ(objeto, c.Item(Variant("obs")).Objeto_<iObserver>());
  std::vector<std::string> tipos;
  for (const auto& e : c) tipos.push_back(e.valor.IsObject() ? "objeto" : "numero");
  EXPECT_EQ((std::vector<std::string>{"objeto", "numero"}), tipos);
  c.Clear();
  EXPECT_EQ(0, c.lngCount());
  // Clear has to forget the keys too, or this key would count as repeated and the element would be
  // dropped.
  c.Add(Variant("de nuevo"), "OBS");
  EXPECT_EQ(1, c.lngIndice("OBS"));
}

TEST(clsTextoIdioma, KeepsFirstTrimmedTextPerLanguage) {
  clsTextoIdioma t;
  EXPECT_EQ(0, t.intCount());
  t.Add("CAS", "  Texto  ");
  t.Add("cas", "Otro");
  EXPECT_EQ(1, t.intCount());
  // The second Add met an existing language, so its text was ignored; the first lost its outer
  // spaces.
  EXPECT_EQ("Texto", t.strTexto("cas"));
  EXPECT_EQ("", t.strTexto("EUS"));
}

TEST(iObservable, MembersDoNothing) {
  iObservable o;
  auto obs = std::make_shared<iObserver>();
  o.addObserver(obs, "A");
  o.setChanged();
  Variant datos(int32_t{5});
  o.notifyObservers(datos);
  obs->obsUpdate(datos);
  // The observer added above is not counted, and setChanged leaves no mark.
  EXPECT_EQ(0, o.countObserver());
  EXPECT_FALSE(o.hasChanged());
}

}  // namespace
}  // namespace QZBase
