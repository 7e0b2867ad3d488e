/*
 * Shows an option button through a Qt radio button, with valor_ as the true state and the widget
 * as its picture. Value does the work: it stores the state, clears the other buttons of the same
 * container and raises the events. Clicks and the space bar reach it through AccionClic.
 */
#include "plataforma/formas/OptionButton.h"

#include <QKeySequence>
#include <QRadioButton>

#include "plataforma/Conversiones.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/BotonAjustado.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

using BotonQt =
    interno::BotonAjustado<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents>;

}  // namespace

OptionButton::OptionButton(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new BotonQt(), true)) {
  caption_ = matriz.Name();
  // Qt would otherwise clear sibling buttons by itself, without updating their valor_. Value does
  // the grouping instead, by container.
  static_cast<QRadioButton*>(vista().widget.data())->setAutoExclusive(false);
  Mostrar();
}

void OptionButton::Mostrar() {
  auto* r = static_cast<QRadioButton*>(vista().widget.data());
  if (r == nullptr) return;
  r->setText(interno::QTexto(caption_));
  // Must follow setText, which makes Qt derive a shortcut from the "&" in the caption.
  r->setShortcut(QKeySequence());  // the runtime's access keys press it
  r->setChecked(valor_);
}

void OptionButton::Caption(const std::string& caption) {
  caption_ = caption;
  Mostrar();
}

void OptionButton::Value(bool valor) {
  // Setting the value it already has raises no events and leaves the group alone.
  if (valor == valor_) return;
  valor_ = valor;
  Mostrar();
  // Clearing a button raises no event and selects no other, so a container may have none selected.
  if (!valor) return;
  for (Control* c : Parent().Controls()) {
    auto* otro = dynamic_cast<OptionButton*>(c);
    if (otro != nullptr && otro != this && otro->Container() == Container() && otro->valor_) {
      // Written directly rather than through Value, so the button that loses the selection raises
      // nothing. With A selected, choosing B clears A and only B's events run.
      otro->valor_ = false;
      otro->Mostrar();
    }
  }
  // Raised once the group is settled, so a handler reads the new state of all its buttons.
  eventos().Click(IndiceEvento());
  eventos().Change(IndiceEvento());
}

void OptionButton::AccionClic() {
  // Clicking a selected button raises Click alone; an unselected one goes through Value and raises
  // Click and then Change.
  if (valor_) {
    eventos().Click(IndiceEvento());
  } else {
    Value(true);
  }
}

void OptionButton::AccionCaracter(int16_t ascii) {
  if (ascii == vbKeySpace) AccionClic();
}

void OptionButton::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  // Only the caption is added to what Control copies. The selection is left out, so loading an
  // element does not leave two buttons of a container selected.
  Caption(static_cast<const OptionButton&>(modelo).caption_);
}

namespace {

// Built once and shared by all option buttons. Setting Value by name runs the same method as code
// does, with its clearing and events.
const TablaMiembros<OptionButton>& MiembrosOpcion() {
  static const TablaMiembros<OptionButton> tabla = [] {
    TablaMiembros<OptionButton> t;
    t.Propiedad(
         "Caption", [](OptionButton& c, Argumentos&) { return Variant(c.Caption()); },
         [](OptionButton& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "Value", [](OptionButton& c, Argumentos&) { return Variant(c.Value()); },
            [](OptionButton& c, Argumentos&, const Variant& v) { c.Value(CBool(v)); });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant OptionButton::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                              const Variant& valor) {
  Variant r;
  if (MiembrosOpcion().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
