#pragma once

#include <string>
#include <vector>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// One statement of the procedure framework: its SQL text, with a "?" for
// each value, and the values in order. The access definitions build them and
// the connection runs them, so that no value ever becomes SQL text.
class clsSentencia : public plataforma::Objeto {
 public:
  clsSentencia(std::string p_strSQL, std::vector<plataforma::Variant> p_colValores)
      : strSQL_(std::move(p_strSQL)), colValores_(std::move(p_colValores)) {}
  const std::string& strSQL() const { return strSQL_; }
  const std::vector<plataforma::Variant>& colValores() const { return colValores_; }

 private:
  std::string strSQL_;
  std::vector<plataforma::Variant> colValores_;
};

}  // namespace QZTramites
