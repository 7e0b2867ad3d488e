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

// Order of the fields of a typed date.
enum tipFormatoFecha : int32_t {
  tipffDDMMAAAA = 0,  // day, month, year
  tipffaaaammdd = 1,  // year, month, day
};

// Validator of a date typed as text, in either order, with or without
// separators: assign strValor, then read booFmt_Correcto (shape of a date),
// booVal_Correcto (a real date within the year bounds), intError and the
// parts and formatted forms. Owns its validation state. Reports bad texts
// through codes 1 to 4 (shape) and 10 to 16 (value); an internal failure
// shows the "[n]:" box and leaves the code 100. Never raises.
class clsValFecha : public plataforma::Objeto {
 public:
  clsValFecha();
  ~clsValFecha() override;
  clsValFecha(const clsValFecha&) = delete;
  clsValFecha& operator=(const clsValFecha&) = delete;

  using OptSeparador = std::optional<plataforma::Variant>;

  int16_t intDia() const;
  // The formatted getters with a separator take the first character of the
  // argument's text; missing, empty or beginning with a blank, the separator
  // typed in the date or else "/".
  std::string strFechaS_ddmmaa(const OptSeparador& p_strSeparador = std::nullopt) const;
  std::string strFechaS_ddmmaaaa(const OptSeparador& p_strSeparador = std::nullopt) const;
  std::string strFechaS_aammdd(const OptSeparador& p_strSeparador = std::nullopt) const;
  std::string strFechaS_aaaammdd(const OptSeparador& p_strSeparador = std::nullopt) const;
  std::string strFecha_ddmmaa() const;
  std::string strFecha_ddmmaaaa() const;
  std::string strFecha() const;
  std::string strFechaS() const;
  // yymmdd as text; the empty variant value while the shape is not right.
  plataforma::Variant strFecha_aammdd() const;
  std::string strFecha_aaaammdd() const;
  int16_t intNum_Digitos_Dia() const;
  int16_t intNum_Digitos_Mes() const;
  int16_t intNum_Digitos_Ano() const;
  int16_t intMes() const;
  int16_t intAno() const;
  int16_t intAno_con_siglo() const;
  // Each character is accepted as the separator after the first field; ""
  // accepts any character that is not a digit.
  void strSeparadores_Validos(const std::string& p_strSeparadores);
  void Formato(tipFormatoFecha p_Formato);
  std::string strSeparadores_Validos() const;
  tipFormatoFecha Formato() const;
  int16_t intAno_Menor_Valido() const;
  int16_t intAno_Mayor_Valido() const;
  // The year bounds take only values from 1500 to 2500 that keep the lower
  // bound below the upper one; any other value is ignored.
  void intAno_Mayor_Valido(int16_t p_intAno);
  void intAno_Menor_Valido(int16_t p_intAno);
  std::string strDia() const;
  bool booFmt_Correcto() const;
  bool booVal_Correcto() const;
  bool booHay_Separador() const;
  std::string strMes() const;
  std::string strSeparador() const;
  std::string strAno() const;
  std::string strMes_mm() const;
  std::string strDia_dd() const;
  std::string strAno_aaaa() const;
  std::string strAno_aa() const;
  std::string strAno_con_Siglo() const;
  // Assigns the text, unchanged; when it differs from the one held, analyses
  // it and, when its shape is right, checks the date. A change of a setting
  // analyses an assigned text again at once.
  void strValor(const std::string& p_strValor);
  std::string strValor() const;
  int16_t intError() const;

 private:
  // Where a field stands in the order, which decides what may follow it.
  enum class Lugar { Primero, Mes, Ultimo };
  struct Campo {
    std::string strDigitos;
    int16_t intDigitos = 0;
    int16_t intValor = 0;
  };

  void Analizar();
  bool Analizar_Dia(int16_t& p_intPosicion, Lugar p_lugar);
  bool Analizar_Mes(int16_t& p_intPosicion);
  bool Analizar_Ano(int16_t& p_intPosicion, Lugar p_lugar);
  bool LeerCampo(int16_t& p_intPosicion, int16_t p_intMaxDigitos, Lugar p_lugar, Campo& p_campo);
  void Asignar_Siglo_Ano();
  void Validar();
  static bool booEsBisiesto(int32_t p_intAno);
  void Iniciar_Propiedades();
  void CambiarAjuste();
  std::string strSeparadorFormato(const OptSeparador& p_strSeparador) const;
  void Tratar_Error(const char* p_strTitulo) const noexcept;
  template <class R, class Cuerpo>
  R Atrapar(const char* p_strRutina, const char* p_strTitulo, R p_vacio,
            Cuerpo&& p_cuerpo) const noexcept;
  template <class R, class Cuerpo>
  R Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept;
  template <class Cuerpo>
  void Ejecutar(const char* p_strRutina, const char* p_strTitulo, Cuerpo&& p_cuerpo) noexcept;

  std::unique_ptr<interno::clsValidacion> estado_;
  tipFormatoFecha Formato_ = tipffDDMMAAAA;
  std::string strSeparadores_Validos_;
  int16_t intAno_Menor_Valido_ = 1500;
  int16_t intAno_Mayor_Valido_ = 2500;

  Campo dia_;
  Campo mes_;
  Campo ano_;
  bool booHay_Separador_ = false;
  std::string strSeparador_ = "0";
  int16_t intAno_con_siglo_ = 0;
  std::string strAno_con_Siglo_;
  // Set by a field reader whose field is wrong.
  bool booError_Campo_ = false;
};

}  // namespace QZBase
