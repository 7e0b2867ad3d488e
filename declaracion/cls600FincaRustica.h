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

// The rules of a rural property record ("RUSTICA"): only the mandatory
// fields are checked. Keeps no state; the controller owns one.
class cls600FincaRustica : public plataforma::Objeto {
 public:
  // True when the record passes; false after writing one note into the
  // report (when one is given), or on any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  // Sets no default.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // Changes nothing: no field of the record depends on another; false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
};

}  // namespace QZDeclaracion
