#pragma once

#include <string>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// A temporary file name of its own in a folder, made as the system's
// temporary names are (folder, three characters of the prefix, a number in
// hexadecimal, ".TMP"). It can empty the file again and delete it on
// request; releasing the object deletes nothing. Failures give "" or False.
class clsFicheroTemporal : public plataforma::Objeto {
 public:
  // Deletes the file of the held name (failure ignored) and forgets it.
  void Borrar();
  bool booCreado() const { return booCreado_; }
  // Creates the held file again, empty.
  bool booReCrear();
  // Makes a new name (prefix "_$$" and number 0 when not given: a free
  // number whose empty file is created). Returns it, or "".
  std::string strCrear(const std::string& p_strPath = "",
                       const plataforma::Variant& p_strPrefijo = plataforma::Variant(),
                       const plataforma::Variant& p_intIndice = plataforma::Variant());
  std::string strNF_Temporal() const { return booCreado_ ? strNF_Temporal_ : std::string(); }
  void strPath(const std::string& p_strPath) { strPath_ = p_strPath; }
  std::string strPath() const { return strPath_; }

 private:
  std::string strPath_;
  std::string strNF_Temporal_;
  bool booCreado_ = false;
};

}  // namespace QZBase
