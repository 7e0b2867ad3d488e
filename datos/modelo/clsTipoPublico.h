#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "datos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZBase {
class clsColPropiedades;
}

namespace QZDATOS_API QZDatos {

class clsListaValores;
class clsTipoPrivado;
class iDigitosImporte;

// A presentation type: a storage type with the row of display properties
// (length, digits, separators, mask, case, value list) that the screen
// agent reads, and the conversions between the stored, display and edit
// forms. Created only by the type catalogue, one per key, shared by every
// definition that uses it; it keeps the catalogue alive for the currency
// digits. The conversions never fail (any failure gives ""); the kind tests
// raise 91 without a storage type, booConSigno 13 for a non-numeric one.
class clsTipoPublico : public plataforma::Objeto {
 public:
  // Attaches (or, with null, detaches) the value list.
  void objListaValores(std::shared_ptr<clsListaValores> p_objListaValores);
  const std::shared_ptr<clsListaValores>& objListaValores() const { return objListaValores_; }
  const std::string& strClave() const { return strClave_; }
  // The storage type; null when its key was not in the catalogue.
  const std::shared_ptr<clsTipoPrivado>& objTipoPrivado() const { return objTipoPrivado_; }
  // Returns LONGITUD, 0 when not valued; raises 13 when it is not a number.
  int16_t intMaxLong() const;
  std::string strListaValores() const;
  bool booTieneListaValores() const;
  bool booTieneTablaValores() const;
  std::string strTablaValores() const;
  bool booListaFija() const;
  bool booTexto() const;
  bool booNumerico() const;
  bool booNumericoEntero() const;
  bool booNumericoDecimal() const;
  bool booNumericoDoble() const;
  bool booImporte() const;
  // True for a decimal storage type unless DECIMALES is valued and 0.
  bool booEsDecimal() const;
  // Returns ENTEROS, or the currency's integer digits for an amount; 0 on
  // any failure.
  int16_t intEnteros() const;
  // Returns DECIMALES, or the currency's decimal digits for an amount; 0
  // when the type is not decimal.
  int16_t intDecimales() const;
  // The text getters below and booMayusculas answer "" or false on any failure.
  std::string strSeparadorDecimal() const;
  std::string strSeparadorFecha() const;
  std::string strMascara() const;
  bool booMayusculas() const;
  std::string strCaracteres() const;
  // Returns the flag SIGNO; raises 13 for a storage type that is not numeric.
  bool booConSigno() const;
  bool booFecha() const;
  bool booBooleano() const;
  bool booObjeto() const;
  bool booListaRegistros() const;
  bool booRegistro() const;

  // The four conversions between value forms; each gives "" on any failure.
  std::string strXtoPValor(const std::string& p_strXValor, bool p_booMostrarCero = false) const;
  std::string strPtoXValor(const std::string& p_strPValor) const;
  std::string strPtoEValor(const std::string& p_strPValor, int16_t p_intMaxLong) const;
  std::string strEtoPValor(const std::string& p_strEValor, int16_t p_intMaxLong,
                           bool p_booMostrarCero = false) const;

  // Inside QZDatos only (the type catalogue and the conversions); the
  // setters are hidden, so that nothing outside the library can call them:
  QZDATOS_INTERNO void strClave(const std::string& p_strClave);
  QZDATOS_INTERNO void objTipoPrivado(std::shared_ptr<clsTipoPrivado> p_objTipo);
  // Gives the row to the type's row reader, creating the reader first.
  QZDATOS_INTERNO void objPropiedades(std::shared_ptr<plataforma::Collection> p_colFila);
  // The row reader; null until a row is given.
  const std::shared_ptr<QZBase::clsColPropiedades>& objPropiedades() const {
    return objPropiedades_;
  }
  QZDATOS_INTERNO void objTiposLista(std::shared_ptr<iDigitosImporte> p_objTiposLista);
  // Returns the property row reader; raises 91 when no row was given.
  const QZBase::clsColPropiedades& Propiedades() const;

 private:
  const clsTipoPrivado& TipoPrivado() const;
  const iDigitosImporte& TiposLista() const;
  bool booBandera(const char* p_strNombre) const;
  std::string strTextoSinFallos(const char* p_strNombre) const;

  std::string strClave_;
  std::shared_ptr<clsTipoPrivado> objTipoPrivado_;
  std::shared_ptr<QZBase::clsColPropiedades> objPropiedades_;
  std::shared_ptr<clsListaValores> objListaValores_;
  std::shared_ptr<iDigitosImporte> objTiposLista_;
};

}  // namespace QZDatos
