/*
 * Tests clsTextos, which loads the texts of a set from the database folder and serves them by
 * type, number and language. booCargarTextos has to succeed before strLiteral is asked for
 * anything.
 */
#include "tramites/marco/clsTextos.h"

#include <gtest/gtest.h>

#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;

class clsTextosTest : public pruebas::ConexionAbierta {};

TEST_F(clsTextosTest, ServesEveryKeyInBothLanguages) {
  clsTextos textos;
  ASSERT_TRUE(textos.booCargarTextos(RutaBase(), "CON", "CON").Boolean());
  struct {
    const char* tipo;
    int32_t desde, hasta;
  } claves[] = {{"GRV", 1, 6}, {"AVI", 1, 1}, {"PAN", 1, 10}, {"CLS", 1, 1}};
  // Both ends of each range are included, so GRV is tried from 1 to 6.
  for (const auto& c : claves) {
    for (int32_t n = c.desde; n <= c.hasta; ++n) {
      SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(n));
      std::string cas = textos.strLiteral(c.tipo, n, "C");
      std::string eus = textos.strLiteral(c.tipo, n, "E");
      EXPECT_FALSE(cas.empty());
      EXPECT_FALSE(eus.empty());
      EXPECT_NE(cas, eus);
      // An unknown language code falls back to Spanish instead of raising.
      EXPECT_EQ(cas, textos.strLiteral(c.tipo, n, "X"));
    }
  }
  EXPECT_EQ("&Ordenar por NIF", textos.strLiteral("pan", 3, "C"));
  std::string texto;
  EXPECT_EQ(5, NumeroError([&] { textos.strLiteral("GRV", 99, "C"); }, &texto));
  EXPECT_EQ("No existe el texto GRV 99", texto);
}

TEST_F(clsTextosTest, SetWithoutTextsAnswersFalseAndMissingFileRaises) {
  clsTextos textos;
  // A set without texts is an ordinary false, whereas a database file that is not there raises
  // 3024, file not found.
  EXPECT_FALSE(textos.booCargarTextos(RutaBase(), "OTR", "OTR").Boolean());
  EXPECT_EQ(3024, NumeroError([&] { textos.booCargarTextos(carpeta_("no.mdb"), "CON", "CON"); }));
}

}  // namespace
