#pragma once

#include <cstdint>
#include <memory>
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

// Validator of the fixed number of a property: an optional type letter,
// seven digits and a control letter. Assign strValor (trimmed and
// upper-cased), then read booFmtCorrecto, booValCorrecto, intError (codes 1,
// 2 and 5) and the control letter. Owns its validation state. Shows no box:
// an internal failure counts as a failed reading and leaves no code.
class clsValNumFijo : public plataforma::Objeto {
 public:
  clsValNumFijo();
  ~clsValNumFijo() override;
  clsValNumFijo(const clsValNumFijo&) = delete;
  clsValNumFijo& operator=(const clsValNumFijo&) = delete;

  int16_t intError() const;
  std::string strValor() const;
  bool booValCorrecto() const;
  bool booAutoFormato() const;
  // True fills a short text with zeros at the next assignment.
  void booAutoFormato(bool p_booAutoFormato);
  bool booFmtCorrecto() const;
  std::string strLetraControl() const;
  void strValor(const std::string& p_strValor);
  // The type letter of the last successful reading, kept while the shape is
  // not right; empty for a number that begins with a digit.
  plataforma::Variant strTipo() const;

 private:
  void Asignar_Valor(const std::string& p_strValor);
  bool Analizar();
  bool Validar();
  void Limpiar_Resultado();
  std::string strAutoFormato(const std::string& p_strValor) const;
  template <class R, class Cuerpo>
  R Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept;

  std::unique_ptr<interno::clsValidacion> estado_;
  bool booAutoFormato_ = false;
  std::string strTipo_;
  std::string strLetraControl_;
};

}  // namespace QZBase
