/*
 * Checks right alignment of numbers to a fixed width, with a given filler and with the default
 * one.
 */
#include "base/FuncionesBasicas.h"

#include <gtest/gtest.h>

namespace {

using QZBase::FuncionesBasicas::strAlinNumeroDer;

// The filler goes between sign and digits, and too long a number keeps its right end. Only the
// first character of "xy" fills. An empty filler or a negative width leaves the number alone;
// width 0 empties "12" but keeps "+12".
TEST(FuncionesBasicas, AlignsNumbersToTheRight) {
  struct {
    const char* numero;
    int16_t longitud;
    const char* relleno;
    const char* esperado;
  } casos[] = {
      {"-12", 5, "0", "-0012"}, {"123456", 4, "0", "3456"}, {"", 3, "0", "000"},
      {"+7", 3, "0", "+07"},    {"7", 3, "x", "xx7"},       {"7", 3, "xy", "xx7"},
      {"21", 2, "0", "21"},     {"8", 2, "0", "08"},        {"7", 3, "", "7"},
      {"-7", 3, "", "-7"},      {"12", -1, "0", "12"},      {"+12", 0, "0", "+12"},
      {"ñ", 3, "0", "00ñ"},     {"12", 0, "0", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.numero) + " in " + std::to_string(c.longitud));
    EXPECT_EQ(c.esperado, strAlinNumeroDer(c.numero, c.longitud, c.relleno));
  }
}

TEST(FuncionesBasicas, FillsWithZeroByDefault) { EXPECT_EQ("0042", strAlinNumeroDer("42", 4)); }

}  // namespace
