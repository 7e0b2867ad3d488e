#pragma once

#include "plataforma/Variant.h"

// Exact four-decimal arithmetic of the liquidation: no binary floating point
// takes part, so a result never depends on how a rate is represented.
namespace QZDeclaracion::interno {

// The amount times the percentage divided by 100, to four decimals, ties to
// even; raises 6 when it does not fit.
plataforma::Currency curAplicarPorcentaje(plataforma::Currency p_curImporte,
                                          plataforma::Currency p_curPorcentaje);
// Sum and difference; raise 6 when they do not fit.
plataforma::Currency curSumar(plataforma::Currency a, plataforma::Currency b);
plataforma::Currency curRestar(plataforma::Currency a, plataforma::Currency b);
// The value, or zero when it is negative.
plataforma::Currency curNoNegativo(plataforma::Currency p_curValor);

}  // namespace QZDeclaracion::interno
