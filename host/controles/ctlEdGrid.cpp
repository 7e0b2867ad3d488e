/*
 * Wraps a FlexGrid as a control that callers reach by member name through Invocar. The definition
 * decides the columns: Columnas derives them afresh for both the header texts and the check on
 * typing, so the two agree on which item a column number means. A definition has to be set before
 * RellenarEtiquetas is called. Keys typed in the grid go to Editar, which changes the cell and
 * then raises Change.
 */
#include "host/controles/ctlEdGrid.h"

#include "datos/servidor/clsDefGridItem.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"

namespace QZHost {

namespace {

using plataforma::Argumentos;
using plataforma::Variant;

// The definition's items that make columns, in order.
std::vector<std::shared_ptr<QZDatos::clsDefGridItem>> Columnas(
    const plataforma::Collection& definicion) {
  std::vector<std::shared_ptr<QZDatos::clsDefGridItem>> columnas;
  for (const auto& e : definicion) {
    auto item = e.valor.Objeto_<QZDatos::clsDefGridItem>();
    // A foreign item raises a type error; skipping it would shift the later columns onto the wrong
    // items.
    if (!item) plataforma::Raise(plataforma::vbErrTipos, "ctlEdGrid");
    // Leaving the header item out means a column number is not a position in the collection: with
    // header, A, B, item A is column 0.
    if (!item->booCabecera()) columnas.push_back(std::move(item));
  }
  return columnas;
}

}  // namespace

ctlEdGrid::ctlEdGrid(plataforma::formas::MatrizBase& matriz, int16_t indice)
    : UserControl(matriz, indice, "ctlEdGrid") {
  // Without fixed columns, the first item of the definition falls on column 0 and can be edited
  // like the others.
  grd->FixedCols(0);
  grd.KeyPress = [this](int16_t& tecla) { Editar(tecla); };
  Redimensionado();
}

void ctlEdGrid::Redimensionado() {
  UserControl::Redimensionado();
  // The grid fills the control, so it has to be moved again whenever the size changes.
  grd->Move(0, 0, Width(), Height());
}

void ctlEdGrid::RellenarEtiquetas() {
  if (!definicion_) plataforma::Raise(plataforma::vbErrObjeto, Name());
  const auto columnas = Columnas(*definicion_);
  // The grid keeps at least one column, even when the definition has only its header item. Just
  // the texts of row 0 are written; data cells are not cleared.
  grd->Cols(std::max<int32_t>(1, static_cast<int32_t>(columnas.size())));
  for (size_t c = 0; c < columnas.size(); ++c) {
    grd->TextMatrix(0, static_cast<int32_t>(c), columnas[c]->strEtiqueta());
  }
}

// Also false without a definition or for a column beyond its items, which can exist because
// setting ColWidth may widen the grid.
bool ctlEdGrid::ColumnaEditable(int32_t col) const {
  if (!definicion_) return false;
  const auto columnas = Columnas(*definicion_);
  return col >= 0 && col < static_cast<int32_t>(columnas.size()) &&
         !columnas[static_cast<size_t>(col)]->booDeSalida();
}

// Typing writes into the current data cell: a character is appended,
// Backspace removes the last one.
void ctlEdGrid::Editar(int16_t& tecla) {
  const int32_t fila = grd->Row();
  const int32_t col = grd->Col();
  // Returning here leaves the key unconsumed and raises no Change.
  if (fila < grd->FixedRows() || !ColumnaEditable(col)) return;
  std::string texto = grd->TextMatrix(fila, col);
  if (tecla == plataforma::formas::vbKeyBack) {
    // The lower limit of 0 keeps the length from going negative on an empty cell: "abc" becomes
    // "ab" and an empty text stays empty.
    texto = plataforma::Left(texto, std::max(0, plataforma::Len(texto) - 1));
  } else if (tecla >= 32) {
    texto += plataforma::Chr(tecla);
  } else {
    return;
  }
  grd->TextMatrix(fila, col, texto);
  // The key is zeroed because its effect is already in the cell. Change comes last, so a listener
  // that reads the cell finds the new text.
  tecla = 0;
  eventos().Change(IndiceEvento());
}

Variant ctlEdGrid::Invocar(std::string_view miembro, plataforma::Invocacion tipo, Argumentos& args,
                           const Variant& valor) {
  using T = ctlEdGrid;
  // Built once, on the first call, and shared by all instances; that is why the entries receive
  // the control as a parameter and capture nothing.
  static const plataforma::TablaMiembros<T> tabla = [] {
    plataforma::TablaMiembros<T> t;
    t.Propiedad(
         "TipoGrid", [](T& c, Argumentos&) { return Variant(c.TipoGrid); },
         [](T& c, Argumentos&, const Variant& v) { c.TipoGrid = plataforma::CInt(v); })
        .Propiedad(
            "ColWidth",
            [](T& c, Argumentos& a) {
              return Variant(c.grd->ColWidth(plataforma::ArgumentoLong(a, 0)));
            },
            [](T& c, Argumentos& a, const Variant& v) {
              const int32_t col = plataforma::ArgumentoLong(a, 0);
              // A width may arrive before its column exists, so the grid grows to hold it: with 3
              // columns, setting column 5 makes 6. It does not shrink here.
              if (col >= c.grd->Cols()) c.grd->Cols(col + 1);
              c.grd->ColWidth(col, plataforma::CLng(v));
            })
        .Propiedad(
            "Definicion", [](T& c, Argumentos&) { return Variant(c.Definicion()); },
            [](T& c, Argumentos&, const Variant& v) {
              auto definicion = v.Objeto_<plataforma::Collection>();
              // An object Variant holding null is accepted and removes the definition; a plain
              // value or an object of another class raises a type error.
              if (!v.IsObject() || (v.Object() && !definicion))
                plataforma::Raise(plataforma::vbErrTipos, c.Name());
              c.Definicion(std::move(definicion));
            })
        .Propiedad(
            "Rows", [](T& c, Argumentos&) { return Variant(c.grd->Rows()); },
            [](T& c, Argumentos&, const Variant& v) { c.grd->Rows(plataforma::CLng(v)); })
        .Propiedad("Cols", [](T& c, Argumentos&) { return Variant(c.grd->Cols()); })
        .Propiedad(
            "TextMatrix",
            [](T& c, Argumentos& a) {
              // The first argument is the row and the second the column.
              return Variant(c.grd->TextMatrix(plataforma::ArgumentoLong(a, 0),
                                               plataforma::ArgumentoLong(a, 1)));
            },
            [](T& c, Argumentos& a, const Variant& v) {
              c.grd->TextMatrix(plataforma::ArgumentoLong(a, 0), plataforma::ArgumentoLong(a, 1),
                                plataforma::CStr(v));
            })
        .Metodo("RellenarEtiquetas", [](T& c, Argumentos&) {
          c.RellenarEtiquetas();
          return Variant();
        });
    return t;
  }();
  Variant r;
  // The control's own members are tried first; a name the table does not handle goes on to
  // UserControl.
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return UserControl::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZHost
