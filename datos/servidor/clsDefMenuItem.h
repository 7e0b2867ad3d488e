#pragma once

#include <cstdint>
#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

// One entry of a menu definition: the menu control and index, the action
// (its key in its menu), the toolbar button, the view it applies to, the
// check flag and the caption. Plain public values, empty at creation; held
// by its menu and shared with the screen agent. Never raises.
class clsDefMenuItem : public plataforma::Objeto {
 public:
  const std::string& strControl() const { return strControl_; }
  void strControl(const std::string& valor) { strControl_ = valor; }
  int16_t intIndex() const { return intIndex_; }
  void intIndex(int16_t valor) { intIndex_ = valor; }
  const std::string& strAccion() const { return strAccion_; }
  void strAccion(const std::string& valor) { strAccion_ = valor; }
  const std::string& strBoton() const { return strBoton_; }
  void strBoton(const std::string& valor) { strBoton_ = valor; }
  const std::string& strVista() const { return strVista_; }
  void strVista(const std::string& valor) { strVista_ = valor; }
  bool booCheck() const { return booCheck_; }
  void booCheck(bool valor) { booCheck_ = valor; }
  const std::string& strEtiqueta() const { return strEtiqueta_; }
  void strEtiqueta(const std::string& valor) { strEtiqueta_ = valor; }

 private:
  std::string strControl_;
  int16_t intIndex_ = 0;
  std::string strAccion_;
  std::string strBoton_;
  std::string strVista_;
  bool booCheck_ = false;
  std::string strEtiqueta_;
};

}  // namespace QZDatos
