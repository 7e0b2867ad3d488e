/*
 * Keeps a list of entries read from a folder in step with a Qt tree that shows them. Cargar takes
 * the entries from the kind's Leer, stores them with their offset and first selection, and Mostrar
 * rebuilds the tree. Clicks, keys and code that select an entry meet in ListIndex, which checks
 * the index, redraws and raises Click. An index counts from the offset desplazamiento_, so a row
 * in entradas_ and filas_ is index plus offset.
 */
#include "plataforma/formas/ListaRuta.h"

#include <QApplication>
#include <QTreeWidget>

#include <QStyle>
#include <algorithm>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Unidad.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// A tree whose levels show by indentation alone: no branch arrows, since
// the entries never fold.
class ArbolSinRamas : public QTreeWidget {
 protected:
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

QTreeWidget* NuevaLista() {
  auto* t = new ArbolSinRamas();
  t->setHeaderHidden(true);
  t->setRootIsDecorated(false);
  t->setUniformRowHeights(true);
  t->setItemsExpandable(false);
  t->setIndentation(12);
  return t;
}

}  // namespace

ListaRuta::ListaRuta(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(NuevaLista())) {
  auto* t = static_cast<QTreeWidget*>(vista().widget.data());
  // A row becomes an index by taking off the offset: with 3 ancestors, row 4 is index 1 and row 0
  // is index -3. Presses that arrive while Mostrar rebuilds the tree are ignored.
  QObject::connect(t, &QTreeWidget::itemPressed, t, [this](QTreeWidgetItem* item, int) {
    if (!mostrando_) ClicEntrada(FilaDe(item) - desplazamiento_);
  });
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [this](QTreeWidgetItem* item, int) {
    if (!mostrando_) DobleClicEntrada(FilaDe(item) - desplazamiento_);
  });
}

// Searches filas_, which Mostrar fills in the order of entradas_, so the position found is also
// the entry's position there.
int32_t ListaRuta::FilaDe(const void* item) const {
  const auto it = std::find(filas_.begin(), filas_.end(), item);
  return static_cast<int32_t>(it - filas_.begin());
}

// Cargar calls the pure virtual Leer, so this cannot run from ListaRuta's own constructor; the
// derived kind has to exist first.
void ListaRuta::AbrirEnCarpetaActual() {
  try {
    Cargar(interno::CarpetaSistema(interno::CarpetaActual()));
  } catch (const ErrorVB&) {
    // A drive root that is missing leaves the list empty until a Path is set.
  }
}

void ListaRuta::Path(const std::string& ruta) {
  const std::string nueva = interno::CarpetaSistema(ruta);
  // Compared before Cargar, which overwrites ruta_. Setting the same path again still rereads the
  // folder but does not call RutaCambiada.
  const bool cambia = nueva != ruta_;
  Cargar(nueva);
  if (cambia) RutaCambiada();
}

void ListaRuta::Releer() {
  if (!ruta_.empty()) Cargar(ruta_);
}

void ListaRuta::Cargar(const std::string& ruta) {
  int32_t desplazamiento = 0;
  // Leer fills local variables first: if it raises, the path, entries and selection stay as they
  // were.
  std::vector<Entrada> entradas = Leer(ruta, desplazamiento);
  ruta_ = ruta;
  entradas_ = std::move(entradas);
  desplazamiento_ = desplazamiento;
  // The selection starts over at each load, and is set directly, so loading a folder raises no
  // Click.
  indiceLista_ = IndiceInicial();
  Mostrar();
}

int32_t ListaRuta::ListCount() const {
  return static_cast<int32_t>(entradas_.size()) - desplazamiento_;
}

void ListaRuta::ListIndex(int32_t indice) {
  // With 3 ancestors and 5 entries the valid range is -3 to 1. Without ancestors the lower bound
  // is -1, which means no selection.
  if (indice < std::min(-1, -desplazamiento_) || indice >= ListCount()) {
    Raise(vbErrValorPropiedad, Name());
  }
  // Choosing the current entry again neither redraws nor raises Click.
  if (indice == indiceLista_) return;
  indiceLista_ = indice;
  Mostrar();
  eventos().Click(IndiceEvento());
}

std::string ListaRuta::List(int32_t indice) const {
  const int32_t fila = indice + desplazamiento_;
  if (fila < 0 || fila >= static_cast<int32_t>(entradas_.size())) return "";
  return entradas_[static_cast<size_t>(fila)].texto;
}

