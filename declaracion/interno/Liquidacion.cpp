#include "declaracion/interno/Liquidacion.h"

#include <cstdint>

#include "plataforma/ErrorVB.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;
using pf::Currency;

Currency curAplicarPorcentaje(Currency p_curImporte, Currency p_curPorcentaje) {
  // Both operands carry four decimals, and the rate is a percentage: the
  // product is scaled by 10^8 × 100 and must come back to 10^4.
  constexpr __int128 kDivisor = static_cast<__int128>(Currency::kEscala) * 100;
  const __int128 producto = static_cast<__int128>(p_curImporte.valor) * p_curPorcentaje.valor;
  __int128 cociente = producto / kDivisor;
  const __int128 resto = producto % kDivisor;
  const __int128 doble = (resto < 0 ? -resto : resto) * 2;
  if (doble > kDivisor || (doble == kDivisor && cociente % 2 != 0))
    cociente += producto < 0 ? -1 : 1;
  if (cociente > INT64_MAX || cociente < INT64_MIN) pf::Raise(pf::vbErrDesbordamiento);
  return Currency{static_cast<int64_t>(cociente)};
}

Currency curSumar(Currency a, Currency b) {
  Currency suma;
  if (__builtin_add_overflow(a.valor, b.valor, &suma.valor)) pf::Raise(pf::vbErrDesbordamiento);
  return suma;
}

Currency curRestar(Currency a, Currency b) {
  Currency diferencia;
  if (__builtin_sub_overflow(a.valor, b.valor, &diferencia.valor))
    pf::Raise(pf::vbErrDesbordamiento);
  return diferencia;
}

Currency curNoNegativo(Currency p_curValor) {
  return p_curValor.valor < 0 ? Currency{} : p_curValor;
}

}  // namespace QZDeclaracion::interno
