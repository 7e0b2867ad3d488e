#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A flexible grid of text cells: rows and columns from 0, the first
// FixedRows rows and FixedCols columns fixed (headers). The current cell
// (Row, Col) and the other corner of the selection (RowSel, ColSel) raise
// RowColChange and SelChange when they change. A column of width 0 is
// hidden. Sort 1 orders the non-fixed rows by the current column: cells
// that read as numbers by their value, before texts in Spanish order
// (CompararCeldas). A row or column outside the grid raises 380. Dispatch
// identifier 24 reaches HighLight, 25 Redraw and 51 WordWrap.
class FlexGrid : public Control {
 public:
  FlexGrid(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "MSFlexGrid"; }

  int32_t Rows() const { return static_cast<int32_t>(celdas_.size()); }
  void Rows(int32_t n);
  int32_t Cols() const { return cols_; }
  void Cols(int32_t n);
  int32_t FixedRows() const { return fijasFilas_; }
  void FixedRows(int32_t n);
  int32_t FixedCols() const { return fijasCols_; }
  void FixedCols(int32_t n);
  int32_t Row() const { return fila_; }
  void Row(int32_t r);
  int32_t Col() const { return col_; }
  void Col(int32_t c);
  int32_t RowSel() const { return filaSel_; }
  void RowSel(int32_t r);
  int32_t ColSel() const { return colSel_; }
  void ColSel(int32_t c);
  int32_t TopRow() const { return filaArriba_; }
  void TopRow(int32_t r);
  std::string Text() const { return TextMatrix(fila_, col_); }
  void Text(const std::string& texto) { TextMatrix(fila_, col_, texto); }
  std::string TextMatrix(int32_t fila, int32_t col) const;
  void TextMatrix(int32_t fila, int32_t col, const std::string& texto);
  int32_t ColWidth(int32_t col) const;
  void ColWidth(int32_t col, int32_t twips);
  int16_t ColAlignment(int32_t col) const;
  void ColAlignment(int32_t col, int16_t alineacion);
  // Adds a row (at the end or before row `fila`) from a text whose cells
  // are separated by tabs, from column 0.
  void AddItem(const std::string& texto, int32_t fila = -1);
  void RemoveItem(int32_t fila);
  // Empties every cell; keeps rows and columns.
  void Clear();
  // False stops drawing until it is True again.
  bool Redraw() const { return dibujar_; }
  void Redraw(bool b);
  // True breaks a cell's text into lines within its height; false (the
  // default) cuts it at the cell's edge.
  bool WordWrap() const { return ajustar_; }
  void WordWrap(bool b);
  // 0 never, 1 always, 2 with the focus: how the selection is highlighted.
  int16_t HighLight() const { return resaltar_; }
  void HighLight(int16_t h);
  void Sort(int16_t orden);
  // Compares two cells in the order of Sort 1: -1, 0 or 1. Texts compare as
  // the runtime's text comparison does (Spanish letters, no case), the
  // order the database engine's ESPANOL collation gives too.
  static int CompararCeldas(const std::string& a, const std::string& b);

  // What a person does on a cell: a click makes it current, a double click
  // also raises DblClick.
  void ClicCelda(int32_t fila, int32_t col);
  void DobleClicCelda(int32_t fila, int32_t col);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  bool AsignarDiseno(std::string_view propiedad, const Variant& valor) override;

 protected:
  bool AccionTecla(int16_t codigo, int16_t shift) override;

 private:
  void Fila(int32_t r) const;
  void Columna(int32_t c) const;
  void Seleccionar(int32_t fila, int32_t col, int32_t filaSel, int32_t colSel);
  void Dibujar();
  void DibujarYa();
  bool pendiente_ = false;
  void DesdeVista(int fila, int col);

  std::vector<std::vector<std::string>> celdas_;
  std::vector<int32_t> anchos_;
  std::vector<int16_t> alineaciones_;
  int32_t cols_ = 2;
  int32_t fijasFilas_ = 1;
  int32_t fijasCols_ = 1;
  int32_t fila_ = 1;
  int32_t col_ = 1;
  int32_t filaSel_ = 1;
  int32_t colSel_ = 1;
  int32_t filaArriba_ = 1;
  bool dibujar_ = true;
  bool dibujando_ = false;
  bool ajustar_ = false;
  int16_t resaltar_ = 1;
};

}  // namespace formas
}  // namespace plataforma
