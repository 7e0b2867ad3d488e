#pragma once

#include <string>

namespace QZTramites::interno {

// Shows the description of the run-time error being handled in an
// information box under `titulo`, the way every routine of the procedures
// reports a failure it traps. Call it only inside a catch block; a failure of
// the box itself is ignored.
void MostrarError(const std::string& titulo) noexcept;

// Runs one step of a routine that goes on after a failure: a failing step
// shows its box under `titulo` and the routine carries on with the next.
template <class F>
void Paso(const std::string& titulo, F&& paso) noexcept {
  try {
    paso();
  } catch (...) {
    MostrarError(titulo);
  }
}

}  // namespace QZTramites::interno
