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

class clsTipoPublico;

// One column of a grid, edit-grid or list-view definition (one row of its
// table, the header row included). Built by the grid loaders and shared by
// the collection that holds it; plain values, never raises.
class clsDefGridItem : public plataforma::Objeto {
 public:
  bool booEditable() const { return booEditable_; }
  void booEditable(bool valor) { booEditable_ = valor; }
  const std::string& strNombre() const { return strNombre_; }
  int16_t intIndex() const { return intIndex_; }
  const std::string& strOrigenDato() const { return strOrigenDato_; }
  const std::shared_ptr<clsTipoPublico>& objTipoDato() const { return objTipoDato_; }
  int32_t lngAncho() const { return lngAncho_; }
  bool booFijo() const { return booFijo_; }
  bool booIndice() const { return booIndice_; }
  const std::string& strEtiqueta() const { return strEtiqueta_; }
  void strEtiqueta(const std::string& valor) { strEtiqueta_ = valor; }
  bool booCabecera() const { return booCabecera_; }
  void booDeSalida(bool valor) { booDeSalida_ = valor; }
  bool booDeSalida() const { return booDeSalida_; }
  int16_t intMaxLong() const { return intMaxLong_; }
  void booMostrarCero(bool valor) { booMostrarCero_ = valor; }
  bool booMostrarCero() const { return booMostrarCero_; }

  // Inside QZDatos only (the grid loaders):
  // Each setter asks for the key that only QZDatos' own code can make.
  void strNombre(const std::string& valor, const interno::LlaveDefiniciones&) {
    strNombre_ = valor;
  }
  void intIndex(int16_t valor, const interno::LlaveDefiniciones&) { intIndex_ = valor; }
  void strOrigenDato(const std::string& valor, const interno::LlaveDefiniciones&) {
    strOrigenDato_ = valor;
  }
  QZDATOS_INTERNO void objTipoDato(std::shared_ptr<clsTipoPublico> tipo,
                                   const interno::LlaveDefiniciones&);
  void lngAncho(int32_t valor, const interno::LlaveDefiniciones&) { lngAncho_ = valor; }
  void booFijo(bool valor, const interno::LlaveDefiniciones&) { booFijo_ = valor; }
  void booIndice(bool valor, const interno::LlaveDefiniciones&) { booIndice_ = valor; }
  void booCabecera(bool valor, const interno::LlaveDefiniciones&) { booCabecera_ = valor; }
  void intMaxLong(int16_t valor, const interno::LlaveDefiniciones&) { intMaxLong_ = valor; }

 private:
  bool booEditable_ = true;
  std::string strNombre_;
  int16_t intIndex_ = 0;
  std::string strOrigenDato_;
  std::shared_ptr<clsTipoPublico> objTipoDato_;
  int32_t lngAncho_ = 0;
  bool booFijo_ = false;
  bool booIndice_ = false;
  std::string strEtiqueta_;
  bool booCabecera_ = false;
  bool booDeSalida_ = false;
  int16_t intMaxLong_ = 0;
  bool booMostrarCero_ = false;
};

}  // namespace QZDatos
