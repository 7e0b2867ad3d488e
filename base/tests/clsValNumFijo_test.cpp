/*
 * Checks clsValNumFijo, which reads a fixed number of seven digits and a control letter, with an
 * optional type letter in front. Assigning text trims it, turns it to upper case, analyses its
 * shape and then validates the letter; getters return the stored results. Results persist between
 * assignments, so most cases use a new object. Internal failures leave no message box and no error
 * code, which is why the last test counts the injected faults.
 */
#include "base/clsValNumFijo.h"

#include <gtest/gtest.h>

#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using QZBase::clsValNumFijo;

TEST(clsValNumFijo, StartsEmpty) {
  clsValNumFijo v;
  EXPECT_EQ("", v.strValor());
  EXPECT_FALSE(v.booFmtCorrecto());
  EXPECT_FALSE(v.booValCorrecto());
  EXPECT_FALSE(v.booAutoFormato());
  EXPECT_EQ(0, v.intError());
  EXPECT_EQ("", v.strLetraControl());
  EXPECT_EQ(plataforma::Variant(""), v.strTipo());
}

// The first character sets the expected length: eight characters when it is a digit, nine when it
// is a letter. That is why A1234567 is too short (code 2) although 12345675, equally long, has a
// right shape. Code 1 means too long and 5 a non-digit among the seven digits.
TEST(clsValNumFijo, ChecksShapeAndControlLetter) {
  struct {
    const char* texto;
    bool formato;
    // Can be false while the code is 0: 1234567A has the right shape, but its digits call for E.
    bool valor;
    int16_t codigo;
    const char* letra;
    // The type letter has no part in the control: 1234567 gives E with no type and with A, Z or Ñ.
    const char* tipo;
    const char* guardado;
  } casos[] = {
      {"1234567E", true, true, 0, "E", "", "1234567E"},
      {"A1234567E", true, true, 0, "E", "A", "A1234567E"},
      {"0000000C", true, true, 0, "C", "", "0000000C"},
      {"1000000K", true, true, 0, "K", "", "1000000K"},
      {"0102030Y", true, true, 0, "Y", "", "0102030Y"},
      {"9999999S", true, true, 0, "S", "", "9999999S"},
      {"1234567A", true, false, 0, "E", "", "1234567A"},
      {"12345675", true, false, 0, "E", "", "12345675"},
      {"A1234567", false, false, 2, "", "", "A1234567"},
      {"123456E", false, false, 2, "", "", "123456E"},
      {"A12345678E", false, false, 1, "", "", "A12345678E"},
      {"12A4567E", false, false, 5, "", "", "12A4567E"},
      {"AB234567E", false, false, 5, "", "", "AB234567E"},
      {"Z1234567E", true, true, 0, "E", "Z", "Z1234567E"},
      {"ñ1234567e", true, true, 0, "E", "Ñ", "Ñ1234567E"},
      {"  a1234567e ", true, true, 0, "E", "A", "A1234567E"},
      {"1234567ñ", true, false, 0, "E", "", "1234567Ñ"},
      {"   ", false, false, 0, "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.texto + "]");
    clsValNumFijo v;
    v.strValor(c.texto);
    EXPECT_EQ(c.formato, v.booFmtCorrecto());
    EXPECT_EQ(c.valor, v.booValCorrecto());
    EXPECT_EQ(c.codigo, v.intError());
    EXPECT_EQ(c.letra, v.strLetraControl());
    EXPECT_EQ(plataforma::Variant(c.tipo), v.strTipo());
    EXPECT_EQ(c.guardado, v.strValor());
  }
}

// Zeros fill the number up to seven digits, after the type letter if there is one. A123E becomes
// A0000123E, while 123 becomes 0000123, which lacks a control letter and gives code 2. The filled
// texts with code 0 still fail on value, because their last character isn't the control letter of
// the new digits.
TEST(clsValNumFijo, FillsShortTextsWithZeros) {
  struct {
    const char* texto;
    const char* guardado;
    bool valor;
    int16_t codigo;
  } casos[] = {
      {"123E", "0000123E", false, 0},     {"A123E", "A0000123E", false, 0},
      {"123", "0000123", false, 2},       {"C", "C00000000", false, 0},
      {"12345678", "12345678", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValNumFijo v;
    v.booAutoFormato(true);
    v.strValor(c.texto);
    EXPECT_EQ(c.guardado, v.strValor());
    EXPECT_EQ(c.valor, v.booValCorrecto());
    EXPECT_EQ(c.codigo, v.intError());
  }
}

TEST(clsValNumFijo, IgnoresTheTextAlreadyHeld) {
  clsValNumFijo v;
  v.strValor("A1234567E");
  v.strValor(" a1234567e ");
  EXPECT_TRUE(v.booValCorrecto());
  EXPECT_EQ("A1234567E", v.strValor());
}

// Emptying the text clears the shape, the value and the control letter but not the type. Check
// booFmtCorrecto before relying on strTipo.
TEST(clsValNumFijo, KeepsTheTypeAfterAnEmptyText) {
  clsValNumFijo v;
  v.strValor("A1234567E");
  v.strValor("");
  EXPECT_FALSE(v.booFmtCorrecto());
  EXPECT_FALSE(v.booValCorrecto());
  EXPECT_EQ("", v.strLetraControl());
  EXPECT_EQ(plataforma::Variant("A"), v.strTipo());
}

TEST(clsValNumFijo, EndsInternalFailuresQuietly) {
  struct {
    const char* rutina;
    // True only for Validar, since the shape has already been accepted when that step fails.
    bool formato;
  } casos[] = {
      {"Asignar_Valor", false}, {"Analizar", false}, {"Validar", true}, {"Let_strValor", false}};
  plataforma::GrabadorMensajes grabador;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    clsValNumFijo v;
    FalloProvocado fallo("clsValNumFijo", c.rutina);
    v.strValor("1234567E");
    EXPECT_EQ(1, fallo.disparos());
    EXPECT_EQ(c.formato, v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    // The code stays 0 after a failure, so callers can notice it only through booValCorrecto.
    EXPECT_EQ(0, v.intError());
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

}  // namespace
