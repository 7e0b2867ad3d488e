/*
 * Keeps a check box's caption and value in its own fields and uses the Qt widget to draw them. A
 * click, a Space, an assignment in code and one by member name all end in Value, which checks the
 * range, stores, redraws through Mostrar and then raises the events.
 */
#include "plataforma/formas/CheckBox.h"

#include <QCheckBox>
#include <QKeySequence>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/BotonAjustado.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

using CasillaQt =
    interno::BotonAjustado<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;

}  // namespace

CheckBox::CheckBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new CasillaQt(), true)) {
  caption_ = matriz.Name();
  static_cast<QCheckBox*>(vista().widget.data())->setTristate(true);
  Mostrar();
}

void CheckBox::Mostrar() {
  auto* c = static_cast<QCheckBox*>(vista().widget.data());
  if (c == nullptr) return;
  c->setText(interno::QTexto(caption_));
  c->setShortcut(QKeySequence());  // the runtime's access keys press it
  c->setCheckState(valor_ == 1 ? Qt::Checked : valor_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::Caption(const std::string& caption) {
  caption_ = caption;
  Mostrar();
}

void CheckBox::Value(int16_t valor) {
  if (valor < 0 || valor > 2) Raise(vbErrValorPropiedad, Name());
  // An equal value stops here, with no redraw and no events. A new one is stored before Click and
  // Change run, so a handler that reads Value gets it.
  if (valor == valor_) return;
  valor_ = valor;
  Mostrar();
  eventos().Click(IndiceEvento());
  eventos().Change(IndiceEvento());
}

void CheckBox::AccionClic() { Value(valor_ == vbChecked ? vbUnchecked : vbChecked); }

void CheckBox::AccionCaracter(int16_t ascii) {
  if (ascii == vbKeySpace) AccionClic();
}

void CheckBox::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  // `modelo` must be a CheckBox, as the cast checks nothing. This level copies the caption but not
  // the value.
  Caption(static_cast<const CheckBox&>(modelo).caption_);
}

namespace {

const TablaMiembros<CheckBox>& MiembrosCheck() {
  // Built once, on the first call, and shared by all check boxes, which is why the entries take
  // the control as an argument.
  static const TablaMiembros<CheckBox> tabla = [] {
    TablaMiembros<CheckBox> t;
    t.Propiedad(
         "Caption", [](CheckBox& c, Argumentos&) { return Variant(c.Caption()); },
         [](CheckBox& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "Value", [](CheckBox& c, Argumentos&) { return Variant(c.Value()); },
            [](CheckBox& c, Argumentos&, const Variant& v) { c.Value(CInt(v)); });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant CheckBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  Variant r;
  if (MiembrosCheck().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
