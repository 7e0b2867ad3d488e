#pragma once

#include <string>

#include "plataforma/Objeto.h"

// Classes compiled into two libraries (QZUtiles and QZCopias). Each library
// instantiates them with its own identity (its class and interface
// identifiers) and publishes a class of the system's name in its own
// namespace, so that the two copies share no symbol.
namespace QZCompartido {

// Compresses one file into another in the PKWARE implode format (dictionary
// of 4096 bytes, coded literals) and expands such a file again. Holds
// nothing between calls. Failures answer False; an unexpected run-time
// failure also shows its description in a box.
template <class Identidad>
class CompresorPkware : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = Identidad::kClsid;
  static constexpr const char* IID = Identidad::kIid;

  // Expands the compressed file sSource into sDestiny (created or replaced
  // only when the whole stream is sound); True on success.
  bool bPKWExtract(const std::string& sSource, const std::string& sDestiny);
  // Compresses sSource into the new file sDestiny; True on success. A source
  // that cannot be opened, or a destination that is the source itself, gives
  // False and leaves both untouched.
  bool bPKWCompress(const std::string& sSource, const std::string& sDestiny);

 private:
  class Manejador;
};

}  // namespace QZCompartido
