#pragma once

#include <string>

namespace plataforma {

// The runtime's application object as the system reads it: the title the
// host gave the program (the printer names its jobs after it; empty until
// the host sets it) and the folder of the library that asks. Set the title
// from the main thread.
class App {
 public:
  static std::string Title();
  static void Title(const std::string& titulo);
  // The folder (without a final separator) of the shared library or program
  // whose code calls it, as each library's App.Path; "" when unknown.
  static std::string Path();
  // The folder of the library that holds `direccion` (code or data of it).
  static std::string PathDe(const void* direccion);
};

}  // namespace plataforma
