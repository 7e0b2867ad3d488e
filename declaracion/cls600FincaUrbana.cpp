/*
 * Checks an urban property record, sets its initial share and clears dependent street data through
 * a shared helper. Validation runs from the mandatory fields to the fixed number, and it may also
 * write to the record. Validation turns failures into a refusal, while initialisation passes them
 * on.
 */
#include "declaracion/cls600FincaUrbana.h"

#include "base/clsValNumFijo.h"
#include "datos/modelo/clsRegistro.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;

bool cls600FincaUrbana::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                   const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return pf::Atrapar("cls600FincaUrbana", "booValidar", false, [&] {
    auto& r = interno::regDatos(p_regDatos);
    if (!interno::booValidarObligatoriosYNIF(r, p_objValInforme, "URBANA", false)) return false;
    if (!booNumFijoAceptado(r))
      return interno::booAnotar(p_objValInforme, "URBANA", "NUMFIJO", "URBANA", "00001");
    // The default is written only once all checks have passed, so a refused record keeps its empty
    // CATASTRO.
    if (r.booVacio(Variant("CATASTRO"))) r.strValor(Variant("CATASTRO"), "N");
    return true;
  });
}

void cls600FincaUrbana::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  // The share starts at 100, expressed in the fixed-point units of Currency.
  interno::regDatos(p_regDatos)
      .curValor(Variant("PORCENTAJE"), pf::Currency{100 * pf::Currency::kEscala});
}

bool cls600FincaUrbana::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::string& p_strCampo) {
  return interno::booCalcularSiglas("cls600FincaUrbana", p_regDatos, p_strCampo);
}

// "999999999" stands for a property whose fixed number is not known yet.
bool cls600FincaUrbana::booNumFijoAceptado(const QZDatos::clsRegistro& r) {
  if (r.booVacio(Variant("NUMFIJO"))) return true;
  QZBase::clsValNumFijo numero;
  numero.strValor(r.strValor(Variant("NUMFIJO")));
  // The placeholder is compared first, as the validator returns it, so it is accepted whatever the
  // validator's own check says.
  return numero.strValor() == "999999999" || numero.booValCorrecto();
}

}  // namespace QZDeclaracion
