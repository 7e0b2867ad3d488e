#pragma once

#include <cstdint>

namespace QZCopias::interno {

// Shows the hourglass for as long as the object lives, then puts back the
// pointer the screen had before, on every way out.
class PunteroEspera {
 public:
  PunteroEspera();
  ~PunteroEspera();
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;

 private:
  int16_t anterior_;
};

}  // namespace QZCopias::interno
