#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsTipoBD;
class iDigitosImporte;

// A storage type (TX, NE, ND, NB, IM, FE, BO, OBJ, LREG, REG): the kind of
// value a field holds, its stored form and, through its column type, its
// SQL literal. Created only by the type catalogue; shared by the definitions
// that use it. It keeps the catalogue alive (for the currency digits) and
// the catalogue keeps it until the catalogue's Cerrar. Conversion failures
// are raised to the caller (6, 13, 94; 91 without a column type).
class clsTipoPrivado : public plataforma::Objeto {
 public:
  // The kinds of storage type, decided once from the key.
  enum class Clase { Otra, TX, NE, ND, NB, IM, FE, BO, OBJ, LREG, REG };

  clsTipoPrivado();

  const std::string& strClave() const { return strClave_; }
  uint8_t bytEnterosImporte() const;
  uint8_t bytDecimalesImporte() const;
  bool booTexto() const { return clase_ == Clase::TX; }
  bool booNumerico() const;
  bool booNumericoEntero() const { return clase_ == Clase::NE; }
  bool booNumericoDecimal() const { return clase_ == Clase::ND; }
  bool booNumericoDoble() const { return clase_ == Clase::NB; }
  bool booImporte() const { return clase_ == Clase::IM; }
  bool booFecha() const { return clase_ == Clase::FE; }
  bool booBooleano() const { return clase_ == Clase::BO; }
  bool booObjeto() const { return clase_ == Clase::OBJ; }
  bool booListaRegistros() const { return clase_ == Clase::LREG; }
  bool booRegistro() const { return clase_ == Clase::REG; }

  // Reads a stored form as a value of this type. Raises 6 for an NE number
  // outside 32 bits, an ND or IM number outside the currency range, or an NB
  // number beyond a double; unreadable numbers give 0 and unreadable dates
  // the zero date.
  plataforma::Variant varXValorTo(const std::string& p_strXValor) const;
  // Writes a value in stored form; std::nullopt is the absent text (an FE or
  // BO field without value, every OBJ, LREG and REG field). Raises 94 for a
  // null number or text, 13 for a value that does not convert, 6 out of range.
  std::optional<std::string> strToXValor(const plataforma::Variant& p_valor) const;
  // Returns the SQL literal of a stored form through the column type; raises
  // 91 when the type has no column type, and what the column type raises.
  std::string strXtoSQLValor(const std::string& p_strXValor) const;

  // Inside QZDatos only (the type catalogue and the records); the setters
  // are hidden, so that nothing outside the library can call them:
  QZDATOS_INTERNO void strClave(const std::string& clave);
  const std::shared_ptr<clsTipoBD>& objTipoBD() const { return objTipoBD_; }
  QZDATOS_INTERNO void objTipoBD(std::shared_ptr<clsTipoBD> tipo);
  QZDATOS_INTERNO void objTiposLista(std::shared_ptr<iDigitosImporte> catalogo);
  bool booEsDecimalPrivado() const;
  Clase clase() const { return clase_; }

 private:
  plataforma::Variant MonedaDeXValor(const std::string& texto) const;
  plataforma::Variant FechaDeXValor(const std::string& texto) const;
  std::optional<std::string> XValorDeFecha(const plataforma::Variant& valor) const;

  std::string strClave_;
  Clase clase_ = Clase::Otra;
  std::shared_ptr<clsTipoBD> objTipoBD_;
  std::shared_ptr<iDigitosImporte> catalogo_;
};

}  // namespace QZDatos
