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

// The rules of a dossier record ("EXPEDIENTE"): defaults of a new dossier,
// the fields cleared with the complementary and closed flags, and the checks
// of protocol, closing date and previous dossier. Keeps no state; the
// controller owns one.
class cls600Expediente : public plataforma::Objeto {
 public:
  // True when the record passes; false after writing one note into the
  // report (when one is given), or on any failure, without a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  // Sets the current year, not sent, and the first type of "TIPOEXP";
  // raises its failures (a missing value list).
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // After "COMPLEMENTARIA" or "CERRADO" was cleared, empties the fields that
  // depend on it; true when it emptied them. Failures show the error box and
  // give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);

 private:
  static bool booValidarPasos(QZDatos::clsRegistro& p_regDatos,
                              const std::shared_ptr<clsValidacionInforme>& p_objValInforme);
  static const char* strCodigoFechaCierre(const QZDatos::clsRegistro& p_regDatos);
};

}  // namespace QZDeclaracion
