/*
 * Shows a grid as four views of one model: the table itself for the scrolling cells, and three
 * layers for the fixed rows, the fixed columns and the corner where they meet. Fijar decides which
 * columns and rows each view shows and sizes the headers to make room for the layers. Colocar then
 * fits the layers to the headers, and runs again whenever a header or the corner is resized or
 * shown. Scrolling goes one way, from the table to the layers.
 */
#include "plataforma/formas/interno/TablaFija.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace plataforma::formas::interno {

namespace {

constexpr int kAltoFila = 16;

// Shows the columns from `desde` up to, but not including, `hasta`, and hides the rest and those
// of width 0. A hidden column is still given its width, ready for when it is shown again.
void Columnas(QTableView& vista, const std::vector<int>& anchos, int desde, int hasta) {
  for (int c = 0; c < static_cast<int>(anchos.size()); ++c) {
    const bool oculta = c < desde || c >= hasta || anchos[static_cast<size_t>(c)] == 0;
    vista.setColumnHidden(c, oculta);
    if (anchos[static_cast<size_t>(c)] > 0) vista.setColumnWidth(c, anchos[static_cast<size_t>(c)]);
  }
}

}  // namespace

TablaFija::TablaFija() {
  verticalHeader()->setDefaultSectionSize(kAltoFila);
  // The headers only hold the place of the fixed cells drawn over them.
  for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
    cabecera->setSectionsClickable(false);
    cabecera->setHighlightSections(false);
    cabecera->installEventFilter(this);
    cabecera->hide();
  }
  filas_ = NuevaCapa(horizontalHeader());
  columnas_ = NuevaCapa(verticalHeader());
  // QTableView keeps its corner button as a direct child; if none is found, the corner layer
  // stands on the table itself.
  auto* esquina = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  esquina_ = NuevaCapa(esquina != nullptr ? static_cast<QWidget*>(esquina) : this);
  if (esquina != nullptr) esquina->installEventFilter(this);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, filas_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, columnas_->verticalScrollBar(),
          &QScrollBar::setValue);
}

QTableView* TablaFija::NuevaCapa(QWidget* sobre) {
  auto* capa = new QTableView(sobre);
  // Sharing the model makes each layer show the table's own cells, with no copies to keep in step.
  capa->setModel(model());
  capa->horizontalHeader()->hide();
  capa->verticalHeader()->hide();
  // The same minimum and default heights as the table's keep the rows of the layers level with its
  // own.
  capa->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
  capa->verticalHeader()->setDefaultSectionSize(kAltoFila);
  capa->setFrameShape(QFrame::NoFrame);
  capa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  capa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  capa->setSelectionMode(QAbstractItemView::NoSelection);
  capa->setEditTriggers(QAbstractItemView::NoEditTriggers);
  capa->setFocusPolicy(Qt::NoFocus);
  // Clicks on a fixed cell reach the header beneath, which takes none.
  capa->setAttribute(Qt::WA_TransparentForMouseEvents);
  return capa;
}

// With widths {40, 60, 50}, one fixed row and one fixed column, the table shows columns 1 and 2,
// the side layer shows column 0, and the headers become 16 pixels high and 40 wide.
void TablaFija::Fijar(int filas, int columnas, const std::vector<int>& anchos) {
  const int n = static_cast<int>(anchos.size());
  Columnas(*this, anchos, columnas, n);
  Columnas(*filas_, anchos, columnas, n);
  Columnas(*columnas_, anchos, 0, columnas);
  Columnas(*esquina_, anchos, 0, columnas);
  // Fixed rows are hidden where the rows scroll, or they would appear twice. The other two layers
  // keep all their rows, and the header's height cuts them off after the first `filas`. Only rows
  // that exist now are set.
  for (int r = 0; r < rowCount(); ++r) {
    setRowHidden(r, r < filas);
    columnas_->setRowHidden(r, r < filas);
  }
  int ancho = 0;
  for (int c = 0; c < columnas && c < n; ++c) ancho += anchos[static_cast<size_t>(c)];
  horizontalHeader()->setFixedHeight(filas * kAltoFila);
  horizontalHeader()->setVisible(filas > 0);
  verticalHeader()->setFixedWidth(ancho);
  verticalHeader()->setVisible(ancho > 0);
  Colocar();
}

void TablaFija::Ajustar(bool ajustar) {
  for (QTableView* v : {static_cast<QTableView*>(this), filas_, columnas_, esquina_}) {
    if (v->wordWrap() != ajustar) v->setWordWrap(ajustar);
  }
}

bool TablaFija::eventFilter(QObject* objeto, QEvent* evento) {
  // The event still goes on to the base class.
  if (evento->type() == QEvent::Resize || evento->type() == QEvent::Show) Colocar();
  return QTableWidget::eventFilter(objeto, evento);
}

void TablaFija::Colocar() {
  filas_->setGeometry(horizontalHeader()->rect());
  columnas_->setGeometry(verticalHeader()->rect());
  esquina_->setGeometry(esquina_->parentWidget()->rect());
  // These layers hold more than they show, so they are held at their start.
  filas_->verticalScrollBar()->setValue(0);
  esquina_->verticalScrollBar()->setValue(0);
  esquina_->horizontalScrollBar()->setValue(0);
  // A scroll bar limits values to its range, which changes with the layer's size, so the table's
  // position is copied again after the resize.
  filas_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  columnas_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

}  // namespace plataforma::formas::interno
