#pragma once

namespace QZUtiles::interno {

// Shows the hourglass while one action of the zip or unzip window runs and
// sets the default pointer when it ends, also when it fails; the pointer
// the screen had before is not put back.
class PunteroAccion {
 public:
  PunteroAccion();
  ~PunteroAccion();
  PunteroAccion(const PunteroAccion&) = delete;
  PunteroAccion& operator=(const PunteroAccion&) = delete;
};

}  // namespace QZUtiles::interno
