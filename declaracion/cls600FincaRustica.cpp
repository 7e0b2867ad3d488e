/*
 * Checks a rural property by handing the record to the shared mandatory-field check under the
 * block "RUSTICA".
 */
#include "declaracion/cls600FincaRustica.h"

#include "declaracion/interno/Reglas.h"

namespace QZDeclaracion {

bool cls600FincaRustica::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return interno::booValidarObligatoriosYNIF("cls600FincaRustica", p_regDatos, p_objValInforme,
                                             "RUSTICA", false);
}

// Kept so that the class offers the same three calls as the other record rules; neither this nor
// booCalcular reads its arguments.
void cls600FincaRustica::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>&) {}

bool cls600FincaRustica::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>&,
                                     const std::string&) {
  return false;
}

}  // namespace QZDeclaracion
