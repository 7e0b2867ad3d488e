#pragma once

#include <cstdint>

namespace QZBase::interno {

// Adds to a 16-bit count; raises 6 (overflow) beyond the 16-bit range, as
// the system's 16-bit positions and counts did.
int16_t intSumar16(int16_t p_intValor, int32_t p_intSumando);

// 10 raised to the given power; raises 6 when the result leaves the range
// of a double.
double dblPotencia10(int32_t p_intExponente);

}  // namespace QZBase::interno
