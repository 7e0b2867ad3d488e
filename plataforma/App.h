#pragma once

#include <string>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The runtime's application object as the system reads it: the title the
// host gave the program (the printer names its jobs after it). Empty until
// the host sets it. Set it from the main thread.
class App {
 public:
  static std::string Title();
  static void Title(const std::string& titulo);
};

}  // namespace plataforma
