/*
 * Clears the sent dates of a dossier selection when its sent flag goes off, and checks its
 * mandatory fields and ranges. The validation collects its verdict in one local flag that a small
 * helper lowers each time it files an incident, so several faults can be reported in one run. The
 * two operations depend on each other: the sent range is checked only while the flag is on, since
 * clearing the flag empties it.
 */
#include "declaracion/cls600SelExpedientes.h"

#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/colRegIncidencias.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;

namespace {

constexpr const char* kClase = "cls600SelExpedientes";

}  // namespace

void cls600SelExpedientes::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>&) {}

bool cls600SelExpedientes::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                       const std::string& p_strCampo) {
  return pf::Atrapar(
      kClase, "booCalcular", false,
      [&] {
        if (p_strCampo != "ENVIADO") return false;
        auto& r = interno::regDatos(p_regDatos);
        // Still set means the dates sent remain meaningful, so they are kept and nothing counts as
        // changed.
        if (r.booValor(Variant("ENVIADO"))) return false;
        bool borrado = false;
        for (const char* campo : {"FECENVIODESDE", "FECENVIOHASTA"}) {
          // Skipping an empty date keeps the result honest: true means that at least one date was
          // really emptied.
          if (r.booVacio(Variant(campo))) continue;
          r.datValor(Variant(campo), pf::Fecha{});
          borrado = true;
        }
        return borrado;
      },
      [] { Modelo600::MostrarError("[cls600SelExpedientes]:Calcular"); });
}

// Every check runs, so that the user sees every fault of the selection at
// once.
bool cls600SelExpedientes::booValidar(
    const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
    const std::shared_ptr<QZDatos::colRegIncidencias>& p_colIncidencias) {
  return pf::Atrapar(kClase, "booValidar", false, [&] {
    auto& r = interno::regDatos(p_regDatos);
    bool correcto = true;
    const auto anotar = [&](const char* entidad, const std::string& campo, const char* codigo) {
      // Raising leaves the whole validation at the first fault, and the trap answers false, so
      // without a collection the later checks do not run.
      if (!p_colIncidencias) pf::Raise(pf::vbErrObjeto);
      p_colIncidencias->AddIncidencia(entidad, 0, campo, codigo);
      correcto = false;
    };
    const std::string vacio = interno::strObligatorioVacio(r);
    // Names one missing field even if several are empty; the range checks below still run.
    if (!vacio.empty()) anotar("EXPSELECCION", vacio, "00020");
    if (!booRangoCorrecto(r, "CODDESDE", "CODHASTA")) anotar("EXPSELECCION", "CODDESDE", "00001");
    if (!booRangoCorrecto(r, "FECDESDE", "FECHASTA")) anotar("0GENERAL", "FECDESDE", "00040");
    if (!booRangoCorrecto(r, "FECCIERREDESDE", "FECCIERREHASTA"))
      anotar("0GENERAL", "FECCIERREDESDE", "00040");
    if (r.booValor(Variant("ENVIADO")) && !booRangoCorrecto(r, "FECENVIODESDE", "FECENVIOHASTA")) {
      anotar("0GENERAL", "FECENVIODESDE", "00040");
    }
    return correcto;
  });
}

// Stored forms compare as texts with exact case; dates are yyyymmdd there,
// so the text order is the date order.
bool cls600SelExpedientes::booRangoCorrecto(const QZDatos::clsRegistro& r, const char* p_strDesde,
                                            const char* p_strHasta) {
  // An open end accepts everything on its side, so a range with one bound or none is in order.
  if (r.booVacio(Variant(p_strDesde)) || r.booVacio(Variant(p_strHasta))) return true;
  // Equal bounds pass. Text order matches number order only at equal width: "09" sorts before
  // "10", but "9" sorts after it.
  return r.strXValor(Variant(p_strDesde)) <= r.strXValor(Variant(p_strHasta));
}

}  // namespace QZDeclaracion
