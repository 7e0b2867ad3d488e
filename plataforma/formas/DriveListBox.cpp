/*
 * Offers a drive list with a single entry, shown in a combo box. A choice by the user or by code
 * goes through ListIndex to Drive, the one place where the stored drive changes after construction
 * and Change is raised.
 */
#include "plataforma/formas/DriveListBox.h"

#include <QComboBox>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Unidad.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

DriveListBox::DriveListBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QComboBox())),
      unidad_(interno::kUnidad) {
  auto* c = static_cast<QComboBox*>(vista().widget.data());
  c->addItem(interno::QTexto(unidad_));
  c->setCurrentIndex(0);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the call above
  // raises no event. With the widget as context, the connection ends when the widget is destroyed.
  QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [this](int i) { ListIndex(i); });
}

// The path is first reduced to its drive, so another path on the same drive changes nothing and
// raises no Change. The new drive is stored before the event, so a handler reads the new value.
void DriveListBox::Drive(const std::string& ruta) {
  const std::string unidad = interno::UnidadDe(ruta);
  if (unidad == unidad_) return;
  unidad_ = unidad;
  eventos().Change(IndiceEvento());
}

// With one entry only index 0 passes; -1 raises like any other value out of range.
void DriveListBox::ListIndex(int32_t indice) {
  if (indice < 0 || indice >= ListCount()) Raise(vbErrValorPropiedad, Name());
  Drive(List(indice));
}

// An index out of range answers an empty text here, whereas setting ListIndex to it raises.
std::string DriveListBox::List(int32_t indice) const {
  return indice >= 0 && indice < ListCount() ? std::string(interno::kUnidad) : std::string();
}

Variant DriveListBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                              const Variant& valor) {
  static const TablaMiembros<DriveListBox> tabla = [] {
    TablaMiembros<DriveListBox> t;
    t.Propiedad(
         "Drive", [](DriveListBox& c, Argumentos&) { return Variant(c.Drive()); },
         [](DriveListBox& c, Argumentos&, const Variant& v) { c.Drive(CStr(v)); })
        .Propiedad("ListCount", [](DriveListBox& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad(
            "ListIndex", [](DriveListBox& c, Argumentos&) { return Variant(c.ListIndex()); },
            [](DriveListBox& c, Argumentos&, const Variant& v) { c.ListIndex(CLng(v)); })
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
