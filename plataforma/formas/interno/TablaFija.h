#pragma once

#include <QTableView>
#include <QTableWidget>

#include <vector>

namespace plataforma::formas::interno {

// The table of a grid. Its fixed rows and columns are views of the same
// cells laid over the table's headers, which stand beside the scrolling
// area: they stay in place while the other cells scroll, the fixed rows
// following the columns sideways and the fixed columns following the rows.
class TablaFija : public QTableWidget {
 public:
  TablaFija();
  // Fixes the first `filas` rows and `columnas` columns; `anchos` gives each
  // column's width in pixels, 0 for a hidden one.
  void Fijar(int filas, int columnas, const std::vector<int>& anchos);
  // Breaks the cells' texts into lines, or cuts them at the cell's edge.
  void Ajustar(bool ajustar);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QTableView* NuevaCapa(QWidget* sobre);
  void Colocar();
  QTableView* filas_;
  QTableView* columnas_;
  QTableView* esquina_;
};

}  // namespace plataforma::formas::interno
