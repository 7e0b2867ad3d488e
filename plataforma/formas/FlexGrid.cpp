/*
 * Holds a grid of texts with fixed rows and columns, a current cell and a selection, and shows it
 * in a Qt table. The fields are the real state and the table only a picture of them: setters check
 * their values, change the fields and call Dibujar, and DibujarYa copies everything to the table.
 * Moves of the current cell or selection go through Seleccionar, which also raises the events.
 * Presses on the table come back through DesdeVista, which ignores those signalled while drawing.
 */
#include "plataforma/formas/FlexGrid.h"

#include <QTableWidget>

#include <algorithm>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/DeDiseno.h"
#include "plataforma/formas/interno/MiembrosLista.h"
#include "plataforma/formas/interno/TablaFija.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// Width in twips of a column whose stored width is negative, meaning not set.
constexpr int32_t kAnchoPorDefecto = 960;

QTableWidget* NuevaTabla() {
  auto* t = new interno::TablaFija();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  return t;
}

// Codes 0 to 8 hold both directions: each group of three is left, centre or right, and the
// remainder by three is top, centre or bottom. So 7 falls in the third group with remainder 1,
// which is right and vertically centred. The general code is first turned into right for numbers
// and left for other texts.
Qt::Alignment AlineacionQt(int16_t a, bool numero) {
  if (a == flexAlignGeneral)
    a = numero ? int16_t{flexAlignRightCenter} : int16_t{flexAlignLeftCenter};
  Qt::Alignment h = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
  Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  return h | v;
}

}  // namespace

FlexGrid::FlexGrid(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(NuevaTabla())) {
  // The grid starts with two rows and two columns. Each row of celdas_, anchos_ and alineaciones_
  // must have as many elements as there are columns, because the code indexes them all by column.
  celdas_.assign(2, std::vector<std::string>(2));
  anchos_.assign(2, -1);
  alineaciones_.assign(2, flexAlignGeneral);
  auto* t = static_cast<QTableWidget*>(vista().widget.data());
  // A press selects the cell; a double click selects it too before raising DblClick, so the
  // handler finds it current.
  QObject::connect(t, &QTableWidget::cellPressed, t, [this](int f, int c) { DesdeVista(f, c); });
  QObject::connect(t, &QTableWidget::cellDoubleClicked, t, [this](int f, int c) {
    DesdeVista(f, c);
    eventos().DblClick(IndiceEvento());
  });
  Dibujar();
}

void FlexGrid::DesdeVista(int fila, int col) {
  // Filling the table can make it emit signals; without this test a redraw could move the
  // selection. Fixed cells never become current this way.
  if (dibujando_) return;
  if (fila >= fijasFilas_ && col >= fijasCols_) Seleccionar(fila, col, fila, col);
}

void FlexGrid::Fila(int32_t r) const {
  if (r < 0 || r >= Rows()) Raise(vbErrValorPropiedad, Name(), "El valor de Row no es válido");
}

void FlexGrid::Columna(int32_t c) const {
  if (c < 0 || c >= cols_) Raise(vbErrValorPropiedad, Name(), "El valor de Col no es válido");
}

// New rows arrive empty and rows cut off lose their text. The current cell, the selection and the
// top row are pulled back to the last row: going from 6 rows to 3 with row 5 current makes row 2
// current. The cells are resized first because Seleccionar may run event handlers, which see the
// new size.
void FlexGrid::Rows(int32_t n) {
  if (n < fijasFilas_ || n < 0) Raise(vbErrValorPropiedad, Name());
  celdas_.resize(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(cols_)));
  const int32_t ultima = std::max(fijasFilas_, n - 1);
  Seleccionar(std::min(fila_, ultima), col_, std::min(filaSel_, ultima), colSel_);
  filaArriba_ = std::min(filaArriba_, ultima);
  Dibujar();
}

void FlexGrid::Cols(int32_t n) {
  if (n < fijasCols_ || n < 0) Raise(vbErrValorPropiedad, Name());
  cols_ = n;
  // Every row and both per-column lists change size together with cols_. New columns get the
  // default width and general alignment.
  for (auto& fila : celdas_) fila.resize(static_cast<size_t>(n));
  anchos_.resize(static_cast<size_t>(n), -1);
  alineaciones_.resize(static_cast<size_t>(n), flexAlignGeneral);
  const int32_t ultima = std::max(fijasCols_, n - 1);
  Seleccionar(fila_, std::min(col_, ultima), filaSel_, std::min(colSel_, ultima));
  Dibujar();
}

