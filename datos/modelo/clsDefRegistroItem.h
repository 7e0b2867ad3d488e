#pragma once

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

// One field of a record definition: name, position, storage type, mandatory
// flag, counter value and the definition of nested records. Shared; holds
// its storage type. Only QZDatos sets name, type and position.
class clsDefRegistroItem : public plataforma::Objeto {
 public:
  bool booObligatorio() const { return booObligatorio_; }
  void booObligatorio(bool valor) { booObligatorio_ = valor; }
  int32_t lngContador() const { return lngContador_; }
  const std::string& strDefinicion() const { return strDefinicion_; }
  int16_t intIndice() const { return intIndice_; }
  const std::shared_ptr<clsTipoPrivado>& objTipo() const { return objTipo_; }
  const std::string& strNombre() const { return strNombre_; }

  // Inside QZDatos only (the loaders, the access definition, AddDefItem):
  // Each setter asks for the key that only QZDatos' own code can make.
  void lngContador(int32_t valor, const interno::LlaveDefiniciones&) { lngContador_ = valor; }
  void strDefinicion(const std::string& valor, const interno::LlaveDefiniciones&) {
    strDefinicion_ = valor;
  }
  void intIndice(int16_t valor, const interno::LlaveDefiniciones&) { intIndice_ = valor; }
  void objTipo(std::shared_ptr<clsTipoPrivado> tipo, const interno::LlaveDefiniciones&) {
    objTipo_ = std::move(tipo);
  }
  void strNombre(const std::string& valor, const interno::LlaveDefiniciones&) {
    strNombre_ = valor;
  }

 private:
  std::string strNombre_;
  int16_t intIndice_ = 0;
  std::shared_ptr<clsTipoPrivado> objTipo_;
  bool booObligatorio_ = false;
  int32_t lngContador_ = 0;
  std::string strDefinicion_;
};

}  // namespace QZDatos
