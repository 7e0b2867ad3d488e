/*
 * Shows a list defined in the database in a grid and prints its rows as a report. VincularLista
 * comes first: it keeps the connection, form and grid and reads the columns on which filters,
 * ordering and titles depend. CargarLista then builds the query from columns and filters, keeps
 * the rows as text, refills the grid, picks a row and sets the buttons. Form and grid are held by
 * plain pointer, so they must outlive their use here. Column numbers count from 1 and mean the
 * same in the definition, the stored rows, the grid and the print layout.
 */
#include "tramites/marco/clsListas.h"

#include <algorithm>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/marco/clsInformeBase.h"
#include "tramites/marco/clsSentencia.h"

namespace QZTramites {

using namespace plataforma;

namespace {

constexpr const char* kOrigen = "clsListas";

// Rows count from 1.
std::shared_ptr<Collection> FilaDe(const Collection& filas, int32_t n) {
  return filas.Item(Variant(n)).Objeto_<Collection>();
}

std::string Texto(const Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : CStr(v); }

// The operator becomes part of the SQL text, not a parameter, so only these six pass; LIKE or IN
// is refused.
bool EsOperador(const std::string& operador) {
  for (const char* o : {"=", "<>", "<", ">", "<=", ">="}) {
    if (operador == o) return true;
  }
  return false;
}

}  // namespace

// 0 sets no limit on the columns shown; LlenarGrid applies it the next time it runs.
void clsListas::ConfigurarLista(int32_t p_intColumnas) { intColumnas_ = p_intColumnas; }

// Only the name and index are kept; the control itself is looked up each time the buttons are set.
void clsListas::RegistrarBoton(const std::string& p_strBoton, int16_t p_intIndice) {
  botones_.emplace_back(p_strBoton, p_intIndice);
}

// Defining a column again replaces its entry. A column never defined gets width 0 in LlenarGrid
// and is hidden.
void clsListas::DefinirColumna(int32_t p_intColumna, int32_t p_lngAncho, int16_t p_intAlineacion) {
  anchos_[p_intColumna] = {p_lngAncho, p_intAlineacion};
}

void clsListas::VincularLista(std::shared_ptr<clsPantallas>&, std::shared_ptr<clsAccesos>&,
                              std::shared_ptr<clsConexion>& p_objConexion,
                              std::shared_ptr<clsMemoria>&, formas::Form& p_frmVentana,
                              const std::string& p_strLista, const std::string& p_strClaveImpresion,
                              const std::string& p_strIdioma, formas::FlexGrid& p_grdLista) {
  // Checked before any member is touched, so a missing connection leaves an earlier binding as it
  // was.
  if (!p_objConexion) Raise(vbErrObjeto, kOrigen);
  objConexion_ = p_objConexion;
  frmVentana_ = &p_frmVentana;
  grdLista_ = &p_grdLista;
  strIdioma_ = p_strIdioma;
  // Has to run before LlenarGrid, which takes the number of columns and their titles from it.
  LeerDefinicion(p_strLista);
  impresion_ = LeerClaveImpresion(p_strClaveImpresion);
  LlenarGrid();
}

Collection clsListas::Consultar(const std::string& p_strSQL,
                                const std::vector<Variant>& p_colValores) const {
  Collection filas;
  if (!objConexion_->booConsultar(Variant(std::make_shared<clsSentencia>(p_strSQL, p_colValores)),
                                  filas, 0)) {
    // The connection's own number and text are passed on. If it answers False without a number, a
    // general one is used, since 0 would not be an error.
    Raise(
        objConexion_->lngErrorUltimo() != 0 ? objConexion_->lngErrorUltimo() : vbErrLlamadaNoValida,
        kOrigen, objConexion_->strErrorUltimo());
  }
  return filas;
}

void clsListas::LeerDefinicion(const std::string& p_strLista) {
  Collection origen =
      Consultar("SELECT ORIGEN FROM DEF_LISTAS WHERE LISTA = ?", {Variant(p_strLista)});
  if (origen.Count() == 0) Raise(vbErrLlamadaNoValida, kOrigen, "No existe la lista " + p_strLista);
  strOrigen_ = Texto(FilaDe(origen, 1)->Item(Variant(1)));
  // The old columns go only once the list is known to exist.
  columnas_.clear();
  Collection filas = Consultar(
      "SELECT CAMPO, EXPRESION, TITULOCAS, TITULOEUS FROM DEF_LISTA_COLUMNAS WHERE LISTA = ? ORDER "
      "BY COLUMNA",
      {Variant(p_strLista)});
  for (const auto& e : filas) {
    const Collection& f = *e.valor.Objeto_<Collection>();
    // Field names are stored in upper case because ColumnaDeCampo compares them with the
    // upper-cased name it is given. The order of the query fixes each column's number.
    columnas_.push_back({UCase(Texto(f.Item(Variant(1)))), Texto(f.Item(Variant(2))),
                         Texto(f.Item(Variant(3))), Texto(f.Item(Variant(4)))});
  }
  if (columnas_.empty())
    Raise(vbErrLlamadaNoValida, kOrigen, "La lista " + p_strLista + " no tiene columnas");
}

std::map<int32_t, clsListas::ColumnaImpresa> clsListas::LeerClaveImpresion(
    const std::string& p_strClave) const {
  std::map<int32_t, ColumnaImpresa> columnas;
  Collection filas =
      Consultar("SELECT COLUMNA, ANCHO, ALINEACION, TIPO FROM DEF_LISTADOS WHERE CLAVE = ?",
                {Variant(p_strClave)});
  if (filas.Count() == 0)
    Raise(vbErrLlamadaNoValida, kOrigen, "No existe el listado " + p_strClave);
  for (const auto& e : filas) {
    const Collection& f = *e.valor.Objeto_<Collection>();
    // If two entries name the same column, the one read last stays. A column without an entry is
    // left out of the report.
    columnas[CLng(f.Item(Variant(1)))] = {CLng(f.Item(Variant(2))), CLng(f.Item(Variant(3))),
                                          CLng(f.Item(Variant(4)))};
  }
  return columnas;
}

// The reference points into columnas_ and holds until a definition is read again.
const clsListas::Columna& clsListas::ColumnaDeCampo(const std::string& p_strCampo) const {
  for (const Columna& c : columnas_) {
    if (c.strCampo == UCase(Trim(p_strCampo))) return c;
  }
  Raise(vbErrLlamadaNoValida, kOrigen, "La lista no tiene el campo " + p_strCampo);
}

// Filters, mark and rows go; the columns, widths and print layout stay, so the list can be loaded
// again without binding it anew.
void clsListas::LimpiarLista() {
  filtros_.clear();
  lngSecuenciaMarcada_ = 0;
  lngSeleccionada_ = 0;
  colFilas_ = Collection();
  if (grdLista_) LlenarGrid();
}

// Titles already in the grid keep their language until it is filled again.
void clsListas::AsignarIdioma(const std::string& p_strIdioma) { strIdioma_ = p_strIdioma; }

// Used by the next CargarLista; 0 marks nothing. The mark lasts over later loads until it is
// changed or the list is cleared.
void clsListas::MarcarSecuencia(int32_t& p_lngSecuencia) { lngSecuenciaMarcada_ = p_lngSecuencia; }

void clsListas::AnadirFiltro(const std::string& p_strCampo, const std::string& p_strOperador,
                             const Variant& p_varValor, std::string& p_strEtiqueta) {
  const std::string operador = Trim(p_strOperador);
  if (!EsOperador(operador))
    Raise(vbErrLlamadaNoValida, kOrigen, "Operador no admitido: " + p_strOperador);
  // The filter keeps the column's expression, not the field name, so the list must be bound
  // beforehand. An unknown field raises and adds no filter.
  filtros_.push_back(
      {ColumnaDeCampo(p_strCampo).strExpresion, operador, p_varValor, p_strEtiqueta});
}

// Expressions and the origin come only from the list definition; values
// only as parameters.
std::string clsListas::strSelect(const Collection& p_colOrden, bool p_booDescendente,
                                 std::vector<Variant>& p_colValores) const {
  std::string sql = "SELECT ";
  for (size_t i = 0; i < columnas_.size(); ++i) sql += (i ? ", " : "") + columnas_[i].strExpresion;
  sql += " FROM " + strOrigen_;
  for (size_t i = 0; i < filtros_.size(); ++i) {
    sql +=
        (i ? " AND " : " WHERE ") + filtros_[i].strExpresion + " " + filtros_[i].strOperador + " ?";
    // Values are added in the order of their "?" marks, which is how the statement pairs them.
    p_colValores.push_back(filtros_[i].varValor);
  }
  std::vector<std::string> orden;
  for (const auto& e : p_colOrden) orden.push_back(ColumnaDeCampo(CStr(e.valor)).strExpresion);
  // Always the last ordering term, so rows equal in the others still come in a fixed order. A list
  // without a SECUENCIA field therefore cannot be loaded.
  orden.push_back(ColumnaDeCampo("SECUENCIA").strExpresion);
  const char* sentido = p_booDescendente ? " DESC" : "";
  // In SQL, DESC applies only to the term it follows, so each term gets it. Ordering by A
  // downwards ends in "ORDER BY A DESC, S DESC", S being the expression of SECUENCIA.
  for (size_t i = 0; i < orden.size(); ++i) sql += (i ? ", " : " ORDER BY ") + orden[i] + sentido;
  return sql;
}

void clsListas::CargarLista(const Collection& p_colOrden, bool p_booDescendente) {
  if (!objConexion_) Raise(vbErrObjeto, kOrigen);
  std::vector<Variant> valores;
  const std::string sql = strSelect(p_colOrden, p_booDescendente, valores);
  Collection leidas = Consultar(sql, valores);
  // The old rows are dropped only now, so a query that raises leaves the list as it was.
  colFilas_ = Collection();
  for (const auto& e : leidas) {
    const Collection& f = *e.valor.Objeto_<Collection>();
    auto fila = std::make_shared<Collection>();
    for (size_t c = 0; c < columnas_.size(); ++c) {
      // Each cell is stored under its field name and can be read both ways: by position in
      // LlenarGrid and by "SECUENCIA" below.
      fila->Add(Variant(Texto(f.Item(Variant(static_cast<int32_t>(c + 1))))),
                Variant(columnas_[c].strCampo));
    }
    colFilas_.Add(Variant(fila));
  }
  LlenarGrid();
  // The first row is the default and the marked one takes its place. With sequences 30, 20, 10 and
  // mark 20, row 2 is chosen; with mark 99 it stays at row 1.
  int32_t elegida = colFilas_.Count() > 0 ? 1 : 0;
  for (int32_t i = 1; lngSecuenciaMarcada_ > 0 && i <= colFilas_.Count(); ++i) {
    if (Val(CStr(FilaDe(colFilas_, i)->Item(Variant(std::string("SECUENCIA"))))) ==
        lngSecuenciaMarcada_) {
      elegida = i;
    }
  }
  // Must follow LlenarGrid, which clears and resizes the grid.
  Seleccionar(elegida);
  HabilitarBotones();
}

std::string clsListas::strTitulo(const Columna& p_objColumna) const {
  return strIdioma_ == "E" ? p_objColumna.strTituloEUS : p_objColumna.strTituloCAS;
}

void clsListas::LlenarGrid() {
  formas::FlexGrid& g = *grdLista_;
  const auto columnas = static_cast<int32_t>(columnas_.size());
  g.Redraw(false);
  // A grid keeps one row below its titles: an empty list shows it blank.
  g.Rows(std::max(colFilas_.Count() + 1, 2));
  g.Cols(columnas + 1);
  g.Clear();
  g.FixedRows(1);
  g.FixedCols(1);
  // Grid column 0 is fixed and hidden, so that list column c is also grid column c.
  g.ColWidth(0, 0);
  for (int32_t c = 1; c <= columnas; ++c) {
    auto it = anchos_.find(c);
    // Columns past the limit get width 0, yet their text is still written. With a limit of 3 and
    // widths for 1, 2 and 5, only 1 and 2 are seen.
    const bool visible = c <= intColumnas_ || intColumnas_ == 0;
    g.ColWidth(c, it != anchos_.end() && visible ? it->second.first : 0);
    if (it != anchos_.end()) g.ColAlignment(c, it->second.second);
    g.TextMatrix(0, c, strTitulo(columnas_[static_cast<size_t>(c - 1)]));
  }
  for (int32_t f = 1; f <= colFilas_.Count(); ++f) {
    const Collection& fila = *FilaDe(colFilas_, f);
    // Row 0 holds the titles, so stored row f goes to grid row f.
    for (int32_t c = 1; c <= columnas; ++c) g.TextMatrix(f, c, CStr(fila.Item(Variant(c))));
  }
  g.Redraw(true);
}

// 0 means no row: it is recorded, but the grid is left alone.
void clsListas::Seleccionar(int32_t p_lngFila) {
  lngSeleccionada_ = p_lngFila;
  if (p_lngFila < 1) return;
  formas::FlexGrid& g = *grdLista_;
  g.Row(p_lngFila);
  g.RowSel(p_lngFila);
  // Starting at column 1 and extending to the last one marks the whole row.
  g.Col(1);
  g.ColSel(g.Cols() - 1);
}

void clsListas::HabilitarBotones() {
  for (const auto& [nombre, indice] : botones_) {
    formas::Control& boton = frmVentana_->Control_(nombre, indice);
    boton.Enabled(colFilas_.Count() > 0);
  }
}

void clsListas::SeleccionCambiada(formas::FlexGrid& p_grdLista, int32_t p_lngFila) {
  // Turns a grid row into a list row: with one fixed row, grid row 3 is list row 3. A title row,
  // or the blank row of an empty list, fails the range check and counts as no selection.
  const int32_t fila = p_lngFila - p_grdLista.FixedRows() + 1;
  lngSeleccionada_ = fila >= 1 && fila <= colFilas_.Count() ? fila : 0;
}

void clsListas::ImprimirFilas(const std::string& p_strTitulo, const std::string& p_strSubtitulo,
                              formas::FlexGrid& p_grdLista, const Collection& p_colFilas,
                              std::shared_ptr<clsMemoria>&, const std::string& p_strClaveImpresion,
                              const std::string& p_strIdioma, const Collection& p_colCabecera,
                              bool p_booNumerar, int32_t p_intColumnas) {
  // An empty key means the print layout read when the list was bound.
  const std::map<int32_t, ColumnaImpresa> impresas =
      p_strClaveImpresion.empty() ? impresion_ : LeerClaveImpresion(p_strClaveImpresion);
  clsInformeBase informe;
  informe.strTitulo = p_strTitulo;
  informe.strSubTitulo = p_strSubtitulo;
  // The list knows Basque as "E", the report as "EUS".
  informe.strIdioma = p_strIdioma == "E" ? "EUS" : "";
  for (const auto& e : p_colCabecera) {
    informe.AddLineaCabecera();
    // The item is as wide as its own text.
    informe.AddItemCabecera(CStr(e.valor), static_cast<int16_t>(Len(CStr(e.valor))));
  }
  // The active filters go into the header as "label: value", after the caller's own lines.
  for (const Filtro& f : filtros_) {
    const std::string texto = f.strEtiqueta + ": " + Texto(f.varValor);
    informe.AddLineaCabecera();
    informe.AddItemCabecera(texto, static_cast<int16_t>(Len(texto)));
  }
  if (p_booNumerar) informe.AddCol(p_strIdioma == "E" ? "Zk." : "Nº", 4, 10, 31, 0, false);
  std::vector<int32_t> elegidas;
  const int32_t ultima = std::min<int32_t>(p_intColumnas, static_cast<int32_t>(columnas_.size()));
  for (int32_t c = 1; c <= ultima; ++c) {
    auto it = impresas.find(c);
    // A column is printed only if the print layout has it and the grid shows it. The printed width
    // comes from the layout, while the title is the one in the grid.
    if (it == impresas.end() || p_grdLista.ColWidth(c) <= 0) continue;
    elegidas.push_back(c);
    informe.AddCol(p_grdLista.TextMatrix(0, c), static_cast<int16_t>(it->second.lngAncho),
                   it->second.lngAlineacion, it->second.lngTipo, 0, false);
  }
  auto datos = std::make_shared<Collection>();
  int32_t numero = 0;
  for (const auto& e : p_colFilas) {
    const Collection& fila = *e.valor.Objeto_<Collection>();
    auto impresa = std::make_shared<Collection>();
    if (p_booNumerar) impresa->Add(Variant(std::to_string(++numero)));
    // The report pairs cells with columns by position, so cells must follow the order of the
    // AddCol calls: the number first, if asked for, then the chosen columns.
    for (int32_t c : elegidas) impresa->Add(fila.Item(Variant(c)));
    datos->Add(Variant(impresa));
  }
  informe.Datos(datos);
  informe.Inicializar();
}

}  // namespace QZTramites
