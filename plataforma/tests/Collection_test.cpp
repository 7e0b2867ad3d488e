/*
 * Checks Collection, an ordered list with positions from 1 whose items may also carry a text key,
 * matched without case. Several tests start from the three items that Abc builds and compare the
 * order through Valores, so that a change in one place shows up in iteration, positions and keys
 * alike. Failing calls are run inside lambdas and judged by the runtime error number they raise.
 * The last two tests empty a large collection from the front and run a long random sequence
 * against a plain vector that acts as the reference.
 */
#include "plataforma/Collection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

// The items' values in iteration order, as texts.
std::vector<std::string> Valores(const Collection& col) {
  std::vector<std::string> r;
  for (const auto& e : col) r.push_back(e.valor.Texto());
  return r;
}

// "b" is added without a key on purpose: other tests rely on "K2" being absent although a second
// item exists.
std::shared_ptr<Collection> Abc() {
  auto col = std::make_shared<Collection>();
  col->Add("a", "K1");
  col->Add("b");
  col->Add("c", "K3");
  return col;
}

TEST(Collection, FindsItemsByPositionAndByKeyWithoutCase) {
  auto col = Abc();
  EXPECT_EQ(3, col->Count());
  EXPECT_EQ("a", col->Item(1).Texto());
  // Narrow integer types count as positions, just as the plain int above does.
  EXPECT_EQ("b", col->Item(int16_t{2}).Texto());
  EXPECT_EQ("c", col->Item(uint8_t{3}).Texto());
  EXPECT_EQ("c", col->Item("k3").Texto());
  EXPECT_EQ("a", col->Item(std::string("K1")).Texto());
  EXPECT_TRUE(col->Contiene("k1"));
  EXPECT_FALSE(col->Contiene("K2"));
  EXPECT_FALSE(col->Contiene(""));
  ASSERT_NE(nullptr, col->Buscar("K3"));
  EXPECT_EQ("c", col->Buscar("k3")->Texto());
  EXPECT_EQ(nullptr, col->Buscar("K2"));
  // After this, "c" moves from position 3 to 2, yet its key must still reach it, and the key of
  // the removed item must stop matching.
  col->Remove(1);
  EXPECT_EQ(nullptr, col->Buscar("k1"));
  EXPECT_EQ("c", col->Buscar("K3")->Texto());
}

TEST(Collection, ComparesSpanishAndBasqueKeysWithoutCase) {
  Collection col;
  col.Add(1, "AÑO");
  col.Add(2, "Çalaña");
  col.Add(3, "pingüino");
  col.Add(4, "ÁRBOL");
  // The keys differ in case in letters outside ASCII, so folding only A to Z would miss them.
  EXPECT_EQ(1, col.Item("año").Long());
  EXPECT_EQ(2, col.Item("çALAÑA").Long());
  EXPECT_EQ(3, col.Item("PINGÜINO").Long());
  EXPECT_EQ(4, col.Item("árbol").Long());
  // Ignoring case does not mean ignoring accents: "ano" and "año" are different keys.
  EXPECT_FALSE(col.Contiene("ano"));
  EXPECT_FALSE(col.Contiene("arbol"));
}