void FlexGrid::FixedRows(int32_t n) {
  // At least one row must remain beyond the fixed ones: with 2 rows, 1 is accepted and 2 raises.
  // An empty grid accepts only 0.
  if (n < 0 || n >= std::max(1, Rows())) Raise(vbErrValorPropiedad, Name());
  fijasFilas_ = n;
  // The current row may not stay inside the fixed part, so it moves to the first scrolling row and
  // the selection's row goes with it.
  if (fila_ < n) Seleccionar(n, col_, n, colSel_);
  Dibujar();
}

void FlexGrid::FixedCols(int32_t n) {
  // The same limit as for FixedRows, counted in columns.
  if (n < 0 || n >= std::max(1, cols_)) Raise(vbErrValorPropiedad, Name());
  fijasCols_ = n;
  if (col_ < n) Seleccionar(fila_, n, filaSel_, n);
  Dibujar();
}

// Callers check the ranges beforehand. All four fields are stored before any event runs, so
// handlers read the new state, and an unchanged selection neither draws nor raises. Moving the
// current cell raises RowColChange and then SelChange; extending the selection raises SelChange
// alone.
void FlexGrid::Seleccionar(int32_t fila, int32_t col, int32_t filaSel, int32_t colSel) {
  const bool celda = fila != fila_ || col != col_;
  const bool seleccion = celda || filaSel != filaSel_ || colSel != colSel_;
  fila_ = fila;
  col_ = col;
  filaSel_ = filaSel;
  colSel_ = colSel;
  if (seleccion) Dibujar();
  if (celda) eventos().RowColChange(IndiceEvento());
  if (seleccion) eventos().SelChange(IndiceEvento());
}

// Setting Row or Col also collapses the selection onto the new current
// cell, as the grid does.
void FlexGrid::Row(int32_t r) {
  Fila(r);
  Seleccionar(r, col_, r, colSel_ == col_ ? col_ : colSel_);
}

void FlexGrid::Col(int32_t c) {
  Columna(c);
  Seleccionar(fila_, c, filaSel_, c);
}

// Moves only the far end of the selection; the current cell stays, so RowColChange does not run.
void FlexGrid::RowSel(int32_t r) {
  Fila(r);
  Seleccionar(fila_, col_, r, colSel_);
}

void FlexGrid::ColSel(int32_t c) {
  Columna(c);
  Seleccionar(fila_, col_, filaSel_, c);
}

void FlexGrid::TopRow(int32_t r) {
  Fila(r);
  // Fixed rows do not scroll, so with one fixed row a request for row 0 gives 1.
  filaArriba_ = std::max(r, fijasFilas_);
  Dibujar();
}

std::string FlexGrid::TextMatrix(int32_t fila, int32_t col) const {
  Fila(fila);
  Columna(col);
  return celdas_[static_cast<size_t>(fila)][static_cast<size_t>(col)];
}

void FlexGrid::TextMatrix(int32_t fila, int32_t col, const std::string& texto) {
  Fila(fila);
  Columna(col);
  celdas_[static_cast<size_t>(fila)][static_cast<size_t>(col)] = texto;
  Dibujar();
}

int32_t FlexGrid::ColWidth(int32_t col) const {
  Columna(col);
  const int32_t ancho = anchos_[static_cast<size_t>(col)];
  // Callers get the default width, never the stored -1.
  return ancho < 0 ? kAnchoPorDefecto : ancho;
}

void FlexGrid::ColWidth(int32_t col, int32_t twips) {
  // -1 goes back to the default width, and 0 hides the column.
  if (twips < -1) Raise(vbErrValorPropiedad, Name());
  Columna(col);
  anchos_[static_cast<size_t>(col)] = twips;
  Dibujar();
}

int16_t FlexGrid::ColAlignment(int32_t col) const {
  Columna(col);
  return alineaciones_[static_cast<size_t>(col)];
}

void FlexGrid::ColAlignment(int32_t col, int16_t alineacion) {
  Columna(col);
  if (alineacion < 0 || alineacion > 9) Raise(vbErrValorPropiedad, Name());
  alineaciones_[static_cast<size_t>(col)] = alineacion;
  Dibujar();
}

