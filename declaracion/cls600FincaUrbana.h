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

// The rules of an urban property record ("URBANA"): a full percentage for a
// new property, the street-type rule and the check of the fixed property
// number. Keeps no state; the controller owns one.
class cls600FincaUrbana : public plataforma::Objeto {
 public:
  // True when the record passes, after which an empty CATASTRO reads "N";
  // false after writing one note into the report (when one is given), or on
  // any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  // Sets PORCENTAJE to 100; raises its failures.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // After "SIGLAS" changed, blanks a street type that the table SIGLASCALLE
  // lacks and returns true; false otherwise. Failures show the error box
  // and give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);

 private:
  static bool booNumFijoAceptado(const QZDatos::clsRegistro& p_regDatos);
};

}  // namespace QZDeclaracion
