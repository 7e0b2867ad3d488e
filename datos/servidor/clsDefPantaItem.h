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

// One control of a screen definition: the control and its kind, the record
// field it shows with its presentation type, its label, tab order, maximum
// length and output-only flag. Built by the screen loader and shared with
// its screen; after building only the caption and the two flags change.
// Never raises.
class clsDefPantaItem : public plataforma::Objeto {
 public:
  bool booEditable() const { return booEditable_; }
  void booEditable(bool valor) { booEditable_ = valor; }
  const std::string& strNombre() const { return strNombre_; }
  const std::string& strOrigenDato() const { return strOrigenDato_; }
  const std::shared_ptr<clsTipoPublico>& objTipoDato() const { return objTipoDato_; }
  const std::string& strTipoDato() const { return strTipoDato_; }
  int16_t intMaxLong() const { return intMaxLong_; }
  const std::string& strControl() const { return strControl_; }
  int16_t intIndex() const { return intIndex_; }
  const std::string& strTipoControl() const { return strTipoControl_; }
  void booDeSalida(bool valor) { booDeSalida_ = valor; }
  bool booDeSalida() const { return booDeSalida_; }
  const std::string& strAsociado() const { return strAsociado_; }
  int16_t intTabIndex() const { return intTabIndex_; }
  const std::string& strControlEtiqueta() const { return strControlEtiqueta_; }
  int16_t intIndexEtiqueta() const { return intIndexEtiqueta_; }
  void strEtiqueta(const std::string& valor) { strEtiqueta_ = valor; }
  const std::string& strEtiqueta() const { return strEtiqueta_; }
  const std::string& strCarRellenoEtiq() const { return strCarRellenoEtiq_; }

  // The kind tests compare the control-kind code exactly.
  bool booEsTextBox() const { return strTipoControl_ == "TBX"; }
  bool booEsEtiqueta() const { return strTipoControl_ == "LBL"; }
  bool booEsFrame() const { return strTipoControl_ == "FRA"; }
  bool booEsOptionButton() const { return strTipoControl_ == "OPB"; }
  bool booEsCheckBox() const { return strTipoControl_ == "CHK"; }
  bool booEsBoton() const { return strTipoControl_ == "BOT"; }
  bool booEsListView() const { return strTipoControl_ == "LSV"; }
  bool booEsGrid() const { return strTipoControl_ == "GRD"; }
  bool booEsEditGrid() const { return strTipoControl_ == "EDGRD"; }
  bool booEsTipoGrid() const { return booEsGrid() || booEsEditGrid(); }
  bool booEsTabStrip() const { return strTipoControl_ == "TBS"; }
  bool booEsTabDialog() const { return strTipoControl_ == "TAB"; }

  // Inside QZDatos only (the screen loader and the screen definition):
  // Each setter asks for the key that only QZDatos' own code can make.
  void strNombre(const std::string& valor, const interno::LlaveDefiniciones&) {
    strNombre_ = valor;
  }
  void strOrigenDato(const std::string& valor, const interno::LlaveDefiniciones&) {
    strOrigenDato_ = valor;
  }
  QZDATOS_INTERNO void objTipoDato(std::shared_ptr<clsTipoPublico> tipo,
                                   const interno::LlaveDefiniciones&);
  void strTipoDato(const std::string& valor, const interno::LlaveDefiniciones&) {
    strTipoDato_ = valor;
  }
  void intMaxLong(int16_t valor, const interno::LlaveDefiniciones&) { intMaxLong_ = valor; }
  void strControl(const std::string& valor, const interno::LlaveDefiniciones&) {
    strControl_ = valor;
  }
  void intIndex(int16_t valor, const interno::LlaveDefiniciones&) { intIndex_ = valor; }
  void strTipoControl(const std::string& valor, const interno::LlaveDefiniciones&) {
    strTipoControl_ = valor;
  }
  void strAsociado(const std::string& valor, const interno::LlaveDefiniciones&) {
    strAsociado_ = valor;
  }
  void intTabIndex(int16_t valor, const interno::LlaveDefiniciones&) { intTabIndex_ = valor; }
  void strControlEtiqueta(const std::string& valor, const interno::LlaveDefiniciones&) {
    strControlEtiqueta_ = valor;
  }
  void intIndexEtiqueta(int16_t valor, const interno::LlaveDefiniciones&) {
    intIndexEtiqueta_ = valor;
  }
  void strCarRellenoEtiq(const std::string& valor, const interno::LlaveDefiniciones&) {
    strCarRellenoEtiq_ = valor;
  }

 private:
  bool booEditable_ = true;
  std::string strNombre_;
  std::string strOrigenDato_;
  std::shared_ptr<clsTipoPublico> objTipoDato_;
  std::string strTipoDato_;
  int16_t intMaxLong_ = 0;
  std::string strControl_;
  int16_t intIndex_ = 0;
  std::string strTipoControl_;
  bool booDeSalida_ = false;
  std::string strAsociado_;
  int16_t intTabIndex_ = 0;
  std::string strControlEtiqueta_;
  int16_t intIndexEtiqueta_ = 0;
  std::string strEtiqueta_;
  std::string strCarRellenoEtiq_;
};

}  // namespace QZDatos
