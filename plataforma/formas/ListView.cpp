/*
 * Shows rows and columns in a QTreeWidget rebuilt from two collections. Changes to the collections
 * and the property setters here call Dibujar, which hands DibujarYa to interno::DibujarLuego;
 * DibujarYa empties the tree and fills it again. In the other direction, Qt signals for presses
 * and ticks become calls to ClicElemento and MarcarElemento, which update the row and then fire
 * the events. The flag dibujando_ keeps signals caused by a rebuild out of that second path.
 */
#include "plataforma/formas/ListView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

void ColumnHeader::Text(const std::string& t) {
  texto_ = t;
  Cambiado();
}

void ColumnHeader::Width(int32_t twips) {
  // Zero is accepted; a negative width raises and leaves the old one in place.
  if (twips < 0) Raise(vbErrValorPropiedad, "ColumnHeader");
  ancho_ = twips;
  Cambiado();
}

void ColumnHeader::Alignment(int16_t a) {
  // The first column is always left-aligned, as in the common control.
  if (a < 0 || a > 2 || (Index() == 1 && a != 0)) Raise(vbErrValorPropiedad, "ColumnHeader");
  alineacion_ = a;
  Cambiado();
}

Variant ColumnHeader::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                              const Variant& valor) {
  static const TablaMiembros<ColumnHeader> tabla = [] {
    TablaMiembros<ColumnHeader> t;
    t.Propiedad(
         "Text", [](ColumnHeader& c, Argumentos&) { return Variant(c.Text()); },
         [](ColumnHeader& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad(
            "Width", [](ColumnHeader& c, Argumentos&) { return Variant(c.Width()); },
            [](ColumnHeader& c, Argumentos&, const Variant& v) { c.Width(CLng(v)); })
        .Propiedad(
            "Alignment", [](ColumnHeader& c, Argumentos&) { return Variant(c.Alignment()); },
            [](ColumnHeader& c, Argumentos&, const Variant& v) { c.Alignment(CInt(v)); });
    return t;
  }();
  Variant r;
  // The members common to collection elements are tried first, then this class's table; a name
  // that neither handles raises.
  if (InvocarComunes(miembro, tipo, valor, r)) return r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  RaiseMiembroNoAdmitido(miembro);
}

void ListItem::Text(const std::string& t) {
  texto_ = t;
  Cambiado();
}

// The first column shows Text, so sub-items run from 1 to the column count minus 1: with three
// columns, 1 and 2 pass while 0 and 3 raise. Without the columnas_ callback the count is 1 and
// every index raises.
void ListItem::Subindice(int32_t i) const {
  if (i < 1 || i >= (columnas_ ? columnas_() : 1)) Raise(vbErrValorPropiedad, "ListItem");
}

std::string ListItem::SubItems(int32_t i) const {
  Subindice(i);
  // The vector reaches only as far as the highest index written, so a valid sub-item beyond it
  // reads as empty text.
  return static_cast<size_t>(i) <= subElementos_.size() ? subElementos_[static_cast<size_t>(i - 1)]
                                                        : std::string();
}

void ListItem::SubItems(int32_t i, const std::string& t) {
  Subindice(i);
  // Grows only when needed: writing sub-item 3 of a new row makes three entries, the first two
  // empty. Sub-item i lives at position i - 1.
  if (subElementos_.size() < static_cast<size_t>(i)) subElementos_.resize(static_cast<size_t>(i));
  subElementos_[static_cast<size_t>(i - 1)] = t;
  Cambiado();
}

void ListItem::Checked(bool b) {
  marcado_ = b;
  Cambiado();
}

void ListItem::Selected(bool b) {
  seleccionado_ = b;
  // The callback comes before the change notice, so in single selection the other rows are already
  // deselected when the redraw is requested. Deselecting a row does not run it.
  if (b && alSeleccionar_) alSeleccionar_(*this);
  Cambiado();
}

Variant ListItem::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  static const TablaMiembros<ListItem> tabla = [] {
    TablaMiembros<ListItem> t;
    t.Propiedad(
         "Text", [](ListItem& c, Argumentos&) { return Variant(c.Text()); },
         [](ListItem& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad(
            "SubItems",
            [](ListItem& c, Argumentos& a) { return Variant(c.SubItems(ArgumentoLong(a, 0))); },
            [](ListItem& c, Argumentos& a, const Variant& v) {
              c.SubItems(ArgumentoLong(a, 0), CStr(v));
            })
        .Propiedad(
            "Checked", [](ListItem& c, Argumentos&) { return Variant(c.Checked()); },
            [](ListItem& c, Argumentos&, const Variant& v) { c.Checked(CBool(v)); })
        .Propiedad(
            "Selected", [](ListItem& c, Argumentos&) { return Variant(c.Selected()); },
            [](ListItem& c, Argumentos&, const Variant& v) { c.Selected(CBool(v)); });
    return t;
  }();
  Variant r;
  if (InvocarComunes(miembro, tipo, valor, r)) return r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  RaiseMiembroNoAdmitido(miembro);
}

namespace {

QTreeWidget* NuevoArbol() {
  auto* t = new QTreeWidget();
  // The rows have no children, so the space for expand marks would be wasted.
  t->setRootIsDecorated(false);
  // Lets Qt measure one row for all, which requires rows of equal height.
  t->setUniformRowHeights(true);
  // Editing inside the tree would change its text without changing the ListItem behind it.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return t;
}

}  // namespace

ListView::ListView(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(NuevoArbol())) {
  auto cambio = [this] { Dibujar(); };
  // Takes index, key, text, width and alignment, in that order. A width or alignment left empty
  // keeps the ColumnHeader default of 1440 twips or 0.
  columnas_ = std::make_shared<Coleccion<ColumnHeader>>(cambio, [this](Argumentos& a) {
    ColumnHeader& c = columnas_->Add(CLng(Opcional(a, 0, int32_t{0})), CStr(Opcional(a, 1, "")));
    c.Text(CStr(Opcional(a, 2, "")));
    // The column joins the collection before its values are set, because the Alignment check
    // depends on Index().
    if (!Opcional(a, 3).IsEmpty()) c.Width(CLng(a[3]));
    if (!Opcional(a, 4).IsEmpty()) c.Alignment(CInt(a[4]));
    return columnas_->Compartido(c);
  });
  filas_ = std::make_shared<Coleccion<ListItem>>(cambio, [this](Argumentos& a) {
    ListItem& f = filas_->Add(CLng(Opcional(a, 0, int32_t{0})), CStr(Opcional(a, 1, "")));
    f.alSeleccionar_ = [this](ListItem& elegido) { Seleccionar(elegido); };
    // Asked at each use, so a column added later extends the SubItems range at once. An empty
    // column list counts as one, as in DibujarYa.
    f.columnas_ = [this] { return std::max(1, columnas_->Count()); };
    f.Text(CStr(Opcional(a, 2, "")));
    return filas_->Compartido(f);
  });
  auto* t = static_cast<QTreeWidget*>(vista().widget.data());
  QObject::connect(t, &QTreeWidget::itemPressed, t, [this, t](QTreeWidgetItem* item, int) {
    // Tree rows count from 0 and the collection from 1. The two agree because DibujarYa makes one
    // tree item per row, in collection order.
    if (!dibujando_) ClicElemento(t->indexOfTopLevelItem(item) + 1);
  });
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, t,
                   [this](QTreeWidgetItem*, int) { eventos().DblClick(IndiceEvento()); });
  QObject::connect(t, &QTreeWidget::itemChanged, t, [this, t](QTreeWidgetItem* item, int) {
    // Qt sends itemChanged for any change to an item, not only ticks, so it is ignored during a
    // rebuild and while check boxes are off.
    if (dibujando_ || !casillas_) return;
    MarcarElemento(t->indexOfTopLevelItem(item) + 1, item->checkState(0) == Qt::Checked);
  });
  Dibujar();
}

void ListView::View(int16_t v) {
  if (v < 0 || v > 3) Raise(vbErrValorPropiedad, Name());
  vista_ = v;
  Dibujar();
}

void ListView::FullRowSelect(bool b) {
  filaEntera_ = b;
  Dibujar();
}

void ListView::Checkboxes(bool b) {
  casillas_ = b;
  Dibujar();
}

void ListView::MultiSelect(bool b) {
  multiple_ = b;
  Dibujar();
}

void ListView::GridLines(bool b) {
  lineas_ = b;
  Dibujar();
}

// Gives the first selected row in collection order; with MultiSelect there may be more. The
// collection keeps ownership of the row.
ListItem* ListView::SelectedItem() const {
  for (const auto& f : filas_->Elementos()) {
    if (f->Selected()) return f.get();
  }
  return nullptr;
}

void ListView::Seleccionar(ListItem& fila) {
  if (multiple_) return;
  for (const auto& f : filas_->Elementos()) {
    // Written directly, since Selected(false) would send a change notice for every row; the one
    // sent by the row being selected covers them.
    if (f.get() != &fila) f->seleccionado_ = false;
  }
}

void ListView::ClicElemento(int32_t i) {
  ListItem& fila = filas_->Item(i);
  // If the focus step refuses, the click stops here: no selection and no events.
  if (!EnfocarPorClic()) return;
  fila.Selected(true);
  // Fired after the selection, so a handler already finds row i selected, and before the general
  // click action.
  eventos().ItemClick(IndiceEvento(), i);
  AccionClic();
}

void ListView::DobleClicElemento(int32_t i) {
  ClicElemento(i);
  DobleClic();
}

void ListView::MarcarElemento(int32_t i, bool marcado) {
  ListItem& fila = filas_->Item(i);
  // A row already in the wanted state fires no ItemCheck, so repeating a call is harmless.
  if (fila.Checked() == marcado) return;
  fila.Checked(marcado);
  eventos().ItemCheck(IndiceEvento(), i);
}

void ListView::Dibujar() {
  interno::DibujarLuego(vista().widget, pendiente_, [this] { DibujarYa(); });
}

void ListView::DibujarYa() {
  auto* t = static_cast<QTreeWidget*>(vista().widget.data());
  if (t == nullptr || !filas_ || !columnas_) return;
  // Stays set until the rebuild ends, so the handlers connected in the constructor do not take its
  // signals for a person's press or tick.
  dibujando_ = true;
  // At least one column is kept, so the row texts have a place even before any ColumnHeader is
  // added.
  const int columnas = std::max(1, columnas_->Count());
  t->setColumnCount(columnas);
  QStringList cabeceras;
  for (const auto& c : columnas_->Elementos()) cabeceras << interno::QTexto(c->Text());
  t->setHeaderLabels(cabeceras);
  t->setHeaderHidden(vista_ != lvwReport);
  for (const auto& c : columnas_->Elementos()) {
    const int i = c->Index() - 1;
    t->setColumnWidth(i, interno::APixeles(c->Width()));
    t->headerItem()->setTextAlignment(i, c->Alignment() == 1   ? Qt::AlignRight
                                         : c->Alignment() == 2 ? Qt::AlignHCenter
                                                               : Qt::AlignLeft);
  }
  // The mode is set before the selection is restored below, so that the restored rows follow it.
  t->setSelectionMode(multiple_ ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
  t->setSelectionBehavior(filaEntera_ ? QAbstractItemView::SelectRows
                                      : QAbstractItemView::SelectItems);
  // This deletes the old items, so no pointer to a tree item may be kept across a rebuild.
  t->clear();
  // The rows are made apart and put in the tree at once: a row put in one by
  // one makes the tree's model tell its views of every insertion and change.
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(filas_->Elementos().size()));
  for (const auto& f : filas_->Elementos()) {
    auto* item = new QTreeWidgetItem();
    items.push_back(item);
    item->setText(0, interno::QTexto(f->Text()));
    // Stops at the shorter of columns and stored sub-items: with four columns and two sub-items,
    // columns 1 and 2 are filled and 3 stays blank. Sub-items beyond the columns stay stored but
    // are not shown.
    for (int c = 1; c < columnas && static_cast<size_t>(c) <= f->subElementos_.size(); ++c) {
      item->setText(c, interno::QTexto(f->subElementos_[static_cast<size_t>(c - 1)]));
    }
    for (const auto& c : columnas_->Elementos()) {
      if (c->Alignment() != 0) {
        item->setTextAlignment(c->Index() - 1,
                               c->Alignment() == 1 ? Qt::AlignRight : Qt::AlignHCenter);
      }
    }
    // An item without a check state shows no box, so skipping this call is what hides the boxes.
    if (casillas_) item->setCheckState(0, f->Checked() ? Qt::Checked : Qt::Unchecked);
  }
  t->addTopLevelItems(items);
  // The selection belongs to the tree, so it can be set only once the items are in it. Position i
  // is the same row in both lists.
  for (int i = 0; i < items.size(); ++i) {
    if (filas_->Elementos()[static_cast<size_t>(i)]->Selected()) items[i]->setSelected(true);
  }
  dibujando_ = false;
}

Variant ListView::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  static const TablaMiembros<ListView> tabla = [] {
    TablaMiembros<ListView> t;
    t.Propiedad("ColumnHeaders",
                [](ListView& c, Argumentos& a) {
                  // Without an argument the whole collection is returned, otherwise the element
                  // that Item finds. There is no setter, so these entries offer no way to replace
                  // the collection.
                  return a.empty() ? Variant(c.columnas_)
                                   : Variant(c.columnas_->Compartido(c.columnas_->Item(a[0])));
                })
        .Propiedad("ListItems",
                   [](ListView& c, Argumentos& a) {
                     return a.empty() ? Variant(c.filas_)
                                      : Variant(c.filas_->Compartido(c.filas_->Item(a[0])));
                   })
        .Propiedad(
            "View", [](ListView& c, Argumentos&) { return Variant(c.View()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.View(CInt(v)); })
        .Propiedad(
            "FullRowSelect", [](ListView& c, Argumentos&) { return Variant(c.FullRowSelect()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.FullRowSelect(CBool(v)); })
        .Propiedad(
            "Checkboxes", [](ListView& c, Argumentos&) { return Variant(c.Checkboxes()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.Checkboxes(CBool(v)); })
        .Propiedad(
            "MultiSelect", [](ListView& c, Argumentos&) { return Variant(c.MultiSelect()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.MultiSelect(CBool(v)); })
        .Propiedad(
            "HideSelection", [](ListView& c, Argumentos&) { return Variant(c.HideSelection()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.HideSelection(CBool(v)); })
        .Propiedad(
            "LabelEdit", [](ListView& c, Argumentos&) { return Variant(c.LabelEdit()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.LabelEdit(CInt(v)); })
        .Propiedad(
            "GridLines", [](ListView& c, Argumentos&) { return Variant(c.GridLines()); },
            [](ListView& c, Argumentos&, const Variant& v) { c.GridLines(CBool(v)); })
        .Propiedad("SelectedItem", [](ListView& c, Argumentos&) {
          ListItem* f = c.SelectedItem();
          // With no row selected the result is a null object reference, not an empty Variant.
          return f ? Variant(c.filas_->Compartido(*f)) : Variant(std::shared_ptr<Objeto>());
        });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
