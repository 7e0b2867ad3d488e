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

// The rules of a presenter record ("PRESENTADOR"): the street-type
// rule and the check of the tax identification number. Keeps no state; the
// controller owns one.
class cls600Presentador : public plataforma::Objeto {
 public:
  // Sets no default.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // After "SIGLAS" changed, blanks a street type that the table SIGLASCALLE
  // lacks and returns true; false otherwise. Failures show the error box
  // and give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // True when the record passes; false after writing one note into the
  // report (when one is given), or on any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
};

}  // namespace QZDeclaracion
