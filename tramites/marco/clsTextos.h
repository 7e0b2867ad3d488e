#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The texts of the procedures (validation messages, window texts), read
// once from the TEXTOS table of the procedure database and kept in both
// languages. Load failures and unknown keys raise.
class clsTextos : public plataforma::Objeto {
 public:
  // Reads every text of the two sets named (both "CON" in the procedures)
  // from the database file. True when at least one text was read; False for
  // a database without texts of those sets. A file that cannot be read
  // raises.
  plataforma::Variant booCargarTextos(const std::string& p_strRuta,
                                      const std::string& p_strConjunto,
                                      const std::string& p_strConjuntoPantallas);
  // Returns the text of a type and number in the language ("E" Basque,
  // anything else Spanish); raises 5 when there is no such text.
  std::string strLiteral(const std::string& p_strTipo, int32_t p_lngNumero,
                         const std::string& p_strIdioma) const;

 private:
  struct Texto {
    std::string castellano;
    std::string euskera;
  };
  std::map<std::tuple<std::string, int32_t>, Texto> textos_;
};

}  // namespace QZTramites
