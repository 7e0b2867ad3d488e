/*
 * Pins down how Variant reports its kind, guards raw access, casts the object it holds and
 * compares. Table-driven cases name themselves through SCOPED_TRACE, so a failure shows which row
 * broke. Comparison is tested through Comparar, whose optional result is -1, 0 or 1, or nothing
 * when Null takes part, and through operator==. Misuse is checked with EsperarError, which expects
 * run-time error 13.
 */
#include "plataforma/Variant.h"

#include <gtest/gtest.h>

#include <functional>

#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

using pruebas::EsperarError;

// Two unrelated classes, so a cast to the wrong one can be told from a cast to the right one.
class Documento : public Objeto {};
class Otro : public Objeto {};

TEST(Variant, ReportsKindOfEachValue) {
  struct {
    const char* nombre;
    Variant v;
    VbVarType tipo;
    // A date and a boolean are not numbers here, although both compare numerically further down.
    bool numero;
  } casos[] = {
      {"empty", Variant(), VbVarType::vbEmpty, false},
      {"null", Variant::Null(), VbVarType::vbNull, false},
      {"absent text", Variant::TextoAusente(), VbVarType::vbString, false},
      {"text", Variant("abc"), VbVarType::vbString, false},
      {"integer", Variant(int16_t{5}), VbVarType::vbInteger, true},
      {"long", Variant(int32_t{5}), VbVarType::vbLong, true},
      {"byte", Variant(uint8_t{5}), VbVarType::vbByte, true},
      {"currency", Variant(Currency{50000}), VbVarType::vbCurrency, true},
      {"double", Variant(5.5), VbVarType::vbDouble, true},
      {"date", Variant(Fecha{38119}), VbVarType::vbDate, false},
      {"boolean", Variant(true), VbVarType::vbBoolean, false},
      {"object", Variant(std::make_shared<Documento>()), VbVarType::vbObject, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.tipo, c.v.VarType());
    EXPECT_EQ(c.numero, c.v.EsNumero());
  }
}

// Absent text is still text and reads as "", and it even equals the empty text. Only
// EsTextoAusente tells the two apart.
TEST(Variant, TellsAbsentTextFromEmptyText) {
  Variant ausente = Variant::TextoAusente();
  Variant vacio("");
  EXPECT_TRUE(ausente.EsTexto());
  EXPECT_TRUE(ausente.EsTextoAusente());
  EXPECT_EQ("", ausente.Texto());
  EXPECT_TRUE(vacio.EsTexto());
  EXPECT_FALSE(vacio.EsTextoAusente());
  EXPECT_FALSE(Variant().EsTexto());
  EXPECT_TRUE(ausente == vacio);
}

// The raw accessors do not convert: an int16_t 5 is refused by Long even though it would fit, and
// "5" is refused by Double.
TEST(Variant, RawAccessRaisesTypeMismatchForAnotherKind) {
  const std::string kTipos = "No coinciden los tipos";
  EsperarError([] { (void)Variant(int16_t{5}).Long(); }, 13, kTipos);
  EsperarError([] { (void)Variant("5").Double(); }, 13, kTipos);
  EsperarError([] { (void)Variant().Texto(); }, 13, kTipos);
  EsperarError([] { (void)Variant(1.0).Moneda(); }, 13, kTipos);
  EsperarError([] { (void)Variant(true).Object(); }, 13, kTipos);
  EXPECT_EQ(5, Variant(int16_t{5}).Integer());
  EXPECT_EQ(Fecha{2.5}, Variant(Fecha{2.5}).Date());
}

TEST(Variant, CastsTheObjectHeld) {
  auto documento = std::make_shared<Documento>();
  Variant v(documento);
  EXPECT_EQ(documento, v.Objeto_<Documento>());
  // A failed cast gives nullptr instead of raising, both for an object of another class and for a
  // value that is no object.
  EXPECT_EQ(nullptr, v.Objeto_<Otro>());
  EXPECT_EQ(nullptr, Variant(5.0).Objeto_<Documento>());
  EXPECT_TRUE(v.IsObject());
}

TEST(Variant, ComparesByVariantRules) {
  const auto kBin = VbCompareMethod::vbBinaryCompare;
  const auto kTxt = VbCompareMethod::vbTextCompare;
  struct {
    const char* nombre;
    Variant a, b;
    VbCompareMethod modo;
    // Sign of a against b. Currency counts ten-thousandths, so Currency{15000} is 1.5 and the long
    // 2 gives 1. True counts as -1, so false is the greater of the two booleans. Empty adapts to
    // the other side, 0 against a number and "" against a text, while a number stays below a text
    // whatever its digits: 5 is below "4".
    int resultado;
  } casos[] = {
      {"integer and double", Variant(int16_t{1}), Variant(1.0), kBin, 0},
      {"long and currency", Variant(int32_t{2}), Variant(Currency{15000}), kBin, 1},
      {"currencies exactly", Variant(Currency{1}), Variant(Currency{2}), kBin, -1},
      {"date and double", Variant(Fecha{38119}), Variant(38119.5), kBin, -1},
      {"true is -1", Variant(true), Variant(int32_t{-1}), kBin, 0},
      {"false and true", Variant(false), Variant(true), kBin, 1},
      {"empty as 0", Variant(), Variant(int16_t{0}), kBin, 0},
      {"empty below 1", Variant(), Variant(1.0), kBin, -1},
      {"empty as empty text", Variant(), Variant(""), kBin, 0},
      {"empty before a text", Variant(), Variant("a"), kBin, -1},
      {"empty and empty", Variant(), Variant(), kBin, 0},
      {"number below any text", Variant(int32_t{5}), Variant("4"), kBin, -1},
      {"text above a number", Variant("4"), Variant(5.0), kBin, 1},
      {"binary by code", Variant("a"), Variant("B"), kBin, 1},
      {"text ignores case", Variant("a"), Variant("A"), kTxt, 0},
      {"binary sees case", Variant("a"), Variant("A"), kBin, 1},
      {"absent text as empty", Variant::TextoAusente(), Variant(""), kBin, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto r = Comparar(c.a, c.b, c.modo);
    // Stops the test before the optional is read; dereferencing an empty one is undefined.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(c.resultado, *r);
    // Swapping the operands must negate the sign, so each row also covers the opposite order.
    auto inversa = Comparar(c.b, c.a, c.modo);
    ASSERT_TRUE(inversa.has_value());
    EXPECT_EQ(-c.resultado, *inversa);
  }
}

TEST(Variant, NullGivesNoComparison) {
  EXPECT_FALSE(Comparar(Variant::Null(), Variant(1.0)).has_value());
  EXPECT_FALSE(Comparar(Variant(""), Variant::Null()).has_value());
  // Null is not even equal to itself, so operator== cannot be used to detect it.
  EXPECT_FALSE(Variant::Null() == Variant::Null());
  EXPECT_FALSE(Variant::Null() == Variant());
}

TEST(Variant, ComparingAnObjectRaisesTypeMismatch) {
  Variant o(std::make_shared<Documento>());
  EsperarError([&] { (void)Comparar(o, Variant(1.0)); }, 13, "No coinciden los tipos");
  // Comparing an object with itself raises too: there is no shortcut for identity.
  EsperarError([&] { (void)(o == o); }, 13, "No coinciden los tipos");
}

}  // namespace
}  // namespace plataforma
