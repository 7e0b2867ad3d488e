#pragma once

namespace QZDialogos::interno {

// Runs one step of an operation that ignores its failures, so that the next
// step still runs.
template <class F>
void Paso(F paso) {
  try {
    paso();
  } catch (...) {
  }
}

}  // namespace QZDialogos::interno
