/*
 * A tabbed dialog built from a frame with a tab bar, where the pages are records in paginas_ and
 * not widgets. Poner notes in hijos_ which page a control belongs to, and Dibujar rebuilds the bar
 * and shows or hides those controls to match actual_. A click on the bar goes through
 * ElegirPestana to Tab, the same method code uses, so both ways end in one Click event.
 */
#include "plataforma/formas/SSTab.h"

#include <QFrame>
#include <QTabBar>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// The dialog's widget: its tab bar across the top; the pages' controls are
// the widget's own children.
class Pestanas : public QFrame {
 public:
  // The bar is a child of the frame, so Qt deletes it together with the frame.
  Pestanas() : barra(new QTabBar(this)) {
    setFrameShape(QFrame::StyledPanel);
    barra->move(0, 0);
  }
  QTabBar* barra;
};

}  // namespace

SSTab::SSTab(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new Pestanas())) {
  // Starts with three pages, captioned "Tab 0" to "Tab 2".
  paginas_.resize(3);
  for (size_t i = 0; i < paginas_.size(); ++i) paginas_[i].caption = "Tab " + std::to_string(i);
  auto* p = static_cast<Pestanas*>(vista().widget.data());
  // This signal comes from clicks, not from the index changes that rebuilding the bar causes. Qt
  // gives -1 for a click beside the tabs, hence the test on i. With p as the context, the
  // connection ends when the widget goes.
  QObject::connect(p->barra, &QTabBar::tabBarClicked, p, [this](int i) {
    if (!dibujando_ && i >= 0) ElegirPestana(static_cast<int16_t>(i));
  });
  Dibujar();
}

// Shared check for the methods that take a page; it must come before paginas_ is indexed.
void SSTab::Pagina_(int16_t pagina) const {
  if (pagina < 0 || pagina >= Tabs()) Raise(vbErrValorPropiedad, Name());
}

void SSTab::Tabs(int16_t n) {
  if (n < 1) Raise(vbErrValorPropiedad, Name());
  const size_t antes = paginas_.size();
  paginas_.resize(static_cast<size_t>(n));
  // Only the added pages get a default caption: going from 3 to 5 names "Tab 3" and "Tab 4" and
  // leaves the rest as they are.
  for (size_t i = antes; i < paginas_.size(); ++i) paginas_[i].caption = "Tab " + std::to_string(i);
  // When the current page is cut off, the last remaining one takes its place through Tab, so Click
  // runs. Controls placed on a removed page keep their number and stay hidden.
  if (actual_ >= n) Tab(static_cast<int16_t>(n - 1));
  Dibujar();
}

void SSTab::Tab(int16_t pagina) {
  Pagina_(pagina);
  // Choosing the current page again draws nothing and runs no Click.
  if (pagina == actual_) return;
  anterior_ = actual_;
  actual_ = pagina;
  // The fields and the drawing are updated before the event, so a Click handler already sees the
  // new page. Enabled and visible are not looked at here: code can go to a page that a click can't
  // reach.
  Dibujar();
  eventos().Click(IndiceEvento());
}

std::string SSTab::TabCaption(int16_t pagina) const {
  Pagina_(pagina);
  return paginas_[static_cast<size_t>(pagina)].caption;
}

void SSTab::TabCaption(int16_t pagina, const std::string& caption) {
  Pagina_(pagina);
  paginas_[static_cast<size_t>(pagina)].caption = caption;
  Dibujar();
}

bool SSTab::TabVisible(int16_t pagina) const {
  Pagina_(pagina);
  return paginas_[static_cast<size_t>(pagina)].visible;
}

void SSTab::TabVisible(int16_t pagina, bool b) {
  Pagina_(pagina);
  paginas_[static_cast<size_t>(pagina)].visible = b;
  Dibujar();
}

bool SSTab::TabEnabled(int16_t pagina) const {
  Pagina_(pagina);
  return paginas_[static_cast<size_t>(pagina)].enabled;
}

void SSTab::TabEnabled(int16_t pagina, bool b) {
  Pagina_(pagina);
  paginas_[static_cast<size_t>(pagina)].enabled = b;
  Dibujar();
}

