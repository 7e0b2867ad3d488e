// Text boxes edit as a desktop user expects, whatever way text enters them:
// real key presses, the clipboard, a drop, the context menu and an input
// method all go through KeyPress and MaxLength.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {
namespace {

// A plain box, one of 5 characters, one that takes digits only (an "o"
// becomes a zero, Delete is refused in KeyDown), a multi-line one and an
// editable combo box.
struct FormCajas : Form {
  FormCajas() : Form("FormCajas") {
    txtMax->MaxLength(5);
    txtMulti->MultiLine(true);
    // TabIndex runs from 0 to 4 in declaration order, so the boxes stand at 120, 520, 920, 1320
    // and 1720 without overlapping.
    for (Control* c : Controls()) c->Move(120, 120 + 400 * c->TabIndex(), 2400, 315);
    txtDigitos.KeyDown = [](int16_t& t, int16_t) {
      if (t == vbKeyDelete) t = 0;
    };
    // The casts give the text boxes and the combo box one common type for the list. txtDigitos is
    // left out because it has a filter of its own. The cast to char keeps one byte per character,
    // so ñ is logged as \xf1.
    for (MatrizBase* m : {static_cast<MatrizBase*>(&txt), static_cast<MatrizBase*>(&txtMax),
                          static_cast<MatrizBase*>(&txtMulti), static_cast<MatrizBase*>(&cbo)}) {
      m->KeyPress = [this](int16_t& t) { vistas += static_cast<char>(t); };
    }
    // The swap of "o" for "0" must come before the digit test, which would refuse the letter.
    // Backspace also arrives here and has to pass. Unlike the other boxes, this one logs what is
    // left after filtering: "1a2o3" gives "1203".
    txtDigitos.KeyPress = [this](int16_t& t) {
      if (t == 'o') t = '0';
      if (t != vbKeyBack && (t < '0' || t > '9')) t = 0;
      if (t != 0) vistas += static_cast<char>(t);
    };
  }
  Unico<TextBox> txt{*this, "txt"};
  Unico<TextBox> txtMax{*this, "txtMax"};
  Unico<TextBox> txtDigitos{*this, "txtDigitos"};
  Unico<TextBox> txtMulti{*this, "txtMulti"};
  Unico<ComboBox> cbo{*this, "cbo"};
  std::string vistas;  // the characters KeyPress saw
};

void Tecla(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(w, tecla, m);
}

void Pegar(QWidget* w, const QString& texto) {
  QApplication::clipboard()->setText(texto);
  Tecla(w, Qt::Key_V, Qt::ControlModifier);
}

void Soltar(QWidget* w, const QString& texto) {
  QMimeData datos;
  datos.setText(texto);
  // The drag enters the widget before it is dropped, as in a real drag. Both events just point to
  // datos, which is enough because sendEvent delivers them before it returns.
  QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QSpontaneKeyEvent::setSpontaneous(&entra);
  QApplication::sendEvent(w, &entra);
  QDropEvent e(QPointF(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QSpontaneKeyEvent::setSpontaneous(&e);  // as the window system sends it
  QApplication::sendEvent(w, &e);
}

// Sends finished text as an input method does, with no key event at all, so a filter tied to key
// presses alone would miss it.
void Componer(QWidget* w, const QString& texto) {
  QInputMethodEvent e;
  e.setCommitString(texto);
  QApplication::sendEvent(w, &e);
}

// Paste from the editor's own context menu.
void PegarConMenu(QWidget* w, const QString& texto) {
  QApplication::clipboard()->setText(texto);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w, &e);
  // The menu is found as the popup now open. A failed ASSERT here leaves this helper alone; the
  // calling test goes on to its own checks.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(nullptr, menu);
  QAction* pegar = nullptr;
  for (QAction* a : menu->actions()) {
    // Matches the start of the text, since the shortcut may follow it.
    if (a->text().startsWith(QLatin1String("&Paste"))) pegar = a;
  }
  ASSERT_NE(nullptr, pegar);
  pegar->trigger();
  menu->close();
}

struct Caso {
  const char* nombre;
  const char* caja;
  const char* inicial;
  std::function<void(QWidget*)> accion;
  const char* queda;
  // Characters turned away by MaxLength are included, as KeyPress runs before the length check;
  // that is why this can be longer than queda.
  const char* vistas;  // what KeyPress saw
};

TEST(Teclado, EditingKeysPastesDropsAndInputMethodsGoThroughTheFilters) {
  const Caso casos[] = {
      {"Ctrl+C leaves the text", "txt", "Hacienda Foral",
       [](QWidget* w) {
         Tecla(w, Qt::Key_A, Qt::ControlModifier);
         Tecla(w, Qt::Key_C, Qt::ControlModifier);
         // The text is selected a second time, now with Shift+Home, and cut. What the paste brings
         // back therefore comes from the clipboard, and all 15 characters go through KeyPress.
         Tecla(w, Qt::Key_End);
         Tecla(w, Qt::Key_Home, Qt::ShiftModifier);
         Tecla(w, Qt::Key_X, Qt::ControlModifier);
         Pegar(w, QApplication::clipboard()->text() + "!");
       },
       "Hacienda Foral!", "Hacienda Foral!"},
      {"Ctrl+A and Ctrl+Z edit, and type nothing", "txt", "Bilbao",
       [](QWidget* w) {
         Tecla(w, Qt::Key_End);
         Pegar(w, "xyz");
         Tecla(w, Qt::Key_A, Qt::ControlModifier);
         // Undo takes the whole paste back in one step, though KeyPress had already seen "xyz".
         Tecla(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "Bilbao", "xyz"},
      {"Shift+arrows select", "txt", "Bilbao",
       [](QWidget* w) {
         Tecla(w, Qt::Key_Home);
         Tecla(w, Qt::Key_Right, Qt::ShiftModifier);
         Tecla(w, Qt::Key_Right, Qt::ShiftModifier);
         QTest::keyClicks(w, "Z");
       },
       "Zlbao", "Z"},
      {"Ctrl+Shift+Left selects a word", "txt", "Hacienda Foral",
       [](QWidget* w) {
         Tecla(w, Qt::Key_End);
         // Selects "Foral", so one Backspace removes the word and leaves the space before it.
         // KeyPress sees Backspace as character 8, "\b".
         Tecla(w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
         Tecla(w, Qt::Key_Backspace);
       },
       "Hacienda ", "\b"},
      {"typing stops at MaxLength", "txtMax", "",
       [](QWidget* w) { QTest::keyClicks(w, "1234567"); }, "12345", "1234567"},
      {"typing over a selection of a full box", "txtMax", "12345",
       [](QWidget* w) {
         // The box already holds its 5 characters, but the selected ones are replaced and so must
         // not count against the limit.
         Tecla(w, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w, "9");
       },
       "9", "9"},
      {"paste stops at MaxLength", "txtMax", "", [](QWidget* w) { Pegar(w, "123456789"); }, "12345",
       "123456789"},
      {"drop stops at MaxLength", "txtMax", "", [](QWidget* w) { Soltar(w, "123456789"); }, "12345",
       "123456789"},
      {"context menu paste stops at MaxLength", "txtMax", "",
       [](QWidget* w) { PegarConMenu(w, "123456789"); }, "12345", "123456789"},
      {"input method text stops at MaxLength", "txtMax", "1234",
       [](QWidget* w) {
         Tecla(w, Qt::Key_End);
         // With "1234" in place there is room for ñ alone. KeyPress still sees both characters,
         // and ñ counts as one although it takes two bytes in UTF-8.
         Componer(w, "ñu");
       },
       "1234ñ", "\xf1u"},
      {"KeyPress refuses and replaces typed keys", "txtDigitos", "",
       [](QWidget* w) { QTest::keyClicks(w, "1a2o3"); }, "1203", "1203"},
      {"KeyPress refuses pasted characters", "txtDigitos", "",
       [](QWidget* w) { Pegar(w, "<a'b>12\r\n3o"); }, "1230", "1230"},
      {"KeyPress refuses dropped characters", "txtDigitos", "",
       [](QWidget* w) { Soltar(w, "4 y 5"); }, "45", "45"},
      {"KeyPress refuses composed characters", "txtDigitos", "",
       [](QWidget* w) { Componer(w, "é7"); }, "7", "7"},
      {"KeyDown swallows Delete", "txtDigitos", "12",
       [](QWidget* w) {
         // Puts the caret before the 1, where Delete would have something to remove if KeyDown let
         // it through.
         Tecla(w, Qt::Key_Home);
         Tecla(w, Qt::Key_Delete);
       },
       "12", ""},
      {"a single-line box takes no line break", "txt", "",
       [](QWidget* w) {
         // Pasted line breaks are dropped before KeyPress, and the text is joined to "abc". The
         // Return key does reach KeyPress, as "\r", but adds nothing to the text.
         Pegar(w, "a\r\nb\nc");
         Tecla(w, Qt::Key_Return);
       },
       "abc", "abc\r"},
      {"a multi-line box takes them", "txtMulti", "",
       [](QWidget* w) {
         // A pasted "\r\n" reaches KeyPress as a single "\r", just like the Return key, and both
         // are stored as "\r\n".
         Pegar(w, "a\r\nb");
         Tecla(w, Qt::Key_Return);
         QTest::keyClicks(w, "c");
       },
       "a\r\nb\r\nc", "a\rb\rc"},
      {"characters Windows-1252 cannot hold are refused", "txt", "",
       [](QWidget* w) {
         // Keys of a keyboard layout with those characters.
         for (const QString& c : {QStringLiteral("€"), QStringLiteral("ž"), QStringLiteral("中")}) {
           // The character travels as the event's text, with no known key code. Windows-1252 holds
           // € as \x80 and ž as \x9e; it has no place for 中, which never reaches KeyPress.
           QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, c, Qt::NoModifier);
         }
         // AltGr sent as Ctrl+Alt types its character too.
         QTest::sendKeyEvent(QTest::Click, w, Qt::Key_At, QStringLiteral("@"),
                             Qt::ControlModifier | Qt::AltModifier);
         Pegar(w, QString::fromUtf8("ŝa"));
       },
       "€ž@a", "\x80\x9e@a"},
      {"an editable combo box edits too", "cbo", "Bilbao",
       [](QWidget* w) {
         Tecla(w, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w, "Irun");
         // Selects the final "n", so the pasted "N" replaces it: "Irun" becomes "IruN", and
         // KeyPress has seen five characters.
         Tecla(w, Qt::Key_Left, Qt::ShiftModifier);
         Pegar(w, "N");
       },
       "IruN", "IrunN"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new form for each case keeps text, undo steps and the log of one case out of the next.
    auto f = std::make_shared<FormCajas>();
    f->Show();
    Control& caja = f->Control_(c.caja);
    // Text is set through the concrete type, and the box named by a case is either a TextBox or a
    // ComboBox, so one of the two casts applies.
    if (auto* t = dynamic_cast<TextBox*>(&caja)) t->Text(c.inicial);
    if (auto* b = dynamic_cast<ComboBox*>(&caja)) b->Text(c.inicial);
    caja.SetFocus();
    // Cleared after the text and the focus are set, so that the log holds just what the action
    // causes.
    f->vistas.clear();
    c.accion(caja.vista().widget);
    if (auto* t = dynamic_cast<TextBox*>(&caja)) {
      EXPECT_EQ(c.queda, t->Text());
    }
    if (auto* b = dynamic_cast<ComboBox*>(&caja)) {
      EXPECT_EQ(c.queda, b->Text());
    }
    EXPECT_EQ(c.vistas, f->vistas);
    f->Unload();
  }
}

TEST(Teclado, CopyPutsTheSelectionOnTheClipboard) {
  auto f = std::make_shared<FormCajas>();
  f->Show();
  f->txt->Text("Hacienda Foral");
  f->txt->SetFocus();
  f->txt->SelStart(0);
  f->txt->SelLength(8);
  // Emptied first, so that text left by an earlier test cannot make the check pass.
  QApplication::clipboard()->clear();
  Tecla(f->txt->vista().widget, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("Hacienda"), QApplication::clipboard()->text());
  EXPECT_EQ("Hacienda Foral", f->txt->Text());
  EXPECT_EQ(0, f->txt->SelStart());
  EXPECT_EQ(8, f->txt->SelLength());
  f->Unload();
}

}  // namespace
}  // namespace plataforma::formas
