#pragma once

#include <cstdint>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZBASE_API QZBase {

// Validator of the shape of an intra-community VAT number: set the country
// code and the number without its prefix, then ask
// booValidarNifIntracomunitario. Checks only the length for the country and,
// for some countries, that every character is a digit. An internal failure
// shows its description in an information box and answers False.
class ClsValNifIntra : public plataforma::Objeto {
 public:
  bool booValidarNifIntracomunitario() const;
  void strCodPais(const std::string& p_strCodPais);
  std::string strCodPais() const;
  void strNifIntraComunitario(const std::string& p_strNif);
  std::string strNifIntraComunitario() const;

 private:
  bool ComprobarNumeroNif(const std::string& p_strNumero, int16_t p_intLongitud) const;

  std::string strCodPais_ = "DK";
  std::string strNifIntraComunitario_;
};

}  // namespace QZBase
