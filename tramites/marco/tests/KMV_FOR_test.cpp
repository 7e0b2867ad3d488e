/*
 * Checks the conversions between number texts and values: splitting into sign, integer and decimal
 * parts, reading to a number and writing back as text.
 */
#include "tramites/marco/KMV_FOR.h"

#include <gtest/gtest.h>

#include "plataforma/MsgBox.h"

namespace {

using namespace QZTramites::KMV_FOR;

// A lone point before one digit is a decimal mark ("12.5" gives 12 and 5), while repeated points
// separate thousands. Letters are dropped, so "1a2,3b" gives 12 and 3.
TEST(KMV_FOR, SplitsNumberTexts) {
  struct {
    const char* texto;
    const char* signo;
    const char* entero;
    const char* decimal;
  } casos[] = {
      {" -1.234,56 ", "-", "1234", "56"},
      {"12.5", "", "12", "5"},
      {"1.234.567", "", "1234567", ""},
      {"+,75", "+", "", "75"},
      {"   ", "", "", ""},
      {"1a2,3b", "", "12", "3"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string signo = "x", entero = "x", decimal = "x";
    voidTrocearNumero(c.texto, signo, entero, decimal);
    EXPECT_EQ(c.signo, signo);
    EXPECT_EQ(c.entero, entero);
    EXPECT_EQ(c.decimal, decimal);
  }
}

// Halves go to the even neighbour: "2,5" gives 2 and "3,5" gives 4. "1.234" reads as 1234, its
// point taken as a thousands mark. Zero is shown as an empty text.
TEST(KMV_FOR, ConvertsStoredAndShownNumbers) {
  plataforma::GrabadorMensajes cajas;
  struct {
    const char* texto;
    int32_t valor;
    const char* pantalla;
  } casos[] = {
      {"", 0, ""},      {"   ", 0, ""},          {"abc", 0, ""},  {" 42 ", 42, "42"},
      {"-7", -7, "-7"}, {"1.234", 1234, "1234"}, {"2,5", 2, "2"}, {"3,5", 4, "4"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor, lngBAS_VAL(c.texto));
    EXPECT_EQ(static_cast<double>(c.valor), lngPAN_VAL(c.texto));
    EXPECT_EQ(c.pantalla, strLongBAS_PAN(c.texto));
  }
  EXPECT_TRUE(cajas->cajas.empty());
  EXPECT_EQ("", strLongVAL_PAN(0));
  EXPECT_EQ("-15", strLongVAL_PAN(-15));
}

TEST(KMV_FOR, OverflowShowsItsBoxAndGivesZero) {
  plataforma::GrabadorMensajes cajas;
  // The value is beyond the 32-bit maximum of 2,147,483,647, so the routine reports the overflow
  // in a box and returns 0 instead of raising.
  EXPECT_EQ(0, lngBAS_VAL("99999999999"));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Desbordamiento", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  EXPECT_EQ("Funciones generales de conversión de formatos:lngBAS_VAL", cajas->cajas[0].titulo);
}

}  // namespace
