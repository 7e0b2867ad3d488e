// Real input from the window system reaches the runtime's own paths.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {
namespace {

// A text box, a check box and a button in tab order, on a form whose closing the test can block.
struct FormTeclado : Form {
  FormTeclado() : Form("FormTeclado") {}
  Unico<TextBox> txt{*this, "txt"};
  Unico<CheckBox> chk{*this, "chk"};
  Unico<CommandButton> cmd{*this, "cmd"};
  // Handed to Form_QueryUnload's cancel argument: zero lets the form close, any other value keeps
  // it open.
  int16_t cerrar = 0;
  void Form_QueryUnload(int16_t& cancelar, int16_t) override { cancelar = cerrar; }
};

// Sends only the key press, straight to the given widget and without waiting for the event loop,
// so its effect can be checked on return.
void Tecla(QWidget* w, int tecla, const QString& texto) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
}

// Sends a press and then a release at the same point near the corner. The release lists no buttons
// as held, because Qt reports the state after the event.
void Clic(QWidget* w) {
  const QPointF p(2, 2);
  QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &baja);
  QApplication::sendEvent(w, &sube);
}

TEST(EventosQt, KeysMouseAndCloseBoxGoThroughTheRuntime) {
  auto f = std::make_shared<FormTeclado>();
  int clics = 0;
  f->cmd.Click = [&] { ++clics; };
  // The handler gets the character by reference, and setting it to zero swallows the key.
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
  // Step by step: "a", then x is swallowed, "ab", backspace back to "a", and finally "ac".
  EXPECT_EQ("ac", f->txt->Text());
  Tecla(caja, Qt::Key_Tab, "\t");
  // Tab moves the focus to the next control instead of typing into the box.
  EXPECT_EQ(&*f->chk, f->ActiveControl());
  Clic(f->chk->vista().widget);
  EXPECT_EQ(vbChecked, f->chk->Value());
  Clic(f->cmd->vista().widget);
  EXPECT_EQ(1, clics);
  // The click also moves the focus to the button, besides firing Click.
  EXPECT_EQ(&*f->cmd, f->ActiveControl());

  f->cerrar = 1;
  // Closing the native window asks Form_QueryUnload first, so with cerrar at 1 the form stays
  // visible. The second close, with 0, unloads it.
  interno::VentanaDe(*f)->close();
  EXPECT_TRUE(f->Visible());
  f->cerrar = 0;
  interno::VentanaDe(*f)->close();
  // The form object outlives its window because the test still holds the shared pointer, so it can
  // be asked for its state.
  EXPECT_FALSE(f->Loaded());
}

}  // namespace
}  // namespace plataforma::formas