void FlexGrid::AddItem(const std::string& texto, int32_t fila) {
  // -1 appends; a number equal to Rows() does the same, since insertion at the end is valid.
  if (fila == -1) fila = Rows();
  if (fila < 0 || fila > Rows()) Raise(vbErrValorPropiedad, Name());
  std::vector<std::string> nueva(static_cast<size_t>(cols_));
  size_t c = 0;
  size_t desde = 0;
  // Tabs separate the columns. With three columns, "a\tb" fills two cells and leaves the third
  // empty; with two, "a\tb\tc" drops the "c".
  while (c < nueva.size()) {
    const size_t tab = texto.find('\t', desde);
    nueva[c++] = texto.substr(desde, tab == std::string::npos ? std::string::npos : tab - desde);
    if (tab == std::string::npos) break;
    desde = tab + 1;
  }
  celdas_.insert(celdas_.begin() + fila, std::move(nueva));
  Dibujar();
}

void FlexGrid::RemoveItem(int32_t fila) {
  Fila(fila);
  // With one fixed row and two in all, removing row 1 would leave 1 row where 2 are needed, so it
  // raises.
  if (Rows() - 1 < fijasFilas_ + 1 && fila >= fijasFilas_) {
    // The grid always keeps one row beyond its fixed ones.
    Raise(5, Name(), "No se puede quitar la última fila no fija");
  }
  celdas_.erase(celdas_.begin() + fila);
  // Setting the same count resizes nothing, but it brings the current cell, the selection and the
  // top row back into range and redraws.
  Rows(Rows());
}

void FlexGrid::Clear() {
  // Empties the fixed cells too; the sizes, widths and selection stay.
  for (auto& fila : celdas_) std::fill(fila.begin(), fila.end(), std::string());
  Dibujar();
}

void FlexGrid::Redraw(bool b) {
  // While this is false, changes collect in the fields and DibujarYa does nothing; setting it to
  // true shows them all in one drawing.
  dibujar_ = b;
  Dibujar();
}

void FlexGrid::WordWrap(bool b) {
  ajustar_ = b;
  Dibujar();
}

void FlexGrid::HighLight(int16_t h) {
  if (h < 0 || h > 2) Raise(vbErrValorPropiedad, Name());
  resaltar_ = h;
  Dibujar();
}

// Two numbers compare by value, so "9" comes before "10", and two other texts compare without
// regard to case. A number always comes before a text that is not one, which keeps mixed columns
// in one consistent order, as the sort requires.
int FlexGrid::CompararCeldas(const std::string& a, const std::string& b) {
  const bool na = IsNumeric(Variant(a));
  const bool nb = IsNumeric(Variant(b));
  if (na && nb) {
    const double da = CDbl(Variant(a));
    const double db = CDbl(Variant(b));
    return da < db ? -1 : (db < da ? 1 : 0);
  }
  if (na != nb) return na ? -1 : 1;
  return StrComp(a, b, VbCompareMethod::vbTextCompare);
}

void FlexGrid::Sort(int16_t orden) {
  if (orden != flexSortGenericAscending && orden != flexSortGenericDescending) {
    Raise(vbErrValorPropiedad, Name());
  }
  // The current column is the only key.
  const size_t c = static_cast<size_t>(col_);
  auto antes = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return CompararCeldas(a[c], b[c]) < 0;
  };
  // Fixed rows stay where they are; the minimum keeps the start inside the cells when there are
  // fewer rows than fixed ones.
  const auto desde = celdas_.begin() + std::min<int32_t>(fijasFilas_, Rows());
  if (orden == flexSortGenericAscending) {
    std::stable_sort(desde, celdas_.end(), antes);
  } else {
    // Swapping the arguments, rather than reversing the result, keeps rows with equal keys in
    // their earlier order here too.
    std::stable_sort(desde, celdas_.end(),
                     [&](const auto& a, const auto& b) { return antes(b, a); });
  }
  Dibujar();
}

// A bad cell raises before the focus moves, and a refused focus ends the click with no selection
// and no Click. A click on a fixed cell leaves the selection alone but still raises Click.
void FlexGrid::ClicCelda(int32_t fila, int32_t col) {
  Fila(fila);
  Columna(col);
  if (!EnfocarPorClic()) return;
  if (fila >= fijasFilas_ && col >= fijasCols_) Seleccionar(fila, col, fila, col);
  AccionClic();
}

void FlexGrid::DobleClicCelda(int32_t fila, int32_t col) {
  ClicCelda(fila, col);
  DobleClic();
}

