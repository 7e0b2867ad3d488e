/*
 * Keeps one folder's path and its sub-folder names, and shows the names in a list widget. A new
 * folder, whether set by code or by a double click, goes through Path, which resolves it, has
 * Refresh re-read the names and then raises Change. Mostrar copies the names and the selected
 * index to the widget, so the fields must be up to date before it runs.
 */
#include "plataforma/formas/DirListBox.h"

#include <QListWidget>

#include <filesystem>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Rutas.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/ListasFicheros.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace fs = std::filesystem;
using namespace interno;

DirListBox::DirListBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QListWidget())) {
  auto* l = static_cast<QListWidget*>(vista().widget.data());
  QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this, l](QListWidgetItem* item) {
    AbrirCarpeta(l->row(item));
  });
  // With an error_code, current_path returns an empty path on failure instead of throwing.
  std::error_code ec;
  Path(fs::current_path(ec).string());
}

// The folder and its entries are in place before Change runs, so a handler already sees the new
// list. Setting the same folder again re-reads it and drops the selection, but raises no Change.
void DirListBox::Path(const std::string& ruta) {
  const std::string canonica = CarpetaExistente(ruta, Name());
  const bool cambia = canonica != ruta_;
  ruta_ = canonica;
  Refresh();
  if (cambia) eventos().Change(IndiceEvento());
}

std::string DirListBox::List(int32_t i) const {
  if (i >= 0) {
    Indice(i, 0, ListCount(), Name());
    return Unir(ruta_, subcarpetas_[static_cast<size_t>(i)]);
  }
  // Negative indexes climb from the folder itself. With ruta_ "/a/b", -1 gives "/a/b", -2 gives
  // "/a", -3 gives "/", and -4 raises because the root has no parent to go to.
  fs::path p(ruta_);
  for (int32_t n = -1; n > i; --n) {
    if (p == p.root_path()) Raise(vbErrValorPropiedad, Name());
    p = p.parent_path();
  }
  return p.string();
}

void DirListBox::ListIndex(int32_t i) {
  Indice(i, -1, ListCount(), Name());
  indiceLista_ = i;
  Mostrar();
}

void DirListBox::AbrirCarpeta(int32_t i) {
  if (!EnfocarPorClic()) return;
  Path(List(i));
}

void DirListBox::Refresh() {
  // The entries may have changed places, so an old index could point at another folder; the
  // selection goes back to none.
  subcarpetas_ = Entradas(ruta_, true);
  indiceLista_ = -1;
  Mostrar();
}

void DirListBox::Mostrar() { LlenarLista(vista().widget, subcarpetas_, indiceLista_); }

Variant DirListBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                            const Variant& valor) {
  static const TablaMiembros<DirListBox> tabla = [] {
    TablaMiembros<DirListBox> t;
    t.Propiedad("Path", [](DirListBox& c, Argumentos&) { return Variant(c.Path()); },
                [](DirListBox& c, Argumentos&, const Variant& v) { c.Path(CStr(v)); })
        .Propiedad("ListCount", [](DirListBox& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad("ListIndex", [](DirListBox& c, Argumentos&) { return Variant(c.ListIndex()); },
                   [](DirListBox& c, Argumentos&, const Variant& v) { c.ListIndex(CLng(v)); })
        .Propiedad("List",
                   [](DirListBox& c, Argumentos& a) { return Variant(c.List(ArgumentoLong(a, 0))); })
        .Metodo("Refresh", [](DirListBox& c, Argumentos&) {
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