TEST(Collection, RaisesTheRuntimeErrors) {
  const std::string k5 = "Llamada a procedimiento o argumento no válidos";
  const std::string k9 = "El subíndice está fuera del intervalo";
  const std::string k457 = "Esta clave ya está asociada con un elemento de esta colección";
  // The lambdas below capture this pointer by reference and share the one collection.
  auto col = Abc();
  // A position outside 1 to Count raises 9, while an absent key raises 5, also when it is given as
  // the place to insert at. Giving both a before and an after raises 5 even though positions 1 and
  // 2 both exist.
  struct {
    const char* caso;
    std::function<void()> llamada;
    int32_t numero;
    std::string descripcion;
  } casos[] = {
      {"Item(0)", [&] { col->Item(0); }, 9, k9},
      {"Item(4)", [&] { col->Item(4); }, 9, k9},
      {"Item(-1)", [&] { col->Item(-1); }, 9, k9},
      {"Item(clave ausente)", [&] { col->Item("K2"); }, 5, k5},
      {"Item(\"\")", [&] { col->Item(""); }, 5, k5},
      {"Remove(0)", [&] { col->Remove(0); }, 9, k9},
      {"Remove(clave ausente)", [&] { col->Remove("nada"); }, 5, k5},
      {"Add clave repetida", [&] { col->Add("x", "K1"); }, 457, k457},
      {"Add clave repetida sin caso", [&] { col->Add("x", "k3"); }, 457, k457},
      {"Add clave numerica", [&] { col->Add("x", 7); }, 5, k5},
      {"Add antes y despues", [&] { col->Add("x", Variant(), 1, 2); }, 5, k5},
      {"Add antes de 4", [&] { col->Add("x", Variant(), 4); }, 9, k9},
      {"Add despues de 0", [&] { col->Add("x", Variant(), Variant(), 0); }, 9, k9},
      {"Add antes de clave ausente", [&] { col->Add("x", Variant(), "K9"); }, 5, k5},
      {"Item(Null)", [&] { col->Item(Variant::Null()); }, 94, "Uso no válido de Null"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pruebas::EsperarError(c.llamada, c.numero, c.descripcion);
  }
  // A failed Add or Remove must leave nothing behind. Since the cases ran on the same collection,
  // a single half-done insertion would show here as a fourth item or a changed order.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Valores(*col));
  EXPECT_EQ(3, col->Count());
}

TEST(Collection, AddsBeforeAndAfterAPositionOrAKey) {
  // An empty Variant in antes or despues means that the argument is not given. Before 3, "x" takes
  // position 3 and "c" moves to 4; after 3, it goes to the end.
  struct {
    const char* caso;
    Variant antes;
    Variant despues;
    std::vector<std::string> orden;
  } casos[] = {
      {"antes de 1", 1, Variant(), {"x", "a", "b", "c"}},
      {"antes de 3", 3, Variant(), {"a", "b", "x", "c"}},
      {"antes de k3", "k3", Variant(), {"a", "b", "x", "c"}},
      {"despues de 1", Variant(), 1, {"a", "x", "b", "c"}},
      {"despues de 3", Variant(), 3, {"a", "b", "c", "x"}},
      {"despues de K1", Variant(), "K1", {"a", "x", "b", "c"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh collection per case keeps the insertions from adding up.
    auto col = Abc();
    col->Add("x", "X", c.antes, c.despues);
    EXPECT_EQ(c.orden, Valores(*col));
    EXPECT_EQ("x", col->Item("x").Texto());
    // Items pushed along by the insertion must still be found by their keys.
    EXPECT_EQ("a", col->Item("K1").Texto());
    EXPECT_EQ("c", col->Item("K3").Texto());
  }
}

TEST(Collection, KeysFollowTheirItemsAfterRemove) {
  auto col = Abc();
  col->Remove("K1");
  EXPECT_EQ((std::vector<std::string>{"b", "c"}), Valores(*col));
  EXPECT_EQ("c", col->Item("K3").Texto());
  EXPECT_EQ("c", col->Item(2).Texto());
  EXPECT_FALSE(col->Contiene("K1"));
  col->Add("a2", "K1");  // the removed key is free again
  // With "b" and "c" left, the new item goes to the end, at position 3; reusing a key does not
  // bring back the old place.
  EXPECT_EQ("a2", col->Item(3).Texto());
  col->Remove("k3");
  EXPECT_EQ((std::vector<std::string>{"b", "a2"}), Valores(*col));
  EXPECT_EQ("a2", col->Item("K1").Texto());
  // Removing the first item moves the second to position 1, so the same call twice empties the two
  // that remain.
  col->Remove(1);
  col->Remove(1);
  EXPECT_EQ(0, col->Count());
  EXPECT_EQ(col->begin(), col->end());
  EXPECT_EQ(9, pruebas::NumeroDeError([&] { col->Item(1); }));
}

TEST(Collection, IteratesInOrderWithKeys) {
  auto col = Abc();
  std::vector<std::pair<std::string, bool>> claves;
  for (const auto& e : *col) claves.emplace_back(e.clave, e.tieneClave);
  // An item without a key reports an empty clave, so tieneClave is what tells it from an item
  // whose key is the empty text.
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"K1", true}, {"", false}, {"K3", true}}),
            claves);
}

TEST(Collection, AcceptsTheEmptyTextAsAKey) {
  Collection col;
  col.Add("vacia", "");
  // In Abc the same question gives false, because there "b" has no key at all rather than an empty
  // one.
  EXPECT_TRUE(col.Contiene(""));
  EXPECT_EQ("vacia", col.Item("").Texto());
  EXPECT_EQ(457, pruebas::NumeroDeError([&] { col.Add("otra", ""); }));
}

TEST(Collection, ConvertsNumericIndexesAsTheRuntime) {
  Collection col;
  for (int32_t i = 1; i <= 4; ++i) col.Add(i);
  EXPECT_EQ(2, col.Item(1.5).Long());  // ties go to even
  EXPECT_EQ(2, col.Item(2.5).Long());
  // Currency counts ten-thousandths, so 30000 is position 3.
  EXPECT_EQ(3, col.Item(Currency{30000}).Long());
  // True converts to -1 and Empty to 0, both below the first position, hence 9. 1e12 does not fit
  // a Long, so the conversion itself overflows with 6.
  EXPECT_EQ(9, pruebas::NumeroDeError([&] { col.Item(true); }));
  EXPECT_EQ(9, pruebas::NumeroDeError([&] { col.Item(Variant()); }));
  EXPECT_EQ(6, pruebas::NumeroDeError([&] { col.Item(1e12); }));
}

