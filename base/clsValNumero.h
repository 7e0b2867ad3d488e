#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBase {
namespace interno {
class clsValidacion;
}  // namespace interno
}  // namespace QZBase

namespace QZBASE_API QZBase {

// Validator of a signed decimal number typed as text: assign strValor, then
// read booFmt_Correcto, booVal_Correcto, intError and the parts. The shape
// decides everything. Owns its validation state. Reports bad texts through
// its flags and codes (1 to 3); an internal failure shows the "[n]:" box and
// leaves the code 100. Never raises.
class clsValNumero : public plataforma::Objeto {
 public:
  clsValNumero();
  ~clsValNumero() override;
  clsValNumero(const clsValNumero&) = delete;
  clsValNumero& operator=(const clsValNumero&) = delete;

  // Gives the integer digits grouped by thousands with the first character
  // of the separator's text ("." when it is missing, none when it is empty).
  std::string strEntero_con_miles(
      const std::optional<plataforma::Variant>& p_strSeparador_de_miles = std::nullopt) const;
  int16_t intError() const;
  bool booVal_Correcto() const;
  bool booFmt_Correcto() const;
  std::string strValor() const;
  bool booEs_Cero() const;
  bool booEs_Decimal() const;
  std::string strSeparador_Decimal() const;
  double dblValor_Entero() const;
  double dblValor_Numerico() const;
  double dblValor_Decimal() const;
  std::string strValor_Entero() const;
  std::string strValor_Decimal() const;
  int16_t intNum_Enteros() const;
  int16_t intNum_Decimales() const;
  std::string strSigno() const;
  bool booNegativo() const;
  bool booPositivo() const;
  int16_t intNum_Ceros_Izquierda() const;
  bool booTiene_Signo() const;
  // Assigns the text, unchanged, and analyses it when it differs from the
  // one held.
  void strValor(const std::string& p_strValor);
  // Each character is accepted as the decimal separator; "" accepts any
  // character that is not a digit. A change analyses an assigned text again.
  void strSeparadores_Decimales_Validos(const std::string& p_strSeparadores);
  std::string strSeparadores_Decimales_Validos() const;

 private:
  void Analizar();
  void Iniciar_Propiedades();
  void Tratar_Error(const char* p_strTitulo) const noexcept;
  template <class R, class Cuerpo>
  R Atrapar(const char* p_strRutina, const char* p_strTitulo, R p_vacio,
            Cuerpo&& p_cuerpo) const noexcept;
  template <class R, class Cuerpo>
  R Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept;
  template <class Cuerpo>
  void Ejecutar(const char* p_strTitulo, Cuerpo&& p_cuerpo) noexcept;

  std::unique_ptr<interno::clsValidacion> estado_;
  std::string strSeparadores_Decimales_Validos_;

  bool booTiene_Signo_ = false;
  std::string strSigno_ = " ";
  bool booPositivo_ = false;
  bool booNegativo_ = false;
  int16_t intNum_Ceros_Izquierda_ = 0;
  int16_t intNum_Enteros_ = 0;
  std::string strValor_Entero_;
  double dblValor_Entero_ = 0;
  bool booEs_Decimal_ = false;
  std::string strSeparador_Decimal_ = " ";
  int16_t intNum_Decimales_ = 0;
  std::string strValor_Decimal_;
  double dblValor_Decimal_ = 0;
  bool booEs_Cero_ = false;
  double dblValor_Numerico_ = 0;
};

}  // namespace QZBase
