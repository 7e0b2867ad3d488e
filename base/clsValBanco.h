#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZBASE_API QZBase {

// Validator of the two check digits of a Spanish bank account code: set the
// bank, branch, check digits and account number, then ask booValidar. Keeps
// no code and shows no box; every failure answers False.
class clsValBanco : public plataforma::Objeto {
 public:
  clsValBanco();

  // Each part is stored as a zero-filled whole number of at least 4, 4, 2
  // and 10 digits when its text reads as a number, else unchanged.
  void strEntidad(const std::string& p_strEntidad);
  void strSucursal(const std::string& p_strSucursal);
  void strDC(const std::string& p_strDC);
  void strCuenta(const std::string& p_strCuenta);
  std::string strEntidad() const;
  std::string strSucursal() const;
  std::string strDC() const;
  std::string strCuenta() const;
  // True when bank and account are not zero and the check digits computed
  // from the parts equal the stored ones. A part that is not made of digits
  // gives no check digits, and so False.
  bool booValidar() const;

 private:
  bool Calcular_DC(std::string& p_strDC) const;
  static std::string strNormalizar(const std::string& p_strParte, int32_t p_intDigitos);
  int32_t intDigitoControl(const std::string& p_strDigitos, int32_t p_intPrimerPeso) const;

  std::array<uint8_t, 10> bytPesos_;
  std::string strEntidad_ = "0000";
  std::string strSucursal_ = "0000";
  std::string strDC_ = "00";
  std::string strCuenta_ = "0000000000";
};

}  // namespace QZBase
