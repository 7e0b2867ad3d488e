#pragma once

#include <memory>
#include <string>

#include "declaracion/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDatos {
class clsRegistro;
}

namespace QZDECLARACION_API QZDeclaracion {

class clsValidacionInforme;

// The rules of the presenter's stored record ("PRESENTA"): the mandatory
// fields and the tax identification number. Keeps no state; the controller
// owns one, and the host may create one.
class cls600Presenta : public plataforma::Objeto {
 public:
  // Sets no default.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // Changes nothing: no field of the record depends on another; false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // True when the record passes; false after writing one note into the
  // report (when one is given), or on any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
};

}  // namespace QZDeclaracion
