/*
 * Models the elements of a form's menus as controls whose widget stays hidden, while the form
 * draws the visible menu. The tree is held only by parent pointers, and children are found by
 * scanning the form's controls. Changes to the caption, check mark, parent, visibility or enabled
 * state tell the form through MenusCambiados. A menu's last visible child can be neither hidden
 * nor unloaded.
 */
#include "plataforma/formas/Menu.h"

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/DeDiseno.h"
#include "plataforma/formas/interno/Menus.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

Menu::Menu(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::unique_ptr<interno::Vista>(interno::VistaInvisible())) {
  caption_ = matriz.Name();
  vista().widget->hide();
  // Enabled is kept by the hidden widget; the menu bar shows it.
  interno::AlCambiarActivo(*vista().widget, [this] { Parent().MenusCambiados(); });
  Parent().MenusCambiados();
}

void Menu::Caption(const std::string& caption) {
  caption_ = caption;
  Parent().MenusCambiados();
}

void Menu::Checked(bool b) {
  marcado_ = b;
  Parent().MenusCambiados();
}

void Menu::MenuPadre(Menu& padre) {
  // Walks up from the new parent and raises if it meets this element, itself included. If A is
  // under B, putting B under A goes from A to B and stops there; a loop would make this walk
  // endless.
  for (Menu* m = &padre; m != nullptr; m = m->padre_) {
    if (m == this) Raise(vbErrValorPropiedad, Name());
  }
  padre_ = &padre;
  Parent().MenusCambiados();
}

std::vector<Menu*> Menu::Elementos() const {
  std::vector<Menu*> r;
  for (Control* c : Parent().Controls()) {
    auto* m = dynamic_cast<Menu*>(c);
    if (m != nullptr && m->padre_ == this) r.push_back(m);
  }
  return r;
}

bool Menu::UltimoVisible() const {
  // A hidden element is never the last visible one, and top-level menus are exempt. Past this line
  // the element is counted among its parent's children, so a count of 1 means it stands alone.
  if (!Control::Visible() || padre_ == nullptr) return false;
  int visibles = 0;
  for (Menu* m : padre_->Elementos()) visibles += m->Control::Visible() ? 1 : 0;
  return visibles <= 1;
}

void Menu::AntesDeDescargar() {
  if (UltimoVisible()) Raise(vbErrPropiedadNoEstablecible, Name());
  Parent().MenusCambiados();
}

void Menu::Visible(bool visible) {
  // Checked before the state changes, so a refused call leaves the element visible.
  if (!visible && UltimoVisible()) Raise(vbErrPropiedadNoEstablecible, Name());
  Control::Visible(visible);
  // Visibility is only a state here: the widget itself must stay hidden even when the element is
  // shown. An unloaded element has no widget left.
  if (vista().widget) vista().widget->hide();
  Parent().MenusCambiados();
}

std::string Menu::TextoMostrado() const {
  if (!sinTeclaAcceso_) return caption_;
  std::string texto;
  // Doubling each mark makes it show as itself: "A&B" becomes "A&&B".
  for (char c : caption_) texto += c == '&' ? std::string("&&") : std::string(1, c);
  return texto;
}

void Menu::Elegir() {
  if (Enabled() && Control::Visible() && !EsSeparador()) eventos().Click(IndiceEvento());
}

void Menu::CopiarDe(const Control& modelo) {
  Control::CopiarDe(modelo);
  const auto& m = static_cast<const Menu&>(modelo);
  caption_ = m.caption_;
  sinTeclaAcceso_ = m.sinTeclaAcceso_;
  // Assigned without the loop check of MenuPadre: a new element has no children yet, so no loop
  // can form. The form learns of these values when MatrizBase::Load sets Visible afterwards.
  padre_ = m.padre_;
}

Variant Menu::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                      const Variant& valor) {
  static const TablaMiembros<Menu> tabla = [] {
    TablaMiembros<Menu> t;
    t.Propiedad(
         "Caption", [](Menu& c, Argumentos&) { return Variant(c.Caption()); },
         [](Menu& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "Checked", [](Menu& c, Argumentos&) { return Variant(c.Checked()); },
            [](Menu& c, Argumentos&, const Variant& v) { c.Checked(CBool(v)); });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

bool Menu::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  // Design properties kept out of the table that Invocar uses.
  static constexpr interno::DeDiseno<Menu> kDeDiseno[] = {
      {"SinTeclaAcceso", [](Menu& m, const Variant& v) { m.SinTeclaAcceso(CBool(v)); }},
  };
  return interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor);
}

}  // namespace plataforma::formas
