#include "plataforma/formas/DriveListBox.h"

#include <QComboBox>

#include <filesystem>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/ListasFicheros.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace fs = std::filesystem;
using namespace interno;

DriveListBox::DriveListBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QComboBox())) {
  static_cast<QComboBox*>(vista().widget.data())->addItem(QStringLiteral("c:"));
}

void DriveListBox::Drive(const std::string& unidad) {
  const std::string letra = LCase(plataforma::Left(Trim(unidad), 2));
  if (letra != "c:" && letra != "c") Raise(68, Name());
  if (unidad_ == "c:") return;
  unidad_ = "c:";
  eventos().Change(IndiceEvento());
}

std::string DriveListBox::List(int32_t i) const {
  Indice(i, 0, 1, Name());
  return unidad_;
}

Variant DriveListBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                              const Variant& valor) {
  static const TablaMiembros<DriveListBox> tabla = [] {
    TablaMiembros<DriveListBox> t;
    t.Propiedad("Drive", [](DriveListBox& c, Argumentos&) { return Variant(c.Drive()); },
                [](DriveListBox& c, Argumentos&, const Variant& v) { c.Drive(CStr(v)); })
        .Propiedad("ListCount", [](DriveListBox& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad("List", [](DriveListBox& c, Argumentos& a) {
          return Variant(c.List(ArgumentoLong(a, 0)));
        });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
