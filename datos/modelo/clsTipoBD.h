#pragma once

#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

// A database column type (TX, NE, ND, NB): writes a stored form as an SQL
// literal. Created by the type catalogue and shared by every storage type
// that names it; used only inside QZDatos. A value that its key cannot write
// raises 13.
class clsTipoBD : public plataforma::Objeto {
 public:
  const std::string& strClave() const { return strClave_; }
  void strClave(const std::string& clave) { strClave_ = clave; }

  // Returns the SQL literal of a stored form: "NULL" for a blank one, a
  // quoted text with every apostrophe doubled for TX, the number for NE, ND
  // and NB (the first "," read as the decimal point for ND and NB). Raises
  // 13 for a number column given something that is not a number, and for a
  // key that writes no literal (description "Error: tipo " and the key).
  std::string strXtoSQLValor(const std::string& p_strXValor) const;

 private:
  std::string strClave_;
};

}  // namespace QZDatos
