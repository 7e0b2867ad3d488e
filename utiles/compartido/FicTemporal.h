#pragma once

#include <string>

#include "plataforma/Objeto.h"

namespace QZCompartido {

// Names the temporary folder and creates new, empty, uniquely named files in
// it ("QRT" + a number + ".TMP", created exclusively and readable by the
// owner only). Holds nothing between calls; never deletes a file. Failures
// give an empty text. Compiled into QZUtiles and QZCopias (CompresorPkware.h).
template <class Identidad>
class FicTemporal : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = Identidad::kClsid;
  static constexpr const char* IID = Identidad::kIid;

  // Returns the temporary folder, with its trailing separator.
  std::string strGetTempPath();
  // Creates a new empty file in that folder and returns its full path.
  std::string strCrear();
};

}  // namespace QZCompartido
