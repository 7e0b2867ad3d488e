/*
 * A strip of tabs kept in a collection, with elegida_ pointing to the chosen one, and the Qt bar
 * redrawn from both. A Tab doesn't know its strip: it asks and changes the choice through two
 * functions that the strip gives it when adding it. Clicks, Selected and SelectedItem all end in
 * the same setter, which runs Click.
 */
#include "plataforma/formas/TabStrip.h"

#include <QTabBar>

#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

void Tab::Caption(const std::string& c) {
  caption_ = c;
  Cambiado();
}

// False for a tab that no strip has given its functions to.
bool Tab::Selected() const { return esElegida_ && esElegida_(*this); }

void Tab::Selected(bool b) {
  // Setting False does nothing; a tab stops being selected when another one is chosen.
  if (b && elegir_) elegir_(*this);
}

Variant Tab::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                     const Variant& valor) {
  static const TablaMiembros<Tab> tabla = [] {
    TablaMiembros<Tab> t;
    t.Propiedad(
         "Caption", [](Tab& c, Argumentos&) { return Variant(c.Caption()); },
         [](Tab& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "Selected", [](Tab& c, Argumentos&) { return Variant(c.Selected()); },
            [](Tab& c, Argumentos&, const Variant& v) { c.Selected(CBool(v)); });
    return t;
  }();
  Variant r;
  // The common members come first, then the tab's own. There is no Control behind a Tab to fall
  // back on, so an unknown name raises.
  if (InvocarComunes(miembro, tipo, valor, r)) return r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  RaiseMiembroNoAdmitido(miembro);
}

TabStrip::TabStrip(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QTabBar())) {
  pestanas_ = std::make_shared<Coleccion<Tab>>(
      [this] {
        // Drops a choice that is no longer in the collection before anything reads it, then falls
        // back to the first tab. With the third of three tabs chosen and removed, the first
        // becomes current. The field is set directly, so this runs no Click.
        if (elegida_ != nullptr && !pestanas_->Compartido(*elegida_)) elegida_ = nullptr;
        if (elegida_ == nullptr && pestanas_->Count() > 0) elegida_ = &pestanas_->Item(1);
        Dibujar();
      },
      [this](Argumentos& a) {
        // The arguments may be left out: the first counts as 0, the second and the caption, which
        // is third, as empty text.
        Tab& t = pestanas_->Add(CLng(Opcional(a, 0, int32_t{0})), CStr(Opcional(a, 1, "")));
        t.esElegida_ = [this](const Tab& p) { return elegida_ == &p; };
        // Goes through SelectedItem, so setting Selected to True by code redraws the strip and
        // runs Click as a person's choice does.
        t.elegir_ = [this](Tab& p) { SelectedItem(p); };
        t.Caption(CStr(Opcional(a, 2, "")));
        return pestanas_->Compartido(t);
      });
  auto* barra = static_cast<QTabBar*>(vista().widget.data());
  QObject::connect(barra, &QTabBar::tabBarClicked, barra, [this](int i) {
    // Qt counts tabs from 0 and the collection from 1, so index 2 in the bar is item 3.
    if (!dibujando_ && i >= 0) ElegirPestana(i + 1);
  });
}

Tab* TabStrip::SelectedItem() const { return elegida_; }

void TabStrip::SelectedItem(Tab& tab) {
  // A tab from another strip is refused, since elegida_ must point into this collection.
  if (!pestanas_->Compartido(tab)) Raise(vbErrValorPropiedad, Name());
  if (elegida_ == &tab) return;
  // Stored and drawn before the event, so a Click handler finds the new tab already selected.
  elegida_ = &tab;
  Dibujar();
  eventos().Click(IndiceEvento());
}

void TabStrip::ElegirPestana(int32_t i) {
  Tab& t = pestanas_->Item(i);
  if (EnfocarPorClic()) SelectedItem(t);
}

void TabStrip::Dibujar() {
  auto* barra = static_cast<QTabBar*>(vista().widget.data());
  if (barra == nullptr) return;
  dibujando_ = true;
  while (barra->count() > 0) barra->removeTab(0);
  for (const auto& t : pestanas_->Elementos()) barra->addTab(interno::QTexto(t->Caption()));
  // Set after the tabs are added, because the index must exist in the bar; Index counts from 1.
  if (elegida_ != nullptr) barra->setCurrentIndex(elegida_->Index() - 1);
  dibujando_ = false;
}

Variant TabStrip::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  static const TablaMiembros<TabStrip> tabla = [] {
    TablaMiembros<TabStrip> t;
    t.Propiedad("Tabs",
                [](TabStrip& c, Argumentos& a) {
                  // Without an argument the property gives the collection, with one the tab it
                  // names. Compartido turns the reference into the shared pointer that a Variant
                  // holds.
                  return a.empty() ? Variant(c.pestanas_)
                                   : Variant(c.pestanas_->Compartido(c.pestanas_->Item(a[0])));
                })
        .Propiedad(
            "SelectedItem",
            [](TabStrip& c, Argumentos&) {
              // With no tab chosen the result is a null object, not an error.
              return c.elegida_ ? Variant(c.pestanas_->Compartido(*c.elegida_))
                                : Variant(std::shared_ptr<Objeto>());
            },
            [](TabStrip& c, Argumentos&, const Variant& v) {
              auto tab = v.Objeto_<Tab>();
              // A value that doesn't hold a Tab raises a type error here, before it is
              // dereferenced.
              if (!tab) Raise(vbErrTipos, c.Name());
              c.SelectedItem(*tab);
            });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
