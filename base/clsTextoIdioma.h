#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZBASE_API QZBase {

// One text for each language code ("CAS", "EUS"), codes compared without
// regard to case. Shows nothing and raises nothing.
class clsTextoIdioma : public plataforma::Objeto {
 public:
  // Stores the text without surrounding blanks; a second text for a language
  // already present is ignored.
  void Add(const std::string& p_strIdioma, const std::string& p_strTexto);
  int16_t intCount() const;
  // The text of that language, or "".
  std::string strTexto(const std::string& p_strIdioma) const;

 private:
  std::shared_ptr<plataforma::Collection> colTextos_;
};

}  // namespace QZBase
