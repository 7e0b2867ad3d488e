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

// The rules of a notary office record ("NOTARIA"): a new office starts
// without code, and a code already stored in the working database is
// refused. Keeps no state; the controller owns one.
class cls600Notaria : public plataforma::Objeto {
 public:
  // Sets CODIGO to the empty text; raises its failures.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // Changes nothing: no field of the record depends on another; false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // True when the record passes; false after writing one note into the
  // report (when one is given), or on any failure, without a box. A lookup
  // that fails shows its detail box and refuses the code.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);

 private:
  // True when an office of that code is stored, or when the lookup failed.
  static bool booExisteCodNotaria(const std::string& p_strCodigo);
};

}  // namespace QZDeclaracion
