/*
 * Lets the user pick a row of a code table in a modal window and keeps its code and description.
 * The grid definition and an ordered record set are obtained from the application server, the
 * window is loaded and its grid filled, the caller's row is selected, and only then is the window
 * shown. Its results are read once it closes. A required object that is absent raises inside the
 * guarded block, which turns the failure into False.
 */
#include "pantallas/interno/clsTablaValores.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsRegistroSet.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/FormTablaValores.h"
#include "pantallas/itfBas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZPantallas::interno {

namespace {

// Hands back the very reference it was given, so a pointer returned by a call lives only to the
// end of that statement; use the result at once, as the calls below do.
template <class T>
const std::shared_ptr<T>& Requerido(const std::shared_ptr<T>& objeto) {
  if (!objeto) plataforma::Raise(plataforma::vbErrObjeto, "clsTablaValores");
  return objeto;
}

std::shared_ptr<plataforma::Collection> DefGrid(QZDatos::clsServApp& servApp) {
  auto def = servApp.objGetDefGrid(
      itfBas::strIdioma() == "EUS" ? "TABLAVALORESEUS" : "TABLAVALORES", "DefGrids");
  // An empty definition is refused like a missing one, since the grid takes its columns from it.
  if (!def || def->Count() == 0) plataforma::Raise(plataforma::vbErrObjeto, "clsTablaValores");
  return def;
}

// In Basque a code table is read through the definitions of its name with
// "EUS" appended, which give the Basque text as DESCRIPCION, when the server
// has them; a table without them shows its only description.
std::string strTablaIdioma(QZDatos::clsServApp& servApp, const std::string& tabla) {
  if (itfBas::strIdioma() != "EUS") return tabla;
  const std::string vasca = tabla + "EUS";
  return servApp.objGetDefRegistro(vasca, false, "DefRegistros") ? vasca : tabla;
}

// The rows come ordered by CODIGO through a forward-only record set, which is enough because the
// grid is filled in a single pass.
std::shared_ptr<QZDatos::clsRegistroSet> Cursor(
    QZDatos::clsServApp& servApp, const std::string& tabla,
    const std::shared_ptr<QZDatos::clsAccesoBD>& where) {
  auto registro =
      Requerido(servApp.objGetDefRegistro(tabla, false, "DefRegistros"))->objCrearRegistro();
  auto acceso = Requerido(servApp.objGetDefAccesoBD(tabla, "DefAccesoBD"))->objCrearAccesoBD();
  acceso->intClaveActiva(0);
  acceso->booOrderBy("CODIGO", true);
  return Requerido(servApp.objAppBD())
      ->objCrearRegistroSet(registro, acceso, where, QZDatos::bdRstUniDireccional);
}

// The row the caller had selected, when it is a data row of the grid.
void SeleccionarFilaPedida(plataforma::formas::FlexGrid& grid, int16_t fila) {
  // With one fixed row and Rows at 10, rows 2 to 9 go on. Row 1 returns here because the fill
  // already makes the first data row current, and a p_intRow of 0 asks for nothing.
  if (fila <= grid.FixedRows() || fila > grid.Rows() - 1) return;
  grid.TopRow(fila);
  grid.Row(fila);
  grid.RowSel(fila);
  grid.Col(grid.FixedCols());
  // Setting Col shrinks the selection to one cell, so ColSel must come last to stretch it over the
  // whole row.
  grid.ColSel(grid.Cols() - 1);
}

}  // namespace

bool clsTablaValores::booShow(const std::string& p_strDefAccesoBD, const std::string& p_strTitulo,
                              const std::shared_ptr<QZDatos::clsServApp>& p_objSApp,
                              const std::shared_ptr<QZDatos::clsRegistro>&,
                              const std::string& p_strValor, bool p_booAsignarADescripcion,
                              const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAccesoWhere,
                              int16_t& p_intRow) noexcept {
  // Lives outside the guarded block so that it is closed below whichever step fails. The grid fill
  // closes it as well, so this may be a second closing, whose error is ignored.
  std::shared_ptr<QZDatos::clsRegistroSet> cursor;
  const bool resultado = plataforma::Atrapar("clsTablaValores", "booShow", false, [&] {
    QZDatos::clsServApp& servApp = *Requerido(p_objSApp);
    auto definicion = DefGrid(servApp);
    cursor = Cursor(servApp, strTablaIdioma(servApp, p_strDefAccesoBD), p_objAccesoWhere);
    auto ventana = std::make_shared<FormTablaValores>();
    ventana->Caption(p_strTitulo);
    ventana->Load();
    plataforma::formas::FlexGrid& grid = ventana->grdTablaValores;
    itfBas::CargarGridDesdeRegistroSet(plataforma::Variant(ventana->Referencia(&grid)), definicion,
                                       cursor);
    ventana->strValor(p_strValor);
    ventana->booAsignarADescripcion(p_booAsignarADescripcion);
    ventana->colDefinicion(definicion);
    SeleccionarFilaPedida(grid, p_intRow);
    // Only widens: a grid 5000 wide needs a window of at least 5300, and a wider window keeps its
    // size.
    if (grid.Width() + 300 > ventana->Width()) ventana->Width(grid.Width() + 300);
    ventana->Show(plataforma::formas::vbModal);
    // The modal Show returns when the window is closed, so the results are final here. They
    // replace the previous ones even when no row was accepted.
    strCodigo_ = ventana->strCodigo();
    strDescripcion_ = ventana->strDescripcion();
    p_intRow = ventana->intFila();
    return !QZBase::FuncionesBasicas::booStrVacio(strCodigo_);
  });
  plataforma::Ignorar([&] {
    if (cursor) cursor->Cerrar();
  });
  return resultado;
}

}  // namespace QZPantallas::interno
