/*
 * Checks and corrects records in small steps that several rules classes can share. Validation runs
 * in a fixed order, mandatory fields first and the identification number second, and stops at the
 * first failure, which goes to the report if there is one. The functions that take a class name
 * wrap the inner ones in a trap and turn an error into false, while the inner ones let it escape
 * to their caller.
 */
#include "declaracion/interno/Reglas.h"

#include "base/clsValNIF.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsServApp.h"
#include "datos/servidor/clstablaValores.h"
#include "declaracion/Modelo600.h"
#include "declaracion/clsValidacionInforme.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Collection.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;
using pf::Variant;

QZDatos::clsRegistro& regDatos(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  if (!p_regDatos) pf::Raise(pf::vbErrObjeto);
  return *p_regDatos;
}

std::string strObligatorioVacio(QZDatos::clsRegistro& p_regDatos, const std::string& p_strExcepto) {
  auto campos = std::make_shared<pf::Collection>();
  // Every missing field is asked for, so that the one left out does not hide
  // the next.
  if (p_regDatos.booValObligatorios(campos, true)) return "";
  // With NIF excepted and both NIF and NOMBRE missing, the loop skips NIF and returns NOMBRE.
  for (const auto& e : *campos) {
    const std::string campo = pf::CStr(e.valor);
    if (campo != p_strExcepto) return campo;
  }
  // False without any field named is the checker's own failure.
  if (campos->Count() == 0) pf::Raise(pf::vbErrObjeto);
  // Reached when the excepted field is the only one missing, which counts as nothing missing.
  return "";
}

bool booBorrarSiglasDesconocidas(QZDatos::clsRegistro& p_regDatos) {
  if (p_regDatos.booVacio(Variant("SIGLAS"))) return false;
  // An Empty answer counts as not found, so the code is blanked in that case too.
  const Variant existe = Modelo600::objServApp()
                             ->objTablaValores("SIGLASCALLE")
                             ->booExisteCodigo(p_regDatos.strValor(Variant("SIGLAS")));
  if (!existe.IsEmpty() && pf::CBool(existe)) return false;
  p_regDatos.strValor(Variant("SIGLAS"), "");
  return true;
}

bool booCalcularSiglas(const char* p_strClase,
                       const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                       const std::string& p_strCampo) {
  // The field name is tested before the record is unwrapped, so a null record raises only for
  // SIGLAS; for another field the answer is false with no box.
  return pf::Atrapar(
      p_strClase, "booCalcular", false,
      [&] { return p_strCampo == "SIGLAS" && booBorrarSiglasDesconocidas(regDatos(p_regDatos)); },
      [&] { Modelo600::MostrarError("[" + std::string(p_strClase) + "]:Calcular"); });
}

bool booNIFAceptado(const QZDatos::clsRegistro& p_regDatos) {
  // Whether the number may be missing is settled by the mandatory-field test, not here.
  if (p_regDatos.booVacio(Variant("NIF"))) return true;
  QZBase::clsValNIF nif;
  nif.strValor(p_regDatos.strValor(Variant("NIF")));
  return Modelo600::booNIFCorrecto(nif, true);
}

bool booAnotar(const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
               const std::string& p_strEntidad, const std::string& p_strCampo,
               const std::string& p_strBloque, const std::string& p_strCodigo) {
  if (p_objValInforme)
    p_objValInforme->AddNota(p_strEntidad, 0, p_strCampo, p_strBloque, p_strCodigo);
  return false;
}

bool booValidarObligatoriosYNIF(QZDatos::clsRegistro& p_regDatos,
                                const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
                                const std::string& p_strEntidad, bool p_booConNIF) {
  const std::string vacio = strObligatorioVacio(p_regDatos);
  if (!vacio.empty()) return booAnotar(p_objValInforme, p_strEntidad, vacio, "0GENERAL", "00020");
  // The mandatory fields are all filled by now, so an empty NIF at this point is an optional one
  // and passes.
  if (p_booConNIF && !booNIFAceptado(p_regDatos)) {
    return booAnotar(p_objValInforme, p_strEntidad, "NIF", "0GENERAL", "00050");
  }
  return true;
}

bool booValidarObligatoriosYNIF(const char* p_strClase,
                                const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
                                const std::string& p_strEntidad, bool p_booConNIF) noexcept {
  // The record is unwrapped inside the trap: a null pointer raises there and becomes false,
  // whereas an error that left this noexcept function would end the program.
  return pf::Atrapar(p_strClase, "booValidar", false, [&] {
    return booValidarObligatoriosYNIF(regDatos(p_regDatos), p_objValInforme, p_strEntidad,
                                      p_booConNIF);
  });
}

}  // namespace QZDeclaracion::interno