void SSTab::Poner(Control& hijo, int16_t pagina) {
  Pagina_(pagina);
  hijo.Container(*this);
  // Placing the same control again replaces its page number, which moves it. The redraw then hides
  // it at once if its page isn't the current one.
  hijos_[&hijo] = pagina;
  Dibujar();
}

void SSTab::ElegirPestana(int16_t pagina) {
  Pagina_(pagina);
  // A disabled page is ruled out first, so clicking its tab never gets as far as asking for the
  // focus. The page changes only if EnfocarPorClic returns true.
  if (paginas_[static_cast<size_t>(pagina)].enabled && EnfocarPorClic()) Tab(pagina);
}

bool SSTab::MuestraHijo(const Control& hijo) const {
  auto it = hijos_.find(&hijo);
  // A child that was not placed with Poner belongs to no page and counts as shown on each of them.
  return it == hijos_.end() || it->second == actual_;
}

void SSTab::Dibujar() {
  auto* p = static_cast<Pestanas*>(vista().widget.data());
  if (p == nullptr) return;
  // Makes the click handler ignore the bar while it is being emptied and filled.
  dibujando_ = true;
  while (p->barra->count() > 0) p->barra->removeTab(0);
  // Hidden pages get a tab too, so a tab's index in the bar equals its page number. Both
  // setCurrentIndex and the click handler depend on that.
  for (const Pagina& pagina : paginas_) {
    const int i = p->barra->addTab(interno::QTexto(pagina.caption));
    p->barra->setTabVisible(i, pagina.visible);
    p->barra->setTabEnabled(i, pagina.enabled);
  }
  p->barra->setCurrentIndex(actual_);
  p->barra->resize(p->width(), p->barra->sizeHint().height());
  for (const auto& [hijo, pagina] : hijos_) {
    // A control needs its own Visible as well as the current page, so changing pages doesn't
    // reveal one that was hidden by code.
    if (hijo->vista().widget)
      hijo->vista().widget->setVisible(hijo->Visible() && pagina == actual_);
  }
  dibujando_ = false;
  // The control with the focus may now stand on a hidden page.
  Control* activo = Parent().ActiveControl();
  // Focus on a control that isn't placed on a page here is left alone; otherwise the dialog itself
  // takes it.
  if (activo != nullptr && hijos_.count(activo) != 0 && !activo->PuedeRecibirFoco()) {
    Parent().MoverFoco(this);
  }
}

Variant SSTab::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                       const Variant& valor) {
  static const TablaMiembros<SSTab> tabla = [] {
    TablaMiembros<SSTab> t;
    // The page is the first argument of the indexed properties. The handlers capture this helper
    // by value because they outlive the function that builds the table.
    auto pagina = [](Argumentos& a) { return CInt(Argumento(a, 0)); };
    t.Propiedad(
         "Tabs", [](SSTab& c, Argumentos&) { return Variant(c.Tabs()); },
         [](SSTab& c, Argumentos&, const Variant& v) { c.Tabs(CInt(v)); })
        .Propiedad(
            "Tab", [](SSTab& c, Argumentos&) { return Variant(c.Tab()); },
            [](SSTab& c, Argumentos&, const Variant& v) { c.Tab(CInt(v)); })
        .Propiedad(
            "TabCaption",
            [pagina](SSTab& c, Argumentos& a) { return Variant(c.TabCaption(pagina(a))); },
            [pagina](SSTab& c, Argumentos& a, const Variant& v) {
              c.TabCaption(pagina(a), CStr(v));
            })
        .Propiedad(
            "TabVisible",
            [pagina](SSTab& c, Argumentos& a) { return Variant(c.TabVisible(pagina(a))); },
            [pagina](SSTab& c, Argumentos& a, const Variant& v) {
              c.TabVisible(pagina(a), CBool(v));
            })
        .Propiedad(
            "TabEnabled",
            [pagina](SSTab& c, Argumentos& a) { return Variant(c.TabEnabled(pagina(a))); },
            [pagina](SSTab& c, Argumentos& a, const Variant& v) {
              c.TabEnabled(pagina(a), CBool(v));
            });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
