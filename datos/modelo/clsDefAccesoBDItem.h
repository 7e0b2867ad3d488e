#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDatos::interno {
class LlaveDefiniciones;
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

class clsTipoPrivado;

// One item of a table access definition: the record field, its column, its
// storage type, an optional fixed value and default WHERE operator, and the
// numbered keys (1 to 9) it belongs to. Created and filled only inside
// QZDatos; shared with its definition. A key text naming a key twice raises
// 457.
class clsDefAccesoBDItem : public plataforma::Objeto {
 public:
  const std::string& strNombre() const { return strNombre_; }
  int16_t intIndice() const { return intIndice_; }
  const std::shared_ptr<clsTipoPrivado>& objTipo() const { return objTipo_; }
  const std::string& strField() const { return strField_; }
  const std::string& strOperador() const { return strOperador_; }
  // Whether the item belongs to key p_intClave; with 0, to any key.
  bool booEsClave(int16_t p_intClave) const;

  // Inside QZDatos only (the loader, the query object and the connection):
  // Each setter asks for the key that only QZDatos' own code can make.
  void strNombre(const std::string& valor, const interno::LlaveDefiniciones&) {
    strNombre_ = valor;
  }
  void intIndice(int16_t valor, const interno::LlaveDefiniciones&) { intIndice_ = valor; }
  void objTipo(std::shared_ptr<clsTipoPrivado> tipo, const interno::LlaveDefiniciones&) {
    objTipo_ = std::move(tipo);
  }
  void strField(const std::string& valor, const interno::LlaveDefiniciones&) { strField_ = valor; }
  void strOperador(const std::string& valor, const interno::LlaveDefiniciones&) {
    strOperador_ = valor;
  }
  const std::string& strValorFijo() const { return strValorFijo_; }
  void strValorFijo(const std::string& valor, const interno::LlaveDefiniciones&) {
    strValorFijo_ = valor;
  }
  // True when the fixed value is not blank.
  bool booTieneValorFijo() const;
  // Adds each digit of a key text to the keys of the item; other characters
  // are skipped. Raises 457 for a digit already present.
  void strClaves(const std::string& claves, const interno::LlaveDefiniciones&) {
    AgregarClaves(claves);
  }
  // The column as the engine reads it, quoted.
  std::string strSQLField() const;

 private:
  void AgregarClaves(const std::string& claves);

  std::string strNombre_;
  int16_t intIndice_ = 0;
  std::shared_ptr<clsTipoPrivado> objTipo_;
  std::string strField_;
  std::string strValorFijo_;
  std::string strOperador_;
  std::bitset<10> claves_;
};

}  // namespace QZDatos
