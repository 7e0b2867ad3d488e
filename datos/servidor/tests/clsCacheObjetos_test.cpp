/*
 * Exercises a bounded object cache through its public calls, and the owner flag of its entry type
 * through a table of keys. The tests add objects under a key and a kind number, then read the
 * cache by position to see which survived and in what order. The kind decides what a full cache
 * does: kinds 1 and 2 push out their own oldest entry, kind 3 looks at active dependencies, and
 * kind 7 is turned away.
 */
#include "datos/servidor/interno/clsCacheObjetos.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/servidor/interno/clsObjetoCache.h"
#include "plataforma/ErrorVB.h"

namespace {

using plataforma::Variant;
using QZDatos::interno::clsCacheObjetos;

// An empty collection is enough where a test compares pointers or counts; Claves needs a first
// item to read, so its tests use Nombrado instead.
std::shared_ptr<plataforma::Objeto> Objeto() { return std::make_shared<plataforma::Collection>(); }

std::shared_ptr<QZDatos::clsDefRegistro> DefRegistro(int32_t dependencias = 0) {
  auto definicion = std::make_shared<QZDatos::clsDefRegistro>();
  definicion->lngDependenciasActivas(dependencias);
  return definicion;
}

std::string Claves(const clsCacheObjetos& cache) {
  // Keys are not exposed; each test object is a collection that holds its
  // own name, or a record definition named after its key.
  std::string texto;
  // Positions start at 1 and follow insertion order. Each name is followed by a space, which is
  // why the expected strings end in one.
  for (int32_t i = 1; i <= cache.Count(); ++i) {
    auto objeto = cache.Objeto(Variant(i));
    if (auto def = std::dynamic_pointer_cast<QZDatos::clsDefRegistro>(objeto)) {
      texto += def->strNombre() + " ";
    } else if (auto col = std::dynamic_pointer_cast<plataforma::Collection>(objeto)) {
      texto += col->Item(Variant(int32_t{1})).Texto() + " ";
    }
  }
  return texto;
}

std::shared_ptr<plataforma::Objeto> Nombrado(const std::string& nombre) {
  auto col = std::make_shared<plataforma::Collection>();
  col->Add(Variant(nombre));
  return col;
}

std::shared_ptr<QZDatos::clsDefRegistro> DefNombrada(const std::string& nombre,
                                                     int32_t dependencias = 0) {
  auto definicion = DefRegistro(dependencias);
  definicion->strNombre(nombre);
  return definicion;
}

TEST(clsObjetoCache, OwnsOnlyRecordDefinitionKeys) {
  struct {
    const char* clave;
    bool propietario;
  } casos[] = {{"DefReg$X", true},
               {"DefReg$", true},
               {"defreg$X", false},
               {"DefAccBD$X", false},
               {"DefRe", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    QZDatos::interno::clsObjetoCache entrada;
    entrada.strClave(c.clave);
    // The flag arrives as a Variant, and an empty one counts here as not owner. The prefix match
    // respects case, unlike the key lookup of the cache.
    const Variant valor = entrada.booEsOwner();
    EXPECT_EQ(c.propietario, !valor.IsEmpty() && valor.Boolean());
  }
}

TEST(clsCacheObjetos, LimitReadsOneHundredUntilSet) {
  clsCacheObjetos cache;
  EXPECT_EQ(100, cache.lngMaxNumObjetosCache());
  cache.lngMaxNumObjetosCache(3);
  EXPECT_EQ(3, cache.lngMaxNumObjetosCache());
  // Zero reads as not set, so the limit goes back to 100 instead of closing the cache.
  cache.lngMaxNumObjetosCache(0);
  EXPECT_EQ(100, cache.lngMaxNumObjetosCache());
}

TEST(clsCacheObjetos, FindsByKeyWithoutRegardToCase) {
  clsCacheObjetos cache;
  auto objeto = Objeto();
  cache.Add(objeto, "DefPan$Inicio", 2);
  EXPECT_EQ(objeto, cache.Objeto(Variant("DEFPAN$INICIO")));
  EXPECT_EQ(objeto, cache.Objeto(Variant(int32_t{1})));
  EXPECT_EQ(nullptr, cache.Objeto(Variant("DefPan$Otra")));
  EXPECT_EQ(nullptr, cache.Objeto(Variant(int32_t{2})));
}

TEST(clsCacheObjetos, KeepsTheFirstObjectOfAKey) {
  clsCacheObjetos cache;
  auto primero = Objeto();
  cache.Add(primero, "LisVal$A", 1);
  cache.Add(Objeto(), "lisval$a", 1);
  EXPECT_EQ(1, cache.Count());
  EXPECT_EQ(primero, cache.Objeto(Variant("LisVal$A")));
}

TEST(clsCacheObjetos, FullCacheReplacesTheOldestEntryOfTheSameKind) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(4);
  cache.Add(Nombrado("p1"), "DefPan$1", 2);
  cache.Add(Nombrado("a1"), "DefAccBD$1", 1);
  cache.Add(Nombrado("a2"), "DefAccBD$2", 1);
  cache.Add(Nombrado("p2"), "DefPan$2", 2);
  // With four entries held, a3 pushes out a1, the oldest of kind 1, although p1 has been there
  // longer.
  cache.Add(Nombrado("a3"), "DefAccBD$3", 1);
  EXPECT_EQ("p1 a2 p2 a3 ", Claves(cache));
  cache.Add(Nombrado("p3"), "DefPan$3", 2);
  EXPECT_EQ("a2 p2 a3 p3 ", Claves(cache));
}

TEST(clsCacheObjetos, FullCacheWithoutThatKindRefusesTheObject) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(2);
  cache.Add(Nombrado("p1"), "DefPan$1", 2);
  cache.Add(DefNombrada("r1"), "DefReg$1", 3);
  // No kind 1 entry exists to give up its place. The definition r1 has no dependencies, yet it is
  // not sacrificed for another kind.
  cache.Add(Nombrado("a1"), "DefAccBD$1", 1);
  EXPECT_EQ("p1 r1 ", Claves(cache));
  EXPECT_EQ(nullptr, cache.Objeto(Variant("DefAccBD$1")));
}

