/*
 * Applies the shared street-type rule and the shared check of mandatory fields and tax number to a
 * presenter record.
 */
#include "declaracion/cls600Presentador.h"

#include "declaracion/interno/Reglas.h"

namespace QZDeclaracion {

void cls600Presentador::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>&) {}

bool cls600Presentador::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::string& p_strCampo) {
  // The shared rule gets the name of the changed field and decides itself whether to act; the
  // class name identifies the caller.
  return interno::booCalcularSiglas("cls600Presentador", p_regDatos, p_strCampo);
}

bool cls600Presentador::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                   const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return interno::booValidarObligatoriosYNIF("cls600Presentador", p_regDatos, p_objValInforme,
                                             "PRESENTADOR", true);
}

}  // namespace QZDeclaracion