namespace plataforma::formas {
namespace {

// A window with access keys on every kind that has them, and a default and
// a cancel button.
struct FormAccesos : Form {
  FormAccesos() : Form("FormAccesos") {
    cmdSi->Caption("&Sí");
    cmdNo->Caption("&No");
    chk->Caption("&Recordar");
    opt->Caption("&Otro");
    lbl->Caption("&Lugar");
    cmdAceptar->Caption("Aceptar");
    cmdAceptar->Default(true);
    cmdCancelar->Caption("Cancelar");
    cmdCancelar->Cancel(true);
    // Stacks the controls by tab index, 400 twips apart and 315 high, so they don't overlap: index
    // 2 runs from 920 to 1235 and index 3 starts at 1320.
    for (Control* c : Controls()) c->Move(120, 120 + 400 * c->TabIndex(), 1800, 315);
    cmdBorrar->Caption("&Borrar");
    cmdBorrar->Container(*fra);
    // Hiding the frame hides cmdBorrar with it, which must also put its access key out of use.
    fra->Visible(false);
    for (MatrizBase* m :
         {static_cast<MatrizBase*>(&cmdSi), static_cast<MatrizBase*>(&cmdNo),
          static_cast<MatrizBase*>(&cmdAceptar), static_cast<MatrizBase*>(&cmdCancelar),
          static_cast<MatrizBase*>(&cmdBorrar)}) {
      // Adds the name and a space for each click, so the expected texts in the test end in a space
      // and a double press would show up.
      m->Click = [this, m] { pulsados += m->Name() + " "; };
    }
  }
  Unico<CommandButton> cmdSi{*this, "cmdSi"};
  Unico<CommandButton> cmdNo{*this, "cmdNo"};
  Unico<CheckBox> chk{*this, "chk"};
  Unico<OptionButton> opt{*this, "opt"};
  // Must be declared just before txt: a label can't take the focus, so its access key passes it to
  // the next control in tab order.
  Unico<Label> lbl{*this, "lbl"};
  Unico<TextBox> txt{*this, "txt"};
  Unico<CommandButton> cmdAceptar{*this, "cmdAceptar"};
  Unico<CommandButton> cmdCancelar{*this, "cmdCancelar"};
  Unico<Frame> fra{*this, "fra"};
  Unico<CommandButton> cmdBorrar{*this, "cmdBorrar"};
  std::string pulsados;
};

TEST(EventosQt, AccessKeysEnterAndEscPressTheirControls) {
  // Each case gives the key with its modifiers, the control that has the focus at first, the
  // buttons that should be pressed and the control that should have the focus afterwards. Alt with
  // a button's letter moves the focus to that button, while Enter and Esc press theirs and leave
  // the focus in the text box.
  struct {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mayusculas;
    const char* inicio;
    const char* pulsados;
    const char* foco;
  } casos[] = {
      {"Alt+S presses Sí", Qt::Key_S, Qt::AltModifier, "txt", "cmdSi ", "cmdSi"},
      {"Alt+N presses No", Qt::Key_N, Qt::AltModifier, "txt", "cmdNo ", "cmdNo"},
      {"Alt+R checks the box", Qt::Key_R, Qt::AltModifier, "txt", "", "chk"},
      {"Alt+O chooses the option", Qt::Key_O, Qt::AltModifier, "txt", "", "opt"},
      {"Alt+L moves to the box after the label", Qt::Key_L, Qt::AltModifier, "cmdNo", "", "txt"},
      {"Alt+X is no access key", Qt::Key_X, Qt::AltModifier, "txt", "", "txt"},
      {"Alt+B is that of a button in a hidden frame", Qt::Key_B, Qt::AltModifier, "txt", "", "txt"},
      {"S alone types in the box", Qt::Key_S, Qt::NoModifier, "txt", "", "txt"},
      {"S alone on a button does nothing where there is a text box", Qt::Key_S, Qt::NoModifier,
       "cmdNo", "", "cmdNo"},
      {"Enter presses the default button", Qt::Key_Return, Qt::NoModifier, "txt", "cmdAceptar ",
       "txt"},
      {"Esc presses the cancel button", Qt::Key_Escape, Qt::NoModifier, "txt", "cmdCancelar ",
       "txt"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new form each time, since the checks below cover the whole state: clicks, focus, check
    // box, option and text.
    auto f = std::make_shared<FormAccesos>();
    f->Show();
    Control& inicio = f->Control_(c.inicio);
    inicio.SetFocus();
    QTest::keyClick(inicio.vista().widget, c.tecla, c.mayusculas);
    EXPECT_EQ(c.pulsados, f->pulsados);
    ASSERT_NE(nullptr, f->ActiveControl());
    EXPECT_EQ(c.foco, f->ActiveControl()->Name());
    // Checked in every case, so a key that wrongly reaches the check box is noticed too.
    EXPECT_EQ(c.tecla == Qt::Key_R ? vbChecked : vbUnchecked, f->chk->Value());
    EXPECT_EQ(c.tecla == Qt::Key_O, f->opt->Value());
    // Only a plain S that starts in the text box leaves text. The same key sent from cmdNo must
    // not end up in the box.
    const bool tecleado =
        c.mayusculas == Qt::NoModifier && c.tecla == Qt::Key_S && std::string(c.inicio) == "txt";
    EXPECT_EQ(tecleado ? "s" : "", f->txt->Text());
    f->Unload();
  }
}

// Buttons alone: a letter presses the button it is the access key of.
struct FormBotones : Form {
  FormBotones() : Form("FormBotones") {
    cmd(0).Caption("&Sí");
    cmd(1).Caption("&No");
    cmd(1).Move(1500, 0, 1200, 375);
    // The array has one Click handler for all its elements, and it receives the index of the one
    // pressed.
    cmd.Click = [this](int16_t i) { pulsado = i; };
  }
  Matriz<CommandButton> cmd{*this, "cmd", {0, 1}};
  // -1 means that no button was pressed, since 0 is a valid index.
  int16_t pulsado = -1;
};

TEST(EventosQt, InAWindowWithoutTextBoxesTheLetterAlonePressesTheButton) {
  auto f = std::make_shared<FormBotones>();
  f->Show();
  f->cmd(0).SetFocus();
  // Focus is on button 0, yet N without Alt presses button 1 and takes the focus there, because no
  // text box could want the letter.
  QTest::keyClick(f->cmd(0).vista().widget, Qt::Key_N);
  EXPECT_EQ(1, f->pulsado);
  EXPECT_EQ(&f->cmd(1), f->ActiveControl());
  // Reset so that the next check shows whether Q, which is no button's access key, pressed
  // anything.
  f->pulsado = -1;
  QTest::keyClick(f->cmd(1).vista().widget, Qt::Key_Q);
  EXPECT_EQ(-1, f->pulsado);
  f->Unload();
}

struct FormRaton : Form {
  FormRaton() : Form("FormRaton") {
    cmd->Move(300, 300, 1500, 375);
    txt->Move(300, 900, 1500, 315);
    // Builds a handler that logs the event's name, button, shift state and position. The inner
    // lambda copies the name, because it is called long after this one has returned.
    auto anotar = [this](const char* que) {
      return [this, que](int16_t boton, int16_t shift, float x, float y) {
        sucesos += std::string(que) + "(" + std::to_string(boton) + "," + std::to_string(shift) +
                   "," + std::to_string(static_cast<int>(x)) + "," +
                   std::to_string(static_cast<int>(y)) + ") ";
      };
    };
    // The two members have different types, so the casts to their common base are what lets one
    // list hold both.
    for (MatrizBase* m : {static_cast<MatrizBase*>(&cmd), static_cast<MatrizBase*>(&txt)}) {
      m->MouseDown = anotar("Down");
      m->MouseUp = anotar("Up");
      m->Click = [this] { sucesos += "Click"; };
    }
  }
  Unico<CommandButton> cmd{*this, "cmd"};
  Unico<TextBox> txt{*this, "txt"};
  std::string sucesos;
};

TEST(EventosQt, AFormNotShownInTheTaskBarIsAToolWindowOfItsOwner) {
  auto propietario = std::make_shared<FormBotones>();
  auto f = std::make_shared<FormBotones>();
  f->ShowInTaskbar(false);
  propietario->Show();
  Qt::WindowFlags banderas;
  QWindow* transitoria = nullptr;
  // Reads the flags and the transient parent while the form's window exists; the checks wait until
  // the modal Show has returned.
  ConductorPrueba conductor([&](Form& form) {
    banderas = interno::VentanaDe(form)->windowFlags();
    transitoria = interno::VentanaDe(form)->windowHandle()->transientParent();
  });
  f->Show(vbModal, propietario.get());
  // The mask drops the window hints and leaves the type alone, so the comparison is exact.
  EXPECT_EQ(Qt::Tool, banderas & Qt::WindowType_Mask);
  EXPECT_EQ(interno::VentanaDe(*propietario)->windowHandle(), transitoria);
  propietario->Unload();
}

TEST(EventosQt, MouseDownAndUpComeWithButtonShiftAndTwipsBeforeClick) {
  auto f = std::make_shared<FormRaton>();
  f->Show();
  QTest::mouseClick(f->cmd->vista().widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
  // Positions come in twips, at 15 to the pixel: the point (4, 6) becomes (60, 90). The first 1 is
  // the left button and the second is Shift.
  EXPECT_EQ("Down(1,1,60,90) Up(1,1,60,90) Click", f->sucesos);
  f->sucesos.clear();
  QTest::mouseClick(f->txt->vista().widget, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 2));
  // Ctrl gives 2 as the shift state and (10, 2) becomes (150, 30). No Click follows, since a text
  // box doesn't raise one here even though a handler is set.
  EXPECT_EQ("Down(1,2,150,30) Up(1,2,150,30) ", f->sucesos);
  f->Unload();
}

}  // namespace
}  // namespace plataforma::formas
