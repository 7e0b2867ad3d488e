/*
 * Checks how forms load, open, move the focus, pass keys on and close. A modal Show does not
 * return until its form closes, so those tests first install a ConductorPrueba, whose callback
 * runs while the form is open and plays the user with clicks and keys. Handlers add to logs such
 * as eventos, which are compared once Show has returned. A form still open when the callback ends
 * is closed at that point.
 */
#include "plataforma/formas/Form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/formas/TextBox.h"

namespace plataforma::formas {
namespace {

// A form that writes down its events, with a few controls of each kind.
class FormPrueba : public Form {
 public:
  explicit FormPrueba(std::string nombre = "FormPrueba") : Form(std::move(nombre)) {
    for (int16_t i = 0; i < 4; ++i) txt(i).Move(100, 100 + 400 * i, 1500, 300);
    cmdAceptar->Default(true);
    cmdCancelar->Cancel(true);
    for (auto* m : {&txt}) {
      m->GotFocus = [this](int16_t i) { Anotar("GotFocus " + std::to_string(i)); };
      m->LostFocus = [this](int16_t i) { Anotar("LostFocus " + std::to_string(i)); };
    }
    cmdAceptar.Click = [this] { Anotar("Aceptar"); };
    // The click is noted before Unload, because Unload runs Form_QueryUnload and Form_Unload
    // before it returns and the log must show the click ahead of them.
    cmdCancelar.Click = [this] {
      Anotar("Cancelar");
      Unload();
    };
  }

  // Controls join the form as they are built, so this declaration order sets both the order of
  // Controls() and the initial tab order: boxes, buttons, label.
  Matriz<TextBox> txt{*this, "txt", {0, 1, 2, 3}};
  Unico<CommandButton> cmdAceptar{*this, "cmdAceptar"};
  Unico<CommandButton> cmdCancelar{*this, "cmdCancelar"};
  Unico<Label> lbl{*this, "lbl"};

  std::vector<std::string> eventos;
  int16_t cancelarQueryUnload = 0;
  // Stays at -1 until QueryUnload runs; it then holds 1 after Unload from code and 0 after the
  // close box.
  int16_t modoQueryUnload = -1;
  std::string resultado;

  void Anotar(const std::string& e) { eventos.push_back(Name() + ":" + e); }

