#include "plataforma/formas/FileListBox.h"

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

FileListBox::FileListBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QListWidget())) {
  auto* l = static_cast<QListWidget*>(vista().widget.data());
  QObject::connect(l, &QListWidget::itemPressed, l, [this, l](QListWidgetItem* item) {
    ElegirFichero(l->row(item));
  });
  std::error_code ec;
  Path(fs::current_path(ec).string());
}

void FileListBox::Path(const std::string& ruta) {
  ruta_ = CarpetaExistente(ruta, Name());
  Refresh();
}

void FileListBox::Pattern(const std::string& patron) {
  patron_ = patron;
  Refresh();
}

std::string FileListBox::List(int32_t i) const {
  Indice(i, 0, ListCount(), Name());
  return ficheros_[static_cast<size_t>(i)];
}

void FileListBox::ListIndex(int32_t i) {
  Indice(i, -1, ListCount(), Name());
  const bool cambia = i != indiceLista_;
  indiceLista_ = i;
  Mostrar();
  if (cambia && i >= 0) eventos().Click(IndiceEvento());
}

std::string FileListBox::FileName() const {
  return indiceLista_ >= 0 ? ficheros_[static_cast<size_t>(indiceLista_)] : std::string();
}

void FileListBox::ElegirFichero(int32_t i) {
  Indice(i, 0, ListCount(), Name());
  if (EnfocarPorClic()) ListIndex(i);
}

void FileListBox::Refresh() {
  ficheros_.clear();
  for (const std::string& f : Entradas(ruta_, false)) {
    if (Coincide(f, patron_)) ficheros_.push_back(f);
  }
  indiceLista_ = -1;
  Mostrar();
}

void FileListBox::Mostrar() { LlenarLista(vista().widget, ficheros_, indiceLista_); }

Variant FileListBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                             const Variant& valor) {
  static const TablaMiembros<FileListBox> tabla = [] {
    TablaMiembros<FileListBox> t;
    t.Propiedad("Path", [](FileListBox& c, Argumentos&) { return Variant(c.Path()); },
                [](FileListBox& c, Argumentos&, const Variant& v) { c.Path(CStr(v)); })
        .Propiedad("Pattern", [](FileListBox& c, Argumentos&) { return Variant(c.Pattern()); },
                   [](FileListBox& c, Argumentos&, const Variant& v) { c.Pattern(CStr(v)); })
        .Propiedad("FileName", [](FileListBox& c, Argumentos&) { return Variant(c.FileName()); })
        .Propiedad("ListCount", [](FileListBox& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad("ListIndex", [](FileListBox& c, Argumentos&) { return Variant(c.ListIndex()); },
                   [](FileListBox& c, Argumentos&, const Variant& v) { c.ListIndex(CLng(v)); })
        .Propiedad("List",
                   [](FileListBox& c, Argumentos& a) { return Variant(c.List(ArgumentoLong(a, 0))); })
        .Metodo("Refresh", [](FileListBox& c, Argumentos&) {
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