bool FlexGrid::AccionTecla(int16_t codigo, int16_t /*shift*/) {
  int32_t f = fila_;
  int32_t c = col_;
  if (codigo == vbKeyDown) ++f;
  if (codigo == vbKeyUp) --f;
  if (codigo == vbKeyRight) ++c;
  if (codigo == vbKeyLeft) --c;
  // A step beyond the edge or into the fixed part is ignored. A key that is not an arrow keeps the
  // cell but collapses a wider selection onto it.
  if (f >= fijasFilas_ && f < Rows() && c >= fijasCols_ && c < cols_) Seleccionar(f, c, f, c);
  // Tells the base that the grid dealt with the key itself, so Qt's own handling does not act on
  // it.
  return true;
}

// Change the fields before calling this: DibujarYa reads them when it runs, not values passed
// along.
void FlexGrid::Dibujar() {
  interno::DibujarLuego(vista().widget, pendiente_, [this] { DibujarYa(); });
}

void FlexGrid::DibujarYa() {
  auto* t = static_cast<QTableWidget*>(vista().widget.data());
  // There is nothing to draw on without a widget, and Redraw may have switched drawing off.
  if (t == nullptr || !dibujar_) return;
  // From here to the end of the drawing DesdeVista ignores the table's signals, so each way out
  // below must clear it.
  dibujando_ = true;
  t->setUpdatesEnabled(false);
  t->setRowCount(Rows());
  t->setColumnCount(cols_);
  const QColor fijo = t->palette().color(QPalette::Button);
  for (int32_t r = 0; r < Rows(); ++r) {
    for (int32_t c = 0; c < cols_; ++c) {
      const std::string& texto = celdas_[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // A new cell is set up before it joins the table, so that the table's
      // model tells its view once rather than at every property.
      auto* existente = t->item(r, c);
      auto* item = existente != nullptr ? existente : new QTableWidgetItem();
      item->setText(interno::QTexto(texto));
      // Fixed cells take the button colour and always stand left and centred, even for numbers;
      // the others follow their column's alignment.
      const bool esFijo = r < fijasFilas_ || c < fijasCols_;
      item->setTextAlignment(AlineacionQt(
          esFijo ? int16_t{flexAlignLeftCenter} : alineaciones_[static_cast<size_t>(c)],
          IsNumeric(Variant(texto))));
      item->setBackground(esFijo ? QBrush(fijo) : QBrush());
      if (existente == nullptr) t->setItem(r, c, item);
    }
  }
  std::vector<int> anchos(static_cast<size_t>(cols_));
  for (int32_t c = 0; c < cols_; ++c) {
    anchos[static_cast<size_t>(c)] = std::max(0, interno::APixeles(ColWidth(c)));
  }
  static_cast<interno::TablaFija*>(t)->Fijar(fijasFilas_, fijasCols_, anchos);
  static_cast<interno::TablaFija*>(t)->Ajustar(ajustar_);
  t->clearSelection();
  // HighLight 0 shows no selection. The current cell can lie outside the grid when no scrolling
  // rows or columns are left, hence the two tests.
  if (resaltar_ != 0 && fila_ < Rows() && col_ < cols_) {
    // The selection may run upwards or to the left, so its corners are put in order: current row 5
    // with RowSel 2 marks rows 2 to 5.
    t->setRangeSelected(
        QTableWidgetSelectionRange(std::min(fila_, filaSel_), std::min(col_, colSel_),
                                   std::max(fila_, filaSel_), std::max(col_, colSel_)),
        true);
  }
  // The view scrolls to a shown cell of the scrolling part.
  int32_t c = fijasCols_;
  while (c < cols_ && anchos[static_cast<size_t>(c)] == 0) ++c;
  // If every scrolling column is hidden there is no shown cell to scroll to. With widths 50, 0 and
  // 70 and one fixed column, column 2 is used.
  if (filaArriba_ < Rows() && c < cols_) {
    t->scrollTo(t->model()->index(filaArriba_, c), QAbstractItemView::PositionAtTop);
  }
  t->setUpdatesEnabled(true);
  dibujando_ = false;
}

Variant FlexGrid::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  // The table is built on the first call and shared by all grids, so its functions receive the
  // grid as an argument and must not capture this.
  static const TablaMiembros<FlexGrid> tabla = [] {
    TablaMiembros<FlexGrid> t;
    using G = FlexGrid;
    using Get = int32_t (G::*)() const;
    using Let = void (G::*)(int32_t);
    // Each name has a getter and a setter overload; the two pointer types pick the right one from
    // the same expression.
    struct Entero {
      const char* nombre;
      Get get;
      Let let;
    };
    const Entero enteros[] = {{"Rows", &G::Rows, &G::Rows},
                              {"Cols", &G::Cols, &G::Cols},
                              {"FixedRows", &G::FixedRows, &G::FixedRows},
                              {"FixedCols", &G::FixedCols, &G::FixedCols},
                              {"Row", &G::Row, &G::Row},
                              {"Col", &G::Col, &G::Col},
                              {"RowSel", &G::RowSel, &G::RowSel},
                              {"ColSel", &G::ColSel, &G::ColSel},
                              {"TopRow", &G::TopRow, &G::TopRow}};
    for (const Entero& e : enteros) {
      // The member pointers are copied into the functions because the array is gone once the table
      // is built.
      t.Propiedad(
          e.nombre, [get = e.get](G& g, Argumentos&) { return Variant((g.*get)()); },
          [let = e.let](G& g, Argumentos&, const Variant& v) { (g.*let)(CLng(v)); });
    }
    // Indexed properties take their row and column from the arguments. Sort acts when it is set;
    // reading it gives 0.
    t.Propiedad(
         "Text", [](G& g, Argumentos&) { return Variant(g.Text()); },
         [](G& g, Argumentos&, const Variant& v) { g.Text(CStr(v)); })
        .Propiedad(
            "TextMatrix",
            [](G& g, Argumentos& a) {
              return Variant(g.TextMatrix(ArgumentoLong(a, 0), ArgumentoLong(a, 1)));
            },
            [](G& g, Argumentos& a, const Variant& v) {
              g.TextMatrix(ArgumentoLong(a, 0), ArgumentoLong(a, 1), CStr(v));
            })
        .Propiedad(
            "ColWidth",
            [](G& g, Argumentos& a) { return Variant(g.ColWidth(ArgumentoLong(a, 0))); },
            [](G& g, Argumentos& a, const Variant& v) { g.ColWidth(ArgumentoLong(a, 0), CLng(v)); })
        .Propiedad(
            "ColAlignment",
            [](G& g, Argumentos& a) { return Variant(g.ColAlignment(ArgumentoLong(a, 0))); },
            [](G& g, Argumentos& a, const Variant& v) {
              g.ColAlignment(ArgumentoLong(a, 0), CInt(v));
            })
        .Propiedad(
            "Sort", [](G&, Argumentos&) { return Variant(int16_t{0}); },
            [](G& g, Argumentos&, const Variant& v) { g.Sort(CInt(v)); });
    // Members also reached by dispatch identifier.
    const struct {
      const char* nombre;
      int32_t identificador;
      TablaMiembros<G>::Lector get;
      TablaMiembros<G>::Escritor let;
    } publicados[] = {
        {"HighLight", 24, [](G& g, Argumentos&) { return Variant(g.HighLight()); },
         [](G& g, Argumentos&, const Variant& v) { g.HighLight(CInt(v)); }},
        {"Redraw", 25, [](G& g, Argumentos&) { return Variant(g.Redraw()); },
         [](G& g, Argumentos&, const Variant& v) { g.Redraw(CBool(v)); }},
        {"WordWrap", 51, [](G& g, Argumentos&) { return Variant(g.WordWrap()); },
         [](G& g, Argumentos&, const Variant& v) { g.WordWrap(CBool(v)); }},
    };
    // The same accessors are registered twice, under the name and under the text made from the
    // identifier, so both ways act alike.
    for (const auto& p : publicados) {
      t.Propiedad(p.nombre, p.get, p.let)
          .Propiedad(NombrePorIdentificador(p.identificador), p.get, p.let);
    }
    interno::MetodosDeLista(t);
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

// These go through the ordinary setters, so their limits hold and the order of the design matters:
// on a new grid of two rows, FixedRows 2 raises unless Rows has been raised first.
bool FlexGrid::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  static constexpr interno::DeDiseno<FlexGrid> kDeDiseno[] = {
      {"Rows", [](FlexGrid& c, const Variant& v) { c.Rows(CLng(v)); }},
      {"Cols", [](FlexGrid& c, const Variant& v) { c.Cols(CLng(v)); }},
      {"FixedRows", [](FlexGrid& c, const Variant& v) { c.FixedRows(CLng(v)); }},
      {"FixedCols", [](FlexGrid& c, const Variant& v) { c.FixedCols(CLng(v)); }},
      {"WordWrap", [](FlexGrid& c, const Variant& v) { c.WordWrap(CBool(v)); }},
      {"HighLight", [](FlexGrid& c, const Variant& v) { c.HighLight(CInt(v)); }},
  };
  return interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor);
}

}  // namespace plataforma::formas