 protected:
  void Form_Load() override { Anotar("Load"); }
  void Form_Activate() override { Anotar("Activate"); }
  void Form_Deactivate() override { Anotar("Deactivate"); }
  void Form_QueryUnload(int16_t& cancelar, int16_t modo) override {
    Anotar("QueryUnload " + std::to_string(modo));
    modoQueryUnload = modo;
    cancelar = cancelarQueryUnload;
  }
  void Form_Unload(int16_t&) override {
    Anotar("Unload");
    resultado = "descargado";
  }
};

// The two Show calls are nested: A's callback clicks cmdAceptar, whose handler shows B and so
// enters the same callback for B. Cancelling B ends the inner Show, and after that the click
// returns and "vuelve A" is written. B is unloaded by its own button and gets mode 1; A is left
// open by its callback and gets mode 0.
TEST(Form, ModalOverModalStacksAndReturnsInOrder) {
  auto a = std::make_shared<FormPrueba>("A");
  auto b = std::make_shared<FormPrueba>("B");
  std::vector<std::string> diario;
  a->cmdAceptar.Click = [&] { b->Show(vbModal); };
  ConductorPrueba conductor([&](Form& f) {
    diario.push_back("abre " + f.Name() + (Screen::ActiveForm() == &f ? " activa" : ""));
    if (&f == a.get()) {
      a->cmdAceptar->Clic();
      diario.push_back(std::string("vuelve A, B visible: ") + (b->Visible() ? "si" : "no"));
      EXPECT_TRUE(a->Visible());
    } else {
      EXPECT_TRUE(a->Visible());
      b->cmdCancelar->Clic();
    }
  });
  a->Show(vbModal);
  EXPECT_EQ((std::vector<std::string>{"abre A activa", "abre B activa", "vuelve A, B visible: no"}),
            diario);
  // Clicking cmdCancelar first takes the focus from box 0, hence LostFocus ahead of Cancelar.
  // Deactivate comes last, after Unload.
  EXPECT_EQ((std::vector<std::string>{"B:Load", "B:Activate", "B:GotFocus 0", "B:LostFocus 0",
                                      "B:Cancelar", "B:QueryUnload 1", "B:Unload", "B:Deactivate"}),
            b->eventos);
  EXPECT_FALSE(a->Visible());
  EXPECT_EQ(0, a->modoQueryUnload);  // closed as by its close box
}

// The callback does nothing, so the form is still open when it ends. The close that follows does
// ask QueryUnload, but overrules its refusal; otherwise Show would never return.
TEST(Form, DriverThatLeavesTheFormOpenNeverHangs) {
  auto f = std::make_shared<FormPrueba>();
  f->cancelarQueryUnload = 1;  // even a form that refuses to close
  ConductorPrueba conductor([](Form&) {});
  f->Show(vbModal);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(vbFormControlMenu, f->modoQueryUnload);
}

// An error raised while the form is open must leave through Show and take the form down with it.
// The second half proves that the stack is in order: f opens modally again, and debajo opens on
// top of it.
TEST(Form, AModalShowEndedByAnErrorLeavesNoFormOnTheStack) {
  auto f = std::make_shared<FormPrueba>();
  auto debajo = std::make_shared<FormPrueba>("FormDebajo");
  {
    ConductorPrueba conductor([](Form&) { Raise(vbErrLlamadaNoValida, "prueba"); });
    EXPECT_THROW(f->Show(vbModal), ErrorVB);
  }
  EXPECT_FALSE(f->Visible());
  Form* encima = nullptr;
  ConductorPrueba conductor([&](Form& form) {
    if (&form == f.get()) {
      debajo->Show(vbModal);
    } else {
      encima = &form;
    }
  });
  EXPECT_NO_THROW(f->Show(vbModal));
  EXPECT_EQ(debajo.get(), encima);
  EXPECT_FALSE(f->Visible());
}

TEST(Form, ModelessShowReturnsAtOnce) {
  auto f = std::make_shared<FormPrueba>();
  f->Show();
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(f.get(), Screen::ActiveForm());
  EXPECT_EQ(&f->txt(0), f->ActiveControl());
  f->Hide();
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(f->Loaded());
  f->Unload();
  EXPECT_FALSE(f->Loaded());
}

// Escape runs cmdCancelar, whose handler unloads the form in the middle of its own click. The
// shared pointer keeps the object alive, so its fields and controls still work afterwards.
TEST(Form, UnloadInsideAHandlerKeepsValuesReadable) {
  auto f = std::make_shared<FormPrueba>();
  ConductorPrueba conductor([](Form& form) { form.PulsarTecla(vbKeyEscape); });
  f->Show(vbModal);
  EXPECT_FALSE(f->Loaded());
  EXPECT_EQ("descargado", f->resultado);
  // The last four events are Cancelar, QueryUnload, Unload and Deactivate, so size() - 4 is the
  // click.
  EXPECT_EQ("FormPrueba:Cancelar", f->eventos[f->eventos.size() - 4]);
  f->txt(1).Text("sigue");
  EXPECT_EQ("sigue", f->txt(1).Text());
}

// Setting Caption directly does not load the form, while reading it through LeerMiembro does. The
// name is matched without regard to case.
TEST(Form, ReadingAMemberByNameLoadsWithoutShowing) {
  auto f = std::make_shared<FormPrueba>();
  f->Caption("Título");
  EXPECT_FALSE(f->Loaded());
  EXPECT_EQ("Título", CStr(LeerMiembro(Variant(f), "caption")));
  EXPECT_TRUE(f->Loaded());
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(std::vector<std::string>{"FormPrueba:Load"}, f->eventos);
}

// Moving txt2 to TabIndex 0 pushes txt0 to 1 and txt1 to 2, while txt3 keeps 3. The disabled txt0
// is passed over, so the focus opens on txt2, Enter leads to txt1 and then txt3, and Shift+Tab
// goes back to txt1.
TEST(Form, FocusOpensOnLowestTabIndexAndEnterMovesOn) {
  auto f = std::make_shared<FormPrueba>();
  f->txt(2).TabIndex(0);  // order now: txt2, txt0, txt1, txt3, buttons, label
  f->txt(0).Enabled(false);
  f->cmdAceptar->Default(false);  // a default button would take Enter first
  f->txt.KeyPress = [&](int16_t, int16_t& tecla) {
    if (tecla == vbKeyReturn) {
      tecla = 0;
      f->SiguienteControl();
    }
  };
  std::vector<std::string> focos;
  ConductorPrueba conductor([&](Form& form) {
    focos.push_back(form.ActiveControl()->Name() + std::to_string(form.ActiveControl()->Index()));
    for (int i = 0; i < 2; ++i) {
      form.PulsarTecla(vbKeyReturn);
      focos.push_back(form.ActiveControl()->Name() + std::to_string(form.ActiveControl()->Index()));
    }
    form.PulsarTecla(vbKeyTab, vbShiftMask);
    focos.push_back(form.ActiveControl()->Name() + std::to_string(form.ActiveControl()->Index()));
  });
  f->Show(vbModal);
  EXPECT_EQ((std::vector<std::string>{"txt2", "txt1", "txt3", "txt1"}), focos);
  // Enter was swallowed: the default button never ran.
  EXPECT_EQ(0, std::count(f->eventos.begin(), f->eventos.end(), "FormPrueba:Aceptar"));
  EXPECT_EQ(0, f->txt(2).TabIndex());
  EXPECT_EQ(1, f->txt(0).TabIndex());
}

TEST(Form, LostFocusRunsBeforeTheClickedButtonsClick) {
  auto f = std::make_shared<FormPrueba>();
  ConductorPrueba conductor([&](Form&) {
    // Drops the events of opening the form, so that index 0 is the first event caused by the
    // click.
    f->eventos.clear();
    f->cmdAceptar->Clic();
  });
  f->Show(vbModal);
  EXPECT_EQ("FormPrueba:LostFocus 0", f->eventos[0]);
  EXPECT_EQ("FormPrueba:Aceptar", f->eventos[1]);
}

TEST(Form, ValidateCancelKeepsTheFocusAndRefusedSetFocusRaises) {
  auto f = std::make_shared<FormPrueba>();
  // Refuses to let the focus leave box 0 while it is empty; the other boxes can be left freely.
  f->txt.Validate = [&](int16_t i, bool& cancelar) {
    cancelar = i == 0 && f->txt(0).Text().empty();
  };
  ConductorPrueba conductor([&](Form&) {
    // A refused click just leaves the focus where it was, but a refused SetFocus raises error 5.
    // After "x" is typed the same SetFocus works.
    f->txt(1).Clic();
    EXPECT_EQ(&f->txt(0), f->ActiveControl());
    try {
      f->txt(1).SetFocus();
      ADD_FAILURE() << "SetFocus refused without an error";
    } catch (const ErrorVB& e) {
      EXPECT_EQ(5, e.Number());
    }
    f->txt(0).Teclear("x");
    f->txt(1).SetFocus();
    EXPECT_EQ(&f->txt(1), f->ActiveControl());
    f->txt(2).Visible(false);
    try {
      f->txt(2).SetFocus();
      ADD_FAILURE();
    } catch (const ErrorVB& e) {
      EXPECT_EQ(5, e.Number());
    }
  });
  f->Show(vbModal);
}

// A typed character passes the form's KeyPress, then the box's, then the length limit. Of
// "ab*-ñ12345" the form drops the star, the box drops the dash and turns ab into AB, and MaxLength
// 6 stops the text after the 3: "ABñ123".
TEST(Form, TypingGoesThroughPreviewKeyPressAndChange) {
  auto f = std::make_shared<FormPrueba>();
  struct Vista : FormPrueba {
    Vista() { KeyPreview(true); }
    void Form_KeyPress(int16_t& tecla) override {
      if (tecla == '*') tecla = 0;  // the form swallows it first
    }
  };
  auto v = std::make_shared<Vista>();
  int cambios = 0;
  v->txt.Change = [&] { ++cambios; };
  v->txt.KeyPress = [](int16_t& tecla) {
    if (tecla >= 'a' && tecla <= 'z') tecla = static_cast<int16_t>(tecla - 'a' + 'A');
    if (tecla == '-') tecla = 0;
  };
  v->txt(0).MaxLength(6);
  ConductorPrueba conductor([&](Form& form) {
    form.Teclear("ab*-ñ12345");
    EXPECT_EQ("ABñ123", v->txt(0).Text());
    form.PulsarTecla(vbKeyBack);
    v->txt(0).SelStart(0);
    form.PulsarTecla(vbKeyDelete);
  });
  v->Show(vbModal);
  EXPECT_EQ("Bñ12", v->txt(0).Text());
  // Six accepted characters, one Backspace and one Delete make 8; swallowed and refused characters
  // raise no Change.
  EXPECT_EQ(8, cambios);
}

TEST(Form, CodeChangesRaiseChangeAndClick) {
  struct Opciones : Form {
    Opciones() : Form("Opciones") {
      // Option buttons exclude each other within one container, so moving 1 and 2 into the frame
      // leaves 0 in a group of its own.
      opt(1).Container(*marco);
      opt(2).Container(*marco);
    }
    Unico<TextBox> txt{*this, "txt"};
    Unico<CheckBox> chk{*this, "chk"};
    Unico<Frame> marco{*this, "marco"};
    Matriz<OptionButton> opt{*this, "opt", {0, 1, 2}};
  };
  Opciones f;
  std::vector<std::string> e;
  f.txt.Change = [&] { e.push_back("Change"); };
  f.chk.Click = [&] { e.push_back("chk " + std::to_string(f.chk->Value())); };
  f.opt.Click = [&](int16_t i) { e.push_back("opt " + std::to_string(i)); };
  int cambiosOpcion = 0;
  f.opt.Change = [&] { ++cambiosOpcion; };
  // The second Text("a") changes nothing and so raises no event: the log holds a single "Change".
  f.txt->Text("a");
  f.txt->Text("a");
  f.chk->Value(vbChecked);
  f.chk->Value(vbGrayed);
  f.opt(0).Value(true);
  f.opt(1).Value(true);
  f.opt(2).Value(true);
  EXPECT_EQ((std::vector<std::string>{"Change", "chk 1", "chk 2", "opt 0", "opt 1", "opt 2"}), e);
  // One Change for each button turned on. When opt(2) turns opt(1) off, opt(1) raises neither
  // Change nor Click.
  EXPECT_EQ(3, cambiosOpcion);
  EXPECT_TRUE(f.opt(0).Value());  // another container
  EXPECT_FALSE(f.opt(1).Value());
  try {
    f.chk->Value(3);
    ADD_FAILURE();
  } catch (const ErrorVB& err) {
    EXPECT_EQ(380, err.Number());
  }
}

// With KeyPreview on, the form sees both keys first. It sets Delete to 0, so the box gets no
// KeyDown for it and keeps "abc"; F1 is left alone and reaches the box too.
TEST(Form, KeyDownPreviewCanSwallowAKey) {
  struct Previa : FormPrueba {
    Previa() { KeyPreview(true); }
    std::vector<int16_t> teclas;
    void Form_KeyDown(int16_t& codigo, int16_t shift) override {
      teclas.push_back(codigo);
      if (codigo == vbKeyDelete && shift == 0) codigo = 0;
    }
  };
  auto f = std::make_shared<Previa>();
  std::vector<int16_t> delControl;
  f->txt.KeyDown = [&](int16_t& codigo, int16_t) { delControl.push_back(codigo); };
  ConductorPrueba conductor([&](Form& form) {
    f->txt(0).Text("abc");
    form.PulsarTecla(vbKeyDelete);
    form.PulsarTecla(vbKeyF1);
  });
  f->Show(vbModal);
  EXPECT_EQ((std::vector<int16_t>{vbKeyDelete, vbKeyF1}), f->teclas);
  EXPECT_EQ(std::vector<int16_t>{vbKeyF1}, delControl);
  EXPECT_EQ("abc", f->txt(0).Text());
}

// Enter has to come first: its handler just writes to the log and leaves the form open, while
// Escape unloads it.
TEST(Form, EnterAndEscapeRunTheDefaultAndCancelButtons) {
  auto f = std::make_shared<FormPrueba>();
  ConductorPrueba conductor([](Form& form) {
    form.PulsarTecla(vbKeyReturn);
    form.PulsarTecla(vbKeyEscape);
  });
  f->Show(vbModal);
  EXPECT_EQ(1, std::count(f->eventos.begin(), f->eventos.end(), "FormPrueba:Aceptar"));
  EXPECT_EQ(1, std::count(f->eventos.begin(), f->eventos.end(), "FormPrueba:Cancelar"));
}

TEST(Form, ControlsAreEnumeratedInDeclarationOrder) {
  FormPrueba f;
  std::vector<std::string> nombres;
  for (Control* c : f.Controls()) {
    nombres.push_back(c->Name() + (c->EsElementoMatriz() ? std::to_string(c->Index()) : ""));
  }
  EXPECT_EQ((std::vector<std::string>{"txt0", "txt1", "txt2", "txt3", "cmdAceptar", "cmdCancelar",
                                      "lbl"}),
            nombres);
}

TEST(Form, LoadedElementsComeLastAndOnlyTheyUnload) {
  FormPrueba f;
  // Index 7 may leave a gap after 3: UBound is then 7 with five elements. The new element starts
  // hidden and goes to the end of Controls().
  f.txt.Load(7);
  EXPECT_FALSE(f.txt(7).Visible());
  EXPECT_EQ(7, f.txt.UBound());
  EXPECT_EQ(&f.txt(7), f.Controls().back());
  // Expected errors: 360 for an index already loaded, 362 for unloading an element made with the
  // form, 340 for an index with no element, 343 for using a single control as an array, 730 for an
  // unknown control name.
  struct {
    std::function<void()> accion;
    int32_t numero;
  } casos[] = {
      {[&] { f.txt.Load(7); }, 360},      {[&] { f.txt.Unload(0); }, 362},
      {[&] { f.txt.Unload(5); }, 340},    {[&] { f.txt(5); }, 340},
      {[&] { f.lbl.Load(1); }, 343},      {[&] { f.lbl.Item(0); }, 343},
      {[&] { f.Control_("nada"); }, 730},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    try {
      c.accion();
      ADD_FAILURE() << "no error";
    } catch (const ErrorVB& e) {
      EXPECT_EQ(c.numero, e.Number());
    }
  }
  f.txt.Unload(7);
  EXPECT_EQ(4, f.txt.Count());
  EXPECT_EQ(&f.lbl.Item(-1), f.Controls().back());
}

// Left and Top split the free space in two: on a screen 15360 wide, Left would be (15360 - 4500) /
// 2 = 5430.
TEST(Form, CentresOnTheScreen) {
  FormPrueba f;
  f.Move(0, 0, 4500, 3000);
  f.StartUpPosition(vbStartUpScreen);
  f.Show();
  EXPECT_EQ((Screen::Width() - 4500) / 2, f.Left());
  EXPECT_EQ((Screen::Height() - 3000) / 2, f.Top());
  f.Unload();
}

TEST(Form, LabelAutoSizeGrowsWithItsText) {
  FormPrueba f;
  f.lbl->AutoSize(true);
  f.lbl->Caption("corto");
  const int32_t ancho = f.lbl->Width();
  const int32_t alto = f.lbl->Height();
  f.lbl->Caption("un texto bastante más largo");
  EXPECT_GT(f.lbl->Width(), ancho);
  f.lbl->Caption("uno\r\ndos");
  EXPECT_GT(f.lbl->Height(), alto);
  // With WordWrap on, the width stays as set and the height alone grows; at 600 the text needs
  // more than twice the height of one line.
  f.lbl->WordWrap(true);
  f.lbl->Width(600);
  f.lbl->Caption("palabras que no caben en una sola línea de la etiqueta");
  EXPECT_EQ(600, f.lbl->Width());
  EXPECT_GT(f.lbl->Height(), 2 * alto);
}

}  // namespace
}  // namespace plataforma::formas