void ListaRuta::ClicEntrada(int32_t indice) {
  if (!EnfocarPorClic()) return;
  ListIndex(indice);
}

void ListaRuta::DobleClicEntrada(int32_t indice) {
  ClicEntrada(indice);
  // The double click goes on only if the selection really landed on this entry: the focus may have
  // been refused, or a Click handler may have moved the selection or loaded another folder.
  if (ListIndex() != indice) return;
  DobleClic();
  Abrir(indice);
}

bool ListaRuta::AccionTecla(int16_t codigo, int16_t /*shift*/) {
  // The Up key stops at the first ancestor, or at 0 when there is none, so the keys never go back
  // to -1. From -1, Down selects entry 0 if the list has one.
  const int32_t primero = desplazamiento_ > 0 ? -desplazamiento_ : 0;
  if (codigo == vbKeyDown && indiceLista_ + 1 < ListCount()) ListIndex(indiceLista_ + 1);
  if (codigo == vbKeyUp && indiceLista_ > primero) ListIndex(indiceLista_ - 1);
  if (codigo == vbKeyReturn) Abrir(indiceLista_);
  return true;
}

void ListaRuta::Mostrar() {
  auto* t = static_cast<QTreeWidget*>(vista().widget.data());
  if (t == nullptr) return;
  mostrando_ = true;
  // Clearing deletes the items that filas_ points to, so both are emptied together.
  t->clear();
  filas_.clear();
  QStyle* estilo = QApplication::style();
  const QIcon cerrada = estilo->standardIcon(QStyle::SP_DirClosedIcon);
  const QIcon abierta = estilo->standardIcon(QStyle::SP_DirOpenIcon);
  // Each entry hangs from the last one shown one level less indented.
  std::vector<QTreeWidgetItem*> niveles;
  for (const Entrada& e : entradas_) {
    // The level is capped at the depth reached so far, so an entry indented 3 right after a top
    // one hangs directly from it. Negative indents count as 0.
    const size_t nivel = std::min(static_cast<size_t>(std::max(e.sangria, 0)), niveles.size());
    auto* item = nivel == 0 ? new QTreeWidgetItem(t) : new QTreeWidgetItem(niveles[nivel - 1]);
    item->setText(0, interno::QTexto(e.rotulo));
    if (e.carpeta) item->setIcon(0, e.abierta ? abierta : cerrada);
    // Drops the deeper levels before adding this item. For indents 0, 1, 2, 1 the last entry cuts
    // the list back to one level and hangs from the first entry, as the second does.
    niveles.resize(nivel);
    niveles.push_back(item);
    filas_.push_back(item);
  }
  t->expandAll();
  // Laid out now rather than on the view's timer, so that a picture taken
  // before the event loop runs shows the entries.
  t->doItemsLayout();
  // An index of -1 without ancestors gives row -1 and clears the current item; with 3 ancestors it
  // gives row 2, the last of them.
  const int32_t fila = indiceLista_ + desplazamiento_;
  t->setCurrentItem(fila >= 0 && fila < static_cast<int32_t>(filas_.size())
                        ? static_cast<QTreeWidgetItem*>(filas_[static_cast<size_t>(fila)])
                        : nullptr);
  mostrando_ = false;
}

Variant ListaRuta::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                           const Variant& valor) {
  static const TablaMiembros<ListaRuta> tabla = [] {
    TablaMiembros<ListaRuta> t;
    t.Propiedad(
         "Path", [](ListaRuta& c, Argumentos&) { return Variant(c.Path()); },
         [](ListaRuta& c, Argumentos&, const Variant& v) { c.Path(CStr(v)); })
        .Propiedad("ListCount", [](ListaRuta& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad(
            "ListIndex", [](ListaRuta& c, Argumentos&) { return Variant(c.ListIndex()); },
            [](ListaRuta& c, Argumentos&, const Variant& v) { c.ListIndex(CLng(v)); })
        .Propiedad("List",
                   [](ListaRuta& c, Argumentos& a) { return Variant(c.List(ArgumentoLong(a, 0))); })
        .Metodo("Refresh", [](ListaRuta& c, Argumentos&) {
          // Reads the folder again before the control's own Refresh, so that what is refreshed is
          // the new list.
          c.Releer();
          c.Refresh();
          return Variant();
        });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
