// A form's top-level menus are its menu bar, reached by mouse and keyboard.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {
namespace {

// Two top menus are visible and one is hidden, which the bar must leave out. The four elements of
// mnuArchivo share one Click, which records the index chosen.
struct FormMenus : Form {
  FormMenus() : Form("FormMenus") {
    Move(0, 0, 6000, 3000);
    mnuArchivoTop->Caption("&Archivo");
    const char* captions[] = {"&Abrir", "-", "&Guardar", "&Salir"};
    for (int16_t i = 0; i < 4; ++i) {
      mnuArchivo(i).Caption(captions[i]);
      mnuArchivo(i).MenuPadre(*mnuArchivoTop);
    }
    mnuArchivo(2).Checked(true);
    mnuArchivo(3).Enabled(false);
    mnuVerTop->Caption("&Ver");
    mnuVer->Caption("&Notaría");
    mnuVer->MenuPadre(*mnuVerTop);
    mnuOculto->Caption("Emergente");
    mnuOculto->Visible(false);
    // The box sits at the very top of the client area, so its place in the window shows whether
    // the bar pushed the controls down.
    txt->Move(0, 0, 2000, 315);
    mnuArchivo.Click = [this](int16_t i) { elegidos.push_back(i); };
  }
  Unico<Menu> mnuArchivoTop{*this, "mnuArchivoTop"};
  Matriz<Menu> mnuArchivo{*this, "mnuArchivo", {0, 1, 2, 3}};
  Unico<Menu> mnuVerTop{*this, "mnuVerTop"};
  Unico<Menu> mnuVer{*this, "mnuVer"};
  Unico<Menu> mnuOculto{*this, "mnuOculto"};
  Unico<TextBox> txt{*this, "txt"};
  std::vector<int16_t> elegidos;
};

std::vector<QString> Textos(const QWidget& w) {
  std::vector<QString> r;
  for (const QAction* a : w.actions()) r.push_back(a->isSeparator() ? QString("-") : a->text());
  return r;
}

// Opens the bar's menu by its access key and returns it.
QMenu* AbrirConAlt(QWidget* ventana, Qt::Key letra) {
  QTest::keyClick(ventana, letra, Qt::AltModifier);
  // The cast gives null when no popup opened or the popup is not a QMenu, so callers assert on the
  // result before using it.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(BarraMenus, TopLevelMenusAreTheFormsMenuBarAboveItsControls) {
  auto f = std::make_shared<FormMenus>();
  f->Show();
  DoEvents();
  QWidget* ventana = interno::VentanaDe(*f);
  auto* barra = ventana->findChild<QMenuBar*>();
  ASSERT_NE(nullptr, barra);
  EXPECT_TRUE(barra->isVisible());
  EXPECT_EQ((std::vector<QString>{"&Archivo", "&Ver"}), Textos(*barra));
  const int alto = barra->height();
  EXPECT_GT(alto, 10);
  EXPECT_GE(f->txt->vista().widget->mapTo(ventana, QPoint(0, 0)).y(), alto);
  // The bar's height comes out of the client area, in twips: a bar 20 pixels high would take 300
  // and leave 2700 of the form's 3000.
  EXPECT_EQ(f->Height() - interno::ATwips(barra->sizeHint().height()), f->ScaleHeight());

  // Changes made while the form is shown must reach the same QMenuBar, as barra is not looked up
  // again; DoEvents lets queued updates run first.
  f->mnuVerTop->Caption("V&ista");
  f->mnuArchivoTop->Enabled(false);
  DoEvents();
  EXPECT_EQ((std::vector<QString>{"&Archivo", "V&ista"}), Textos(*barra));
  EXPECT_FALSE(barra->actions()[0]->isEnabled());
  f->Unload();
}

TEST(BarraMenus, AccessKeysOpenTheMenuAndChooseAnElement) {
  auto f = std::make_shared<FormMenus>();
  f->Show();
  QWidget* ventana = interno::VentanaDe(*f);
  // Qt matches access keys in the active window, so the test stops here if the window cannot be
  // activated.
  ventana->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
  DoEvents();

  QMenu* menu = AbrirConAlt(ventana, Qt::Key_A);
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ((std::vector<QString>{"&Abrir", "-", "&Guardar", "&Salir"}), Textos(*menu));
  const QList<QAction*> acciones = menu->actions();
  EXPECT_TRUE(acciones[2]->isCheckable() && acciones[2]->isChecked());
  EXPECT_FALSE(acciones[0]->isChecked());
  EXPECT_FALSE(acciones[3]->isEnabled());
  // G is the access key of element 2. Choosing it closes the menu, so the next Alt+A opens it
  // anew.
  QTest::keyClick(menu, Qt::Key_G);
  EXPECT_EQ((std::vector<int16_t>{2}), f->elegidos);

  // The state of the moment shows each time the menu opens.
  f->mnuArchivo(2).Checked(false);
  f->mnuArchivo(3).Enabled(true);
  menu = AbrirConAlt(ventana, Qt::Key_A);
  ASSERT_NE(nullptr, menu);
  EXPECT_FALSE(menu->actions()[2]->isChecked());
  // Element 3 was disabled until now; its key runs Click, and elegidos still holds the earlier 2.
  QTest::keyClick(menu, Qt::Key_S);
  EXPECT_EQ((std::vector<int16_t>{2, 3}), f->elegidos);
  f->Unload();
}

// A hidden top menu earns no bar even with an element below it. The bar may be absent or merely
// hidden, but it must take no height.
TEST(BarraMenus, FormWithoutVisibleTopMenusHasNoBar) {
  struct FormSinBarra : Form {
    FormSinBarra() : Form("FormSinBarra") {
      mnuEmergente->Visible(false);
      mnu->MenuPadre(*mnuEmergente);
    }
    Unico<Menu> mnuEmergente{*this, "mnuEmergente"};
    Unico<Menu> mnu{*this, "mnu"};
  };
  auto f = std::make_shared<FormSinBarra>();
  f->Show();
  DoEvents();
  auto* barra = interno::VentanaDe(*f)->findChild<QMenuBar*>();
  EXPECT_TRUE(barra == nullptr || barra->isHidden());
  EXPECT_EQ(f->Height(), f->ScaleHeight());
  f->Unload();
}

}  // namespace
}  // namespace plataforma::formas
