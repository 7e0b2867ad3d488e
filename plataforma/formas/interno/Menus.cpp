/*
 * Turns a form's menu controls into Qt menus, for the menu bar or for a menu that the caller
 * supplies. LlenarBarra puts only the top level on the bar; a menu there stays empty until it
 * opens, and then its whole tree is built by LlenarMenu. A choice comes back through Elegir, which
 * looks the element up among the form's controls before using it. The connections hold the form by
 * reference, so it must outlive the bar's menus.
 */
#include "plataforma/formas/interno/Menus.h"

#include <QAction>
#include <QEvent>
#include <QFont>

#include <algorithm>

#include "plataforma/formas/Form.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas::interno {

namespace {

// A menu's caption as Qt shows it: "&" marks the access key, as on the
// form, so the caption stands as given.
QString Titulo(const Menu& m) { return QTexto(m.Caption()); }

// The element may have been unloaded since the bar was built.
bool Cargado(const Form& form, const Menu* menu) {
  // Compares addresses only and never reads through `menu`, which may point to an element already
  // destroyed.
  const std::vector<Control*> controles = form.Controls();
  return std::find(controles.begin(), controles.end(), menu) != controles.end();
}

void Elegir(Form& form, Menu* menu) {
  if (Cargado(form, menu)) menu->Elegir();
}

// Fills a menu of the bar when it opens; its elements' Click runs on `form`.
void LlenarAlAbrir(QMenu& qmenu, Menu& menu, Form& form) {
  // With `qmenu` as the context, the connection ends when that menu is destroyed.
  QObject::connect(&qmenu, &QMenu::aboutToShow, &qmenu, [&qmenu, p = &menu, &form] {
    // QMenu::clear removes the actions but not the child menus, which would pile up at each
    // opening.
    for (QMenu* viejo : qmenu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
      viejo->deleteLater();
    }
    qmenu.clear();
    if (!Cargado(form, p)) return;
    Menu& menu = *p;
    LlenarMenu(qmenu, menu, nullptr, [&form](QAction& a, Menu& m) {
      QObject::connect(&a, &QAction::triggered, &a, [&form, p = &m] { Elegir(form, p); });
    });
  });
}

class VigiaActivo : public QObject {
 public:
  VigiaActivo(QObject* padre, std::function<void()> cambio)
      : QObject(padre), cambio_(std::move(cambio)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::EnabledChange) cambio_();
    // The event is only observed; the widget still handles it.
    return false;
  }

 private:
  std::function<void()> cambio_;
};

}  // namespace

void AlCambiarActivo(QWidget& widget, std::function<void()> cambio) {
  // The watcher is the widget's child, so it is deleted with it.
  widget.installEventFilter(new VigiaActivo(&widget, std::move(cambio)));
}

void LlenarMenu(QMenu& qmenu, Menu& menu, Menu* negrita, const AlAnadir& alAnadir) {
  for (Menu* m : menu.Elementos()) {
    if (!m->Visible()) continue;
    if (m->EsSeparador()) {
      qmenu.addSeparator();
      continue;
    }
    // An element with children becomes a sub-menu even when none of them is visible, and
    // `alAnadir` is not called for it, only for the leaves below.
    if (!m->Elementos().empty()) {
      QMenu* sub = qmenu.addMenu(Titulo(*m));
      sub->setEnabled(m->Enabled());
      LlenarMenu(*sub, *m, negrita, alAnadir);
      continue;
    }
    QAction* a = qmenu.addAction(Titulo(*m));
    a->setEnabled(m->Enabled());
    // Only a checked element is checkable, so the others show no empty box. This must come before
    // setChecked, which has no effect on an action that is not checkable.
    a->setCheckable(m->Checked());
    a->setChecked(m->Checked());
    if (m == negrita) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    alAnadir(*a, *m);
  }
}

std::vector<Menu*> MenusPrincipales(const Form& form) {
  std::vector<Menu*> r;
  for (Control* c : form.Controls()) {
    auto* m = dynamic_cast<Menu*>(c);
    if (m != nullptr && m->MenuPadre() == nullptr && m->Visible()) r.push_back(m);
  }
  return r;
}

void LlenarBarra(QMenuBar& barra, Form& form) {
  // The old menus may be showing the very action that asked for this.
  for (QMenu* viejo : barra.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    viejo->deleteLater();
  }
  barra.clear();
  for (Menu* m : MenusPrincipales(form)) {
    // A top-level menu without elements acts as a button on the bar.
    if (m->Elementos().empty()) {
      QAction* a = barra.addAction(Titulo(*m));
      a->setEnabled(m->Enabled());
      QObject::connect(a, &QAction::triggered, a, [&form, m] { Elegir(form, m); });
      continue;
    }
    auto* qmenu = new QMenu(Titulo(*m), &barra);
    qmenu->setEnabled(m->Enabled());
    barra.addMenu(qmenu);
    LlenarAlAbrir(*qmenu, *m, form);
  }
}

}  // namespace plataforma::formas::interno
