/*
 * Refuses a notary office whose code is already stored, and blanks the code of a new one.
 * Validation runs the shared check of mandatory fields and tax number first, and turns to the
 * database when that passes. The lookup is a chain of steps that hand their results on through
 * local pointers, each step trapping its own failure. Its answer starts as "taken" and changes
 * when a count comes back from the database.
 */
#include "declaracion/cls600Notaria.h"

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/AccesoModelo.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;

namespace {

constexpr const char* kClase = "cls600Notaria";
constexpr const char* kRutina = "cls600Notaria.booExisteCodNotaria";

// Runs one step of the lookup; a failure shows the detail box and the
// lookup goes on with the next step.
template <class Cuerpo>
void PasoConDetalle(Cuerpo&& p_Paso) noexcept {
  pf::Ejecutar(kClase, "booExisteCodNotaria", p_Paso,
               [] { Modelo600::MostrarDetalleError(kRutina); });
}

}  // namespace

void cls600Notaria::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  interno::regDatos(p_regDatos).strValor(Variant("CODIGO"), "");
}

bool cls600Notaria::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>&, const std::string&) {
  return false;
}

bool cls600Notaria::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                               const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return pf::Atrapar(kClase, "booValidar", false, [&] {
    auto& r = interno::regDatos(p_regDatos);
    // Comes before the lookup, so a record that fails here costs no database read and gets no
    // second note.
    if (!interno::booValidarObligatoriosYNIF(r, p_objValInforme, "NOTARIA", false)) return false;
    if (booExisteCodNotaria(r.strValor(Variant("CODIGO")))) {
      return interno::booAnotar(p_objValInforme, "NOTARIA", "CODIGO", "NOTARIA", "00002");
    }
    return true;
  });
}

bool cls600Notaria::booExisteCodNotaria(const std::string& p_strCodigo) {
  // Declared outside the steps because each step fills one of these by reference and later steps
  // read it; a step that failed leaves its pointer null.
  std::shared_ptr<QZDatos::clsServApp> servidor;
  std::shared_ptr<QZDatos::clsConexionBD> conexion;
  std::shared_ptr<QZDatos::clsRegistro> registro;
  std::shared_ptr<QZDatos::clsAccesoBD> acceso;
  PasoConDetalle([&] { servidor = Modelo600::objServApp(); });
  PasoConDetalle([&] { conexion = Modelo600::objConexion("RWBD"); });
  PasoConDetalle(
      [&] { registro = interno::objNuevoRegistro(pf::Establecido(servidor), "NOTARIA"); });
  PasoConDetalle(
      [&] { acceso = interno::objNuevoAcceso(pf::Establecido(servidor), "NOTARIA", 1); });
  PasoConDetalle([&] { pf::Establecido(acceso).strValorClave(Variant("CODIGO"), p_strCodigo); });
  // A lookup that cannot tell counts as a code taken: the office is refused
  // rather than stored twice.
  bool existe = true;
  // A count of 0 makes the code free and 1 or more makes it taken; a raise skips the assignment,
  // so the initial true stands.
  PasoConDetalle([&] { existe = pf::Establecido(conexion).intLoadRegistro(registro, acceso) > 0; });
  return existe;
}

}  // namespace QZDeclaracion