TEST(Collection, ReturnsObjectsAndLetsItemsChangeInPlace) {
  Collection col;
  auto otra = std::make_shared<Collection>();
  col.Add(otra, "obj");
  col.Add(1, "n");
  EXPECT_EQ(otra, col.Item("OBJ").Objeto_<Collection>());
  // Assigning through Item works only because it gives access to the stored value; reading by
  // position afterwards proves that no copy was changed.
  col.Item("n") = Variant(2);
  EXPECT_EQ(2, col.Item(2).Long());
}

TEST(Collection, EmptiesALargeCollectionFromTheFront) {
  constexpr int32_t kItems = 30000;
  Collection col;
  for (int32_t i = 1; i <= kItems; ++i) col.Add(i, "clave" + std::to_string(i));
  for (int32_t i = 1; i <= kItems; ++i) {
    ASSERT_EQ(i, col.Item(1).Long());
    // Keys are sampled at i = 9973, 19946 and 29919, so item i + 1 still exists. It stands at
    // position 2 by then, far from where it was added.
    if (i % 9973 == 0) {
      ASSERT_EQ(i + 1, col.Item("CLAVE" + std::to_string(i + 1)).Long());
    }
    col.Remove(1);
  }
  EXPECT_EQ(0, col.Count());
  EXPECT_FALSE(col.Contiene("clave1"));
}

// Adds and removes at random places, front and back, and checks positions,
// keys and order against a plain list after every step.
TEST(Collection, StaysConsistentUnderMixedAddsAndRemoves) {
  // The fixed seed makes the sequence the same on each run, so a failing step can be repeated.
  std::mt19937 azar(12345);
  Collection col;
  std::vector<std::pair<int32_t, std::string>> modelo;
  int32_t siguiente = 0;
  for (int paso = 0; paso < 1500; ++paso) {
    SCOPED_TRACE(paso);
    const uint32_t r = azar();
    const int32_t n = col.Count();
    // One draw decides the step through its remainders: by 5 whether to remove, by 2 whether to
    // remove by key, by 3 whether the new item lacks a key, and by 4 where it goes.
    if (n > 0 && r % 5 < 2) {
      // The remainder lies in 0 to n - 1, so p is a valid position from 1 to n.
      const int32_t p = static_cast<int32_t>(azar() % static_cast<uint32_t>(n)) + 1;
      if (r % 2 == 0 && !modelo[p - 1].second.empty())
        col.Remove(modelo[p - 1].second);
      else
        col.Remove(p);
      modelo.erase(modelo.begin() + (p - 1));
    } else {
      // The value only grows, so the key made from it is never repeated and Add cannot raise 457
      // here.
      const int32_t valor = ++siguiente;
      const std::string clave = (r % 3 == 0) ? std::string() : "K" + std::to_string(valor);
      // No key must be passed as an empty Variant, since an empty text would be a real key and
      // clash the second time.
      const Variant vclave = clave.empty() ? Variant() : Variant(clave);
      // donde counts from 0 and p from 1: before p is index p - 1, after p is index p.
      size_t donde = modelo.size();
      if (n > 0 && r % 4 == 1) {
        const int32_t p = static_cast<int32_t>(azar() % static_cast<uint32_t>(n)) + 1;
        col.Add(valor, vclave, p);
        donde = static_cast<size_t>(p - 1);
      } else if (n > 0 && r % 4 == 2) {
        const int32_t p = static_cast<int32_t>(azar() % static_cast<uint32_t>(n)) + 1;
        col.Add(valor, vclave, Variant(), p);
        donde = static_cast<size_t>(p);
      } else {
        col.Add(valor, vclave);
      }
      modelo.insert(modelo.begin() + static_cast<std::ptrdiff_t>(donde), {valor, clave});
    }
    ASSERT_EQ(static_cast<int32_t>(modelo.size()), col.Count());
    size_t i = 0;
    for (const auto& e : col) {
      ASSERT_EQ(modelo[i].first, e.valor.Long());
      ASSERT_EQ(modelo[i].second, e.clave);
      ++i;
    }
    // Looking the keys up after the step catches an index that went stale while the order itself
    // stayed right.
    for (size_t k = 0; k < modelo.size(); ++k) {
      if (!modelo[k].second.empty()) {
        ASSERT_EQ(modelo[k].first, col.Item(modelo[k].second).Long());
      }
    }
  }
}

}  // namespace
}  // namespace plataforma
