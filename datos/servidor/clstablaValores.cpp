/*
 * Finds a code's row by fetching the two definitions stored under the table's name, making an
 * access and a record from them, and running one load through a connection. Both public queries go
 * through Leer, so each call with a code reads the row again; they differ only in what they take
 * from the record. The name and the server have to be set before the first query.
 */
#include "datos/servidor/clstablaValores.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

namespace pf = plataforma;

std::shared_ptr<clsRegistro> clstablaValores::Leer(const std::string& p_strCodigo,
                                                   const std::shared_ptr<clsConexionBD>& p_objBD) {
  if (!objServApp_) pf::Raise(pf::vbErrObjeto);
  auto acceso = objServApp_->objGetDefAccesoBD(strNombre_, "DefAccesoBD");
  if (!acceso) pf::Raise(pf::vbErrObjeto);
  auto q = acceso->objCrearAccesoBD();
  q->intClaveActiva(1);
  q->strValorClave("CODIGO", p_strCodigo);
  auto definicion = objServApp_->objGetDefRegistro(strNombre_, false, "DefRegistros");
  if (!definicion) pf::Raise(pf::vbErrObjeto);
  auto registro = definicion->objCrearRegistro();
  // The definitions come from the server even when the caller supplies the connection. Both
  // branches are lvalues of one type, so the reference binds without a temporary.
  const std::shared_ptr<clsConexionBD>& conexion = p_objBD ? p_objBD : objServApp_->objAppBD();
  if (!conexion) pf::Raise(pf::vbErrObjeto);
  return conexion->intLoadRegistro(registro, q) > 0 ? registro : nullptr;
}

pf::Variant clstablaValores::booExisteCodigo(const std::string& p_strCodigo,
                                             const std::shared_ptr<clsConexionBD>& p_objBD) {
  // A blank code is answered before Leer runs, so it gives empty even when no server is set.
  if (QZBase::FuncionesBasicas::booStrVacio(p_strCodigo)) return pf::Variant();
  // An absent code gives an empty Variant, never False, so callers have to test for empty.
  return Leer(p_strCodigo, p_objBD) ? pf::Variant(true) : pf::Variant();
}

pf::Variant clstablaValores::strDescripcion(const std::string& p_strCodigo,
                                            const std::shared_ptr<clsConexionBD>& p_objBD) {
  if (QZBase::FuncionesBasicas::booStrVacio(p_strCodigo)) return pf::Variant();
  auto registro = Leer(p_strCodigo, p_objBD);
  return registro ? pf::Variant(registro->strValor("DESCRIPCION")) : pf::Variant();
}

void clstablaValores::strNombre(const std::string& valor) { strNombre_ = valor; }

void clstablaValores::objServApp(std::shared_ptr<clsServApp> servidor) {
  objServApp_ = std::move(servidor);
}

}  // namespace QZDatos
