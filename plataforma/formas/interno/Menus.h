#pragma once

#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace plataforma::formas {
class Form;
class Menu;
}  // namespace plataforma::formas

namespace plataforma::formas::interno {

// Called for each element that can be chosen, with the action that shows it.
using AlAnadir = std::function<void(QAction&, Menu&)>;

// Fills `qmenu` with the visible elements under `menu`: separators,
// sub-menus, their captions with access keys, check marks and enabled
// state; `negrita` (may be null) is shown bold.
void LlenarMenu(QMenu& qmenu, Menu& menu, Menu* negrita, const AlAnadir& alAnadir);

// The form's visible top-level menus (those under no other menu), in the
// form's order.
std::vector<Menu*> MenusPrincipales(const Form& form);

// Runs `cambio` each time the widget is enabled or disabled.
void AlCambiarActivo(QWidget& widget, std::function<void()> cambio);

// Rebuilds `barra` from the form's top-level menus. Choosing an element
// runs its Click, when it is still one of the form's controls; a
// sub-menu is filled again each time it opens, so that it shows the
// elements' state of that moment.
void LlenarBarra(QMenuBar& barra, Form& form);

}  // namespace plataforma::formas::interno
