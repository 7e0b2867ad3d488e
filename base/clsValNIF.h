#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZBase {
namespace interno {
class clsValidacion;
}  // namespace interno
}  // namespace QZBase

namespace QZBASE_API QZBase {

// Validator of Spanish tax identification numbers: a person's (NIF) or an
// entity's (CIF). Assign strValor (trimmed and upper-cased), then read the
// shape and value flags, the kind of holder and the control characters.
// Owns its validation state. Reports bad texts through codes 1 to 5; an
// internal failure of a reading shows the "[n]:" box and leaves the failure's
// number as the code. Never raises.
class clsValNIF : public plataforma::Objeto {
 public:
  clsValNIF();
  ~clsValNIF() override;
  clsValNIF(const clsValNIF&) = delete;
  clsValNIF& operator=(const clsValNIF&) = delete;

  // Kinds of holder: True when the last reading succeeded as that kind with
  // that type character.
  bool booPFNormal() const;
  bool booPFMenorDeEdad() const;
  bool booPFResidenteEnExtranjero() const;
  // Foreigners' numbers beginning with X, Y or Z.
  bool booPFExtranjeroConNie() const;
  bool booPFExtranjeroConNieNoResidente() const;
  bool booPFExtranjeroSinNie() const;
  bool booPFProvisionalQrt() const;
  bool booPJSociedadAnonima() const;
  bool booPJSociedadLimitada() const;
  // Also civil partnerships (J).
  bool booPJSociedadColectiva() const;
  bool booPJSociedadComanditaria() const;
  // Also temporary unions of companies (U).
  bool booPJComunidadDeBienes() const;
  bool booPJSociedadCooperativa() const;
  // Also religious bodies (R) and entities of no other kind (V).
  bool booPJAsociacion() const;
  bool booPJComunidadDePropietarios() const;
  bool booPJEntidadNoResidente() const;
  bool booPJCorporacionLocal() const;
  bool booPJOrganismoAutonomo() const;
  bool booPJOrganoDeLaAdministracion() const;
  bool booPJOrganismoEstatalLocal() const;
  bool booPJProvisionalQrt() const;
  bool booDesconocido() const;
  // True accepts every non-empty text as right; a change reads an assigned
  // text again with no forced kind.
  void booDesconocido(bool p_booDesconocido);
  int16_t intError() const;
  std::string strValor() const;
  bool booVal_Correcto() const;
  bool booAutoFormato() const;
  // True fills a short text with zeros at the next assignment.
  void booAutoFormato(bool p_booAutoFormato);
  bool booFmt_Correcto() const;
  bool booPJ() const;
  std::string strLetra_Control() const;
  std::string strDigito_Control() const;
  bool booPF() const;
  // Assigns the text, read as a person's number or else as an entity's.
  void strValor(const std::string& p_strValor);
  // Assigns the text, read only as a person's number.
  void strValorNIF(const std::string& p_strValor);
  // Assigns the text, read only as an entity's number.
  void strValorCIF(const std::string& p_strValor);

 private:
  void Asignar_Valor(const std::string& p_strValor, int16_t p_intTipo = 0);
  bool Analizar(int16_t p_intTipo);
  bool Validar(int16_t p_intTipo);
  bool AnalizarComoNif();
  bool AnalizarComoCif();
  void LeerWComoEntidad();
  static std::string strLetrasTipo(const std::string& p_strTipo);
  static std::string strTipoEquivalente(const std::string& p_strTipo,
                                        const std::string& p_strCaracter);
  static int16_t intPosicionTipo(const std::string& p_strTipo, const std::string& p_strCaracter);
  int16_t intMarcarTipo(const std::string& p_strTipo, const std::string& p_strCaracter);
  bool booEsTipo(const std::string& p_strTipo, const std::string& p_strCaracter) const;
  void Limpiar_Resultado();
  std::string strAutoFormato(const std::string& p_strValor) const;
  void Tratar_Error(const char* p_strTitulo) noexcept;
  template <class R, class Cuerpo>
  R Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept;

  std::unique_ptr<interno::clsValidacion> estado_;
  bool booAutoFormato_ = false;
  bool booDesconocido_ = false;
  bool booPJ_ = false;
  bool booPF_ = false;
  std::string strLetra_Control_;
  std::string strDigito_Control_;
  std::string strMarcasTipo_;
};

}  // namespace QZBase
