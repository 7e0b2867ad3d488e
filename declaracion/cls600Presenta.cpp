/*
 * Leaves the validation of a presenter's stored record to the shared check of mandatory fields and
 * tax number.
 */
#include "declaracion/cls600Presenta.h"

#include "declaracion/interno/Reglas.h"

namespace QZDeclaracion {

void cls600Presenta::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>&) {}

bool cls600Presenta::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>&, const std::string&) {
  return false;
}

bool cls600Presenta::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  // Passes the record pointer unresolved, where the notary rules resolve it first, so a missing
  // record is left to the shared check.
  return interno::booValidarObligatoriosYNIF("cls600Presenta", p_regDatos, p_objValInforme,
                                             "PRESENTA", true);
}

}  // namespace QZDeclaracion