TEST(clsCacheObjetos, OtherKindsAreNeverKeptWhenFull) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(1);
  cache.Add(Nombrado("x"), "X$1", 7);
  EXPECT_EQ(1, cache.Count());
  cache.Add(Nombrado("y"), "X$2", 7);
  EXPECT_EQ("x ", Claves(cache));
}

TEST(clsCacheObjetos, RecordDefinitionsInUseTakeTheCachePastItsLimit) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(2);
  cache.Add(DefNombrada("r1", 1), "DefReg$1", 3);
  cache.Add(DefNombrada("r2", 2), "DefReg$2", 3);
  // r1 and r2 have 1 and 2 active dependencies, so neither may leave; r3 still goes in, giving
  // three entries against a limit of 2.
  cache.Add(DefNombrada("r3"), "DefReg$3", 3);
  EXPECT_EQ("r1 r2 r3 ", Claves(cache));
}

TEST(clsCacheObjetos, EvictsTheNewestRecordDefinitionThatNothingUses) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(4);
  cache.Add(DefNombrada("r1"), "DefReg$1", 3);
  cache.Add(DefNombrada("r2"), "DefReg$2", 3);
  cache.Add(DefNombrada("r3", 1), "DefReg$3", 3);
  cache.Add(Nombrado("p1"), "DefPan$1", 2);
  // r3 is the newest definition but has a dependency, so r2 goes and the older r1 stays. This is
  // the reverse of the oldest-first choice for kinds 1 and 2.
  cache.Add(DefNombrada("r4"), "DefReg$4", 3);
  EXPECT_EQ("r1 r3 p1 r4 ", Claves(cache));
}

TEST(clsCacheObjetos, EvictedDefinitionStaysValidForItsHolder) {
  clsCacheObjetos cache;
  cache.lngMaxNumObjetosCache(1);
  auto tenida = DefNombrada("r1");
  cache.Add(tenida, "DefReg$1", 3);
  cache.Add(DefNombrada("r2"), "DefReg$2", 3);
  EXPECT_EQ(nullptr, cache.Objeto(Variant("DefReg$1")));
  // One reference left means the cache has let go and the test is the sole holder.
  EXPECT_EQ(1, tenida.use_count());
  EXPECT_EQ("r1", tenida->strNombre());
}

TEST(clsCacheObjetos, ClearDropsOnlyTheCachesReferences) {
  clsCacheObjetos cache;
  // Clearing an empty cache must be accepted.
  cache.Clear();
  auto tenida = Objeto();
  cache.Add(tenida, "DefGrd$1", 1);
  EXPECT_EQ(2, tenida.use_count());
  cache.Clear();
  EXPECT_EQ(0, cache.Count());
  EXPECT_EQ(1, tenida.use_count());
}

TEST(clsCacheObjetos, RemoveOfAMissingEntryRaises) {
  clsCacheObjetos cache;
  EXPECT_THROW(cache.Remove(Variant("nada")), plataforma::ErrorVB);
}

}  // namespace
