#include "declaracion/interno/Liquidacion.h"

#include <cstdint>

#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;
using pf::Currency;

Currency curAplicarPorcentaje(Currency p_curImporte, Currency p_curPorcentaje) {
  // Both operands carry four decimals, and the rate is a percentage: the
  // product is scaled by 10^8 × 100 and must come back to 10^4.
  return pf::MultiplicarImporte(p_curImporte, p_curPorcentaje.valor, Currency::kEscala * 100,
                                pf::Mitad::AlPar);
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
