/*
 * Tests pin down the fixed-point arithmetic behind the tax settlement: percentages, sums,
 * differences and the floor at zero. Amounts and rates are both integers in ten-thousandths, so a
 * percentage is the product divided by 1,000,000, as in 3 × 500000 / 1000000 = 1.5, rounded to 2.
 */
#include "declaracion/interno/Liquidacion.h"

#include <gtest/gtest.h>

#include "plataforma/ErrorVB.h"

namespace QZDeclaracion::interno {
namespace {

using plataforma::Currency;

// The last row needs an intermediate wider than 64 bits, because INT64_MAX × 1000000 overflows
// although the result fits.
TEST(Liquidacion, PercentageOfAnAmountRoundsExactlyToFourDecimalsTiesToEven) {
  struct {
    int64_t importe, porcentaje, resultado;  // in ten-thousandths
  } casos[] = {
      {10000000, 950000, 9500000},      // 1000 × 95 % = 950
      {1, 500000, 0},                   // 0.0001 × 50 % = 0.00005, tie to even 0
      {3, 500000, 2},                   // 0.00015 tie to even 0.0002
      {-3, 500000, -2},                 // and the same below zero
      {1, 510000, 1},                   // 0.000051 rounds up
      {333333, 333300, 111100},         // 33.3333 × 33.33 % = 11.10998889
      {10000000, -50000, -500000},      // a negative rate gives a negative amount
      {10000000, 1500000, 15000000},    // above 100 %
      {INT64_MAX, 1000000, INT64_MAX},  // 100 % of the largest amount
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.importe) + " x " + std::to_string(c.porcentaje));
    EXPECT_EQ(c.resultado, curAplicarPorcentaje(Currency{c.importe}, Currency{c.porcentaje}).valor);
  }
}

TEST(Liquidacion, ResultsThatDoNotFitOverflow) {
  // True only for an ErrorVB with the overflow number; a step that returns normally, or raises
  // another ErrorVB number, gives false.
  const auto desborda = [](auto paso) {
    try {
      paso();
    } catch (const plataforma::ErrorVB& e) {
      return e.Number() == plataforma::vbErrDesbordamiento;
    }
    return false;
  };
  EXPECT_TRUE(desborda([] { curAplicarPorcentaje(Currency{INT64_MAX}, Currency{2000000}); }));
  EXPECT_TRUE(desborda([] { curSumar(Currency{INT64_MAX}, Currency{1}); }));
  EXPECT_TRUE(desborda([] { curRestar(Currency{INT64_MIN}, Currency{1}); }));
  EXPECT_EQ(0, curNoNegativo(Currency{-1}).valor);
  EXPECT_EQ(7, curNoNegativo(Currency{7}).valor);
}

}  // namespace
}  // namespace QZDeclaracion::interno
