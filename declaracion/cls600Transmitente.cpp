/*
 * Starts a transmitter with a full share and leaves the street-type rule and the validation to the
 * shared rules, which other record kinds use too.
 */
#include "declaracion/cls600Transmitente.h"

#include "datos/modelo/clsRegistro.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

void cls600Transmitente::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  // Currency is built from a scaled integer, hence the factor: a bare 100 would mean 100 divided
  // by the scale, not a share of 100.
  interno::regDatos(p_regDatos)
      .curValor(plataforma::Variant("PARTICIPACION"),
                plataforma::Currency{100 * plataforma::Currency::kEscala});
}

bool cls600Transmitente::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                     const std::string& p_strCampo) {
  return interno::booCalcularSiglas("cls600Transmitente", p_regDatos, p_strCampo);
}

bool cls600Transmitente::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return interno::booValidarObligatoriosYNIF("cls600Transmitente", p_regDatos, p_objValInforme,
                                             "TRANSMITENTE", true);
}

}  // namespace QZDeclaracion
