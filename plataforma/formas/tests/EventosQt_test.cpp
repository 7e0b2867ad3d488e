// Real input from the window system reaches the runtime's own paths.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {
namespace {

struct FormTeclado : Form {
  FormTeclado() : Form("FormTeclado") {}
  Unico<TextBox> txt{*this, "txt"};
  Unico<CheckBox> chk{*this, "chk"};
  Unico<CommandButton> cmd{*this, "cmd"};
  int16_t cerrar = 0;
  void Form_QueryUnload(int16_t& cancelar, int16_t) override { cancelar = cerrar; }
};

void Tecla(QWidget* w, int tecla, const QString& texto) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
}

void Clic(QWidget* w) {
  const QPointF p(2, 2);
  QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &baja);
  QApplication::sendEvent(w, &sube);
}

TEST(EventosQt, KeysMouseAndCloseBoxGoThroughTheRuntime) {
  auto f = std::make_shared<FormTeclado>();
  int clics = 0;
  f->cmd.Click = [&] { ++clics; };
  f->txt.KeyPress = [](int16_t& t) {
    if (t == 'x') t = 0;
  };
  f->Show();
  QWidget* caja = f->txt->vista().widget;
  Tecla(caja, Qt::Key_A, "a");
  Tecla(caja, Qt::Key_X, "x");
  Tecla(caja, Qt::Key_B, "b");
  Tecla(caja, Qt::Key_Backspace, "\b");
  Tecla(caja, Qt::Key_C, "c");
  EXPECT_EQ("ac", f->txt->Text());
  Tecla(caja, Qt::Key_Tab, "\t");
  EXPECT_EQ(&*f->chk, f->ActiveControl());
  Clic(f->chk->vista().widget);
  EXPECT_EQ(vbChecked, f->chk->Value());
  Clic(f->cmd->vista().widget);
  EXPECT_EQ(1, clics);
  EXPECT_EQ(&*f->cmd, f->ActiveControl());

  f->cerrar = 1;
  interno::VentanaDe(*f)->close();
  EXPECT_TRUE(f->Visible());
  f->cerrar = 0;
  interno::VentanaDe(*f)->close();
  EXPECT_FALSE(f->Loaded());
}

}  // namespace
}  // namespace plataforma::formas
