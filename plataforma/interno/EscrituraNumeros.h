#pragma once

#include <string>
#include <string_view>

#include "plataforma/Variant.h"

namespace plataforma::interno {

// Writes a double as the runtime does: up to 15 significant digits, no
// thousands separator, and the exponent form ("1E+20", "1,5E-05") below
// 1E-04 and from 1E+15 on.
std::string EscribirDouble(double x, std::string_view decimal);

// Writes a currency with up to four decimals and no trailing zeros.
std::string EscribirCurrency(Currency c, std::string_view decimal);

}  // namespace plataforma::interno
