/*
 * Applies the rules of one dossier record: it fills a new one, clears the fields that lose their
 * meaning when a flag is switched off, and checks the record before it is accepted. The rules hold
 * no data of their own and work directly on the record passed in. Recalculation and validation
 * catch their failures, whereas initialisation lets them through to the caller. The two flags link
 * the methods: validation demands the closing date or the previous number while a flag is set, and
 * recalculation removes them once it is cleared.
 */
#include "declaracion/cls600Expediente.h"

#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;

namespace {

constexpr const char* kClase = "cls600Expediente";

}  // namespace

bool cls600Expediente::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                  const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return pf::Atrapar(kClase, "booValidar", false, [&] {
    return booValidarPasos(interno::regDatos(p_regDatos), p_objValInforme);
  });
}

void cls600Expediente::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  auto& r = interno::regDatos(p_regDatos);
  // Year and sent flag are written before the list is requested, so a failure below leaves a
  // record with these two set and TIPO untouched.
  r.lngValor(Variant("EJERCICIO"), pf::Year(pf::Date()));
  r.booValor(Variant("ENVIADO"), false);
  const auto tipos = Modelo600::objServApp()->objGetListaValores("TIPOEXP", "ListasValores", true);
  if (!tipos) pf::Raise(pf::vbErrObjeto);
  r.strValor(Variant("TIPO"), tipos->strValorInt(Variant(int32_t{1})));
}

bool cls600Expediente::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                   const std::string& p_strCampo) {
  return pf::Atrapar(
      kClase, "booCalcular", false,
      [&] {
        auto& r = interno::regDatos(p_regDatos);
        if (p_strCampo == "COMPLEMENTARIA") {
          // The year of the complemented dossier goes only with its number.
          if (r.booValor(Variant("COMPLEMENTARIA")) || r.booVacio(Variant("NUMEXPANTERIOR")))
            return false;
          // Both fields are emptied together, and the result is true only in this case, so a
          // repeated call finds no number and reports no change.
          r.strValor(Variant("NUMEXPANTERIOR"), "");
          r.strValor(Variant("ANOCOMPLEM"), "");
          return true;
        }
        if (p_strCampo == "CERRADO") {
          // A closed dossier keeps its date; only reopening one that has a date changes the
          // record.
          if (r.booValor(Variant("CERRADO")) || r.booVacio(Variant("FECHACIERRE"))) return false;
          r.datValor(Variant("FECHACIERRE"), pf::Fecha{});
          return true;
        }
        return false;
      },
      [] { Modelo600::MostrarError("[cls600Expediente]:booCalcular"); });
}

// The dossier's notes name the field as the message block.
bool cls600Expediente::booValidarPasos(
    QZDatos::clsRegistro& r, const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  const std::string vacio = interno::strObligatorioVacio(r);
  if (!vacio.empty())
    return interno::booAnotar(p_objValInforme, "EXPEDIENTE", vacio, "0GENERAL", "00020");
  // Only type "1" needs a protocol number, and 0 counts as not given.
  if (r.strValor(Variant("TIPO")) == "1" && r.lngValor(Variant("PROTOCOLO")) == 0) {
    return interno::booAnotar(p_objValInforme, "EXPEDIENTE", "PROTOCOLO", "PROTOCOLO", "00001");
  }
  // The closing date is examined only while the dossier is closed, so a date left in an open one
  // raises no note.
  if (r.booValor(Variant("CERRADO"))) {
    if (const char* codigo = strCodigoFechaCierre(r)) {
      return interno::booAnotar(p_objValInforme, "EXPEDIENTE", "FECHACIERRE", "FECHACIERRE",
                                codigo);
    }
  }
  if (r.booValor(Variant("COMPLEMENTARIA")) && r.booVacio(Variant("NUMEXPANTERIOR"))) {
    return interno::booAnotar(p_objValInforme, "EXPEDIENTE", "NUMEXPANTERIOR", "NUMEXPANTERIOR",
                              "00001");
  }
  return true;
}

// The code of what is wrong with the closing date of a closed dossier, or
// null when it is right.
const char* cls600Expediente::strCodigoFechaCierre(const QZDatos::clsRegistro& r) {
  // The empty date is tested first, so that the year is taken only from a real one.
  if (r.booVacio(Variant("FECHACIERRE"))) return "00001";
  const int32_t ano = pf::Year(r.datValor(Variant("FECHACIERRE")));
  // Only years are compared, so any day of the current year passes. The lower limit is inclusive:
  // 1990 is accepted and 1989 gives "00003".
  if (ano > pf::Year(pf::Date())) return "00002";
  if (ano < 1990) return "00003";
  return nullptr;
}

}  // namespace QZDeclaracion
