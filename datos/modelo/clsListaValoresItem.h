#pragma once

#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

// One entry of a value list: the internal value that records store, the
// external value shown and typed (its key in the list), its text in the
// current language and an active flag (true when created). Plain fields;
// held by its list and shared with whoever reads it.
class clsListaValoresItem : public plataforma::Objeto {
 public:
  void strValorInt(const std::string& p_strValorInt) { strValorInt_ = p_strValorInt; }
  const std::string& strValorInt() const { return strValorInt_; }
  void strValorExt(const std::string& p_strValorExt) { strValorExt_ = p_strValorExt; }
  const std::string& strValorExt() const { return strValorExt_; }
  const std::string& strTexto() const { return strTexto_; }
  void strTexto(const std::string& p_strTexto) { strTexto_ = p_strTexto; }
  void booActivo(bool p_booActivo) { booActivo_ = p_booActivo; }
  bool booActivo() const { return booActivo_; }

 private:
  std::string strValorInt_;
  std::string strValorExt_;
  std::string strTexto_;
  bool booActivo_ = true;
};

}  // namespace QZDatos
