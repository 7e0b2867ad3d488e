#include "base/clsValBanco.h"

#include "base/interno/LectorCaracteres.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "clsValBanco";

void Nada() noexcept {}

bool booSoloDigitos(const std::string& p_strParte) {
  return !p_strParte.empty() && p_strParte.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

clsValBanco::clsValBanco() : bytPesos_{1, 2, 4, 8, 5, 10, 9, 7, 3, 6} {}

// A part written with decimal digits alone (blanks around them allowed)
// becomes its number with zeros in front up to the part's length, as the
// format "0000" writes it. Any other text is kept as typed: a sign, a decimal
// comma, an exponent or a hexadecimal prefix never reads as a number.
std::string clsValBanco::strNormalizar(const std::string& p_strParte, int32_t p_intDigitos) {
  const std::string digitos = plataforma::Trim(p_strParte);
  if (!booSoloDigitos(digitos)) return p_strParte;
  const size_t primera = digitos.find_first_not_of('0');
  const std::string numero = primera == std::string::npos ? "0" : digitos.substr(primera);
  const int32_t faltan = p_intDigitos - static_cast<int32_t>(numero.size());
  return (faltan > 0 ? std::string(static_cast<size_t>(faltan), '0') : std::string()) + numero;
}

void clsValBanco::strEntidad(const std::string& p_strEntidad) {
  plataforma::Ejecutar(
      kClase, "Let_strEntidad", [&] { strEntidad_ = strNormalizar(p_strEntidad, 4); }, Nada);
}

void clsValBanco::strSucursal(const std::string& p_strSucursal) {
  plataforma::Ejecutar(
      kClase, "Let_strSucursal", [&] { strSucursal_ = strNormalizar(p_strSucursal, 4); }, Nada);
}

void clsValBanco::strDC(const std::string& p_strDC) {
  plataforma::Ejecutar(
      kClase, "Let_strDC", [&] { strDC_ = strNormalizar(p_strDC, 2); }, Nada);
}

void clsValBanco::strCuenta(const std::string& p_strCuenta) {
  plataforma::Ejecutar(
      kClase, "Let_strCuenta", [&] { strCuenta_ = strNormalizar(p_strCuenta, 10); }, Nada);
}

std::string clsValBanco::strEntidad() const {
  return plataforma::Atrapar(
      kClase, "Get_strEntidad", std::string(), [&] { return strEntidad_; }, Nada);
}

std::string clsValBanco::strSucursal() const {
  return plataforma::Atrapar(
      kClase, "Get_strSucursal", std::string(), [&] { return strSucursal_; }, Nada);
}

std::string clsValBanco::strDC() const {
  return plataforma::Atrapar(
      kClase, "Get_strDC", std::string(), [&] { return strDC_; }, Nada);
}

std::string clsValBanco::strCuenta() const {
  return plataforma::Atrapar(
      kClase, "Get_strCuenta", std::string(), [&] { return strCuenta_; }, Nada);
}

// Check digits that could not be computed never validate, whatever strDC
// holds: an empty strDC would otherwise match them. Every part must be
// written with decimal digits alone.
bool clsValBanco::booValidar() const {
  return plataforma::Atrapar(
      kClase, "booValidar", false,
      [&] {
        if (plataforma::Val(strEntidad_) == 0 || plataforma::Val(strCuenta_) == 0) return false;
        // Characters past those the check digits take must be digits too.
        for (const std::string* parte : {&strEntidad_, &strSucursal_, &strDC_, &strCuenta_}) {
          if (!booSoloDigitos(*parte)) return false;
        }
        std::string calculado;
        if (!Calcular_DC(calculado)) return false;
        return calculado == strDC_;
      },
      Nada);
}

bool clsValBanco::Calcular_DC(std::string& p_strDC) const {
  p_strDC.clear();
  return plataforma::Atrapar(
      kClase, "Calcular_DC", false,
      [&] {
        // Bank and branch take the weights from the third on, which is the same
        // as weighting "00" + bank + branch with all ten.
        const int32_t primero = intDigitoControl(strEntidad_ + strSucursal_, 3);
        const int32_t segundo = intDigitoControl(strCuenta_, 1);
        if (primero < 0 || segundo < 0) return false;
        p_strDC = std::to_string(primero) + std::to_string(segundo);
        return true;
      },
      Nada);
}

// The check digit of the digits weighted from the given weight on; -1 when
// one of them is missing or is not a digit.
int32_t clsValBanco::intDigitoControl(const std::string& p_strDigitos,
                                      int32_t p_intPrimerPeso) const {
  const int32_t cuantos = static_cast<int32_t>(bytPesos_.size()) - p_intPrimerPeso + 1;
  int32_t suma = 0;
  for (int32_t i = cuantos; i >= 1; --i) {
    const std::string c = plataforma::Mid(p_strDigitos, i, 1);
    if (!interno::booEsDigito(c)) return -1;
    suma += (c[0] - '0') * bytPesos_[static_cast<size_t>(i + p_intPrimerPeso - 2)];
  }
  const int32_t digito = 11 - suma % 11;
  if (digito == 10) return 1;
  if (digito == 11) return 0;
  return digito;
}

}  // namespace QZBase
