/*
 * Keeps the text of a destination in step with its code and files a missing mandatory field as an
 * incident. Both operations run inside a trap that turns a raised error into a box and a false
 * result, so false from the calculation means either "nothing to do" or "failed".
 */
#include "declaracion/cls600Presentacion.h"

#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/colRegIncidencias.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;

namespace {

constexpr const char* kClase = "cls600Presentacion";

}  // namespace

void cls600Presentacion::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>&) {}

bool cls600Presentacion::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                     const std::string& p_strCampo) {
  return pf::Atrapar(
      kClase, "booCalcular", false,
      [&] {
        // Leaves before the record is resolved, so a change of another field touches neither the
        // record nor the value list.
        if (p_strCampo != "CODDESTINO") return false;
        auto& r = interno::regDatos(p_regDatos);
        const auto destinos =
            Modelo600::objServApp()->objGetListaValores("DESTINO", "ListasValores", true);
        // Raised inside the trap, so a missing list ends in the error box with DESDESTINO
        // unchanged.
        if (!destinos) pf::Raise(pf::vbErrObjeto);
        r.strValor(Variant("DESDESTINO"),
                   destinos->strValorIntToTexto(r.strValor(Variant("CODDESTINO")), ""));
        return true;
      },
      [] { Modelo600::MostrarError("[cls600Presentacion]:booCalcular"); });
}

bool cls600Presentacion::booValidar(
    const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
    const std::shared_ptr<QZDatos::colRegIncidencias>& p_colIncidencias) {
  return pf::Atrapar(
      kClase, "booValidar", false,
      [&] {
        // Holds the name of one field at most, so a record with two gaps files a single incident
        // and shows the second after the first is filled.
        const std::string vacio = interno::strObligatorioVacio(interno::regDatos(p_regDatos));
        if (vacio.empty()) return true;
        // Checked only once there is something to file: a complete record passes even without a
        // collection.
        if (!p_colIncidencias) pf::Raise(pf::vbErrObjeto);
        p_colIncidencias->AddIncidencia("PRESENTACION", 0, vacio, "00020");
        return false;
      },
      [] { Modelo600::MostrarError("[cls600Presentacion]:booValidar"); });
}

}  // namespace QZDeclaracion
