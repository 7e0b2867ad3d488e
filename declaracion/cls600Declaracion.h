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

// The rules of a declaration record ("DECLARACION"): initial values,
// recalculation after a field changed, the liquidation down to the total to
// pay and the validation into a report, with two yes/no questions. Keeps no
// state; the controller owns one. Amounts are fixed-point values rounded to
// the current currency's decimals.
class cls600Declaracion : public plataforma::Objeto {
 public:
  // True when the declaration may be accepted; false after writing at most
  // one note into the report (when one is given), after the user answered
  // Yes to a question, or on any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  // Blanks MONEDA; a declaration that goes into a dossier (p_regExp given)
  // gets mode "3". Failures show the error box.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::shared_ptr<QZDatos::clsRegistro>& p_regExp);
  // Recalculates what depends on the field (exact upper-case name); true
  // when the record changed or may have changed. Failures show the error box
  // and give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // Works out the reduction, the bases, the tax, the allowance and the
  // amounts to pay from the inputs. A failure shows the error box and leaves
  // the steps already written.
  void Liquidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);

 private:
  static void LiquidarPasos(QZDatos::clsRegistro& p_regDatos);
  static bool booCalcularOperacion(QZDatos::clsRegistro& p_regDatos);
  static void CalcularExencion(QZDatos::clsRegistro& p_regDatos);
  static bool booCalcularClase(QZDatos::clsRegistro& p_regDatos);
  static bool booValidarPasos(QZDatos::clsRegistro& p_regDatos,
                              const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  static bool booOperacionDeLaModalidad(const QZDatos::clsRegistro& p_regDatos);
  static bool booParticipacionesCompletas(const QZDatos::clsRegistro& p_regDatos);
  static bool booValidarOperacionConPrecio(
      QZDatos::clsRegistro& p_regDatos,
      const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  static bool booPreguntaSi(const std::string& p_strCodigo);
};

}  // namespace QZDeclaracion
