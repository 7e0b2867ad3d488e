/*
 * Does range-checked arithmetic: a result out of range raises the overflow error instead of
 * wrapping or turning infinite.
 */
#include "base/interno/Aritmetica.h"

#include <cmath>
#include <limits>

#include "plataforma/ErrorVB.h"

namespace QZBase::interno {

int16_t intSumar16(int16_t p_intValor, int32_t p_intSumando) {
  // The sum is taken in 32 bits, so 32767 + 1 becomes 32768 and is caught before the narrowing.
  const int32_t suma = int32_t{p_intValor} + p_intSumando;
  if (suma > std::numeric_limits<int16_t>::max() || suma < std::numeric_limits<int16_t>::min())
    plataforma::Raise(plataforma::vbErrDesbordamiento);
  return static_cast<int16_t>(suma);
}

double dblPotencia10(int32_t p_intExponente) {
  const double resultado = std::pow(10.0, p_intExponente);
  if (!std::isfinite(resultado)) plataforma::Raise(plataforma::vbErrDesbordamiento);
  return resultado;
}

}  // namespace QZBase::interno
