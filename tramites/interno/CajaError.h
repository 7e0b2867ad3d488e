#pragma once

#include <string>

namespace QZTramites::interno {

// Shows the description of the run-time error being handled in an
// information box under `titulo`, the way every routine of the procedures
// reports a failure it traps. Call it only inside a catch block; a failure of
// the box itself is ignored.
void MostrarError(const std::string& titulo) noexcept;

}  // namespace QZTramites::interno
