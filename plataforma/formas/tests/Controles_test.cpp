/*
 * Drives the controls through their own methods and compares the values, events and error numbers
 * that result. Most tests build a fresh FormControles, so no control state passes from one to the
 * next. Properties are reached through the holder's arrow, while event handlers are assigned on
 * the holder itself. Where a popup menu or a modal form would wait for a user, a ConductorPrueba
 * created beforehand supplies the choice or the keys. The last test draws a whole form into a
 * picture file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/ImageList.h"
#include "plataforma/formas/ListView.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/ProgressBar.h"
#include "plataforma/formas/SSTab.h"
#include "plataforma/formas/TabStrip.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/Toolbar.h"
#include "plataforma/formas/UserControl.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma::formas {
namespace {

using pruebas::NumeroDeError;

class FormControles : public Form {
 public:
  FormControles() : Form("FormControles") {
    // Elements 0 and 2 get no caption, so the popup test expects their name, mnuOpcion, in its
    // place; element 1 is the separator.
    mnuOpcion(0).MenuPadre(*menuAgente);
    mnuOpcion(1).MenuPadre(*menuAgente);
    mnuOpcion(1).Caption("-");
    mnuOpcion(2).MenuPadre(*menuAgente);
    txtPagina->Container(*sst);
    // The box goes on page 1 while page 0 is the current one, so it cannot take the focus until
    // Tab(1) is chosen.
    sst->Poner(*txtPagina, 1);
  }
  Unico<FlexGrid> grd{*this, "grd"};
  Unico<Menu> menuAgente{*this, "menuAgente"};
  Matriz<Menu> mnuOpcion{*this, "mnuOpcion", {0, 1, 2}};
  Unico<ProgressBar> prg{*this, "prg"};
  Unico<ComboBox> cbo{*this, "cbo"};
  Unico<ListView> lsv{*this, "lsv"};
  Unico<TabStrip> tbs{*this, "tbs"};
  Unico<SSTab> sst{*this, "sst"};
  Unico<TextBox> txtPagina{*this, "txtPagina"};
  Unico<ImageList> iml{*this, "iml"};
  Unico<Toolbar> tlb{*this, "tlb"};
};

TEST(FlexGrid, AddItemSortAndSelection) {
  FormControles f;
  FlexGrid& g = *f.grd;
  g.Cols(3);
  g.Rows(1);
  for (const char* fila :
       {"\t10\tÁvila", "\t9\tzamora", "\tabc\tÑandú", "\t100\tnadie", "\t-2\tavila"}) {
    g.AddItem(fila);
  }
  EXPECT_EQ(6, g.Rows());
  EXPECT_EQ("9", g.TextMatrix(2, 1));
  int cambios = 0;
  f.grd.SelChange = [&] { ++cambios; };
  g.Col(1);
  // Sorts the rows below the heading by the current column. Numbers compare by value and come
  // before text: as plain strings, "10" would stand before "9".
  g.Sort(flexSortGenericAscending);
  std::vector<std::string> numeros;
  for (int32_t r = 1; r < g.Rows(); ++r) numeros.push_back(g.TextMatrix(r, 1));
  EXPECT_EQ((std::vector<std::string>{"-2", "9", "10", "100", "abc"}), numeros);
  g.Col(2);
  g.Sort(flexSortGenericAscending);
  std::vector<std::string> textos;
  for (int32_t r = 1; r < g.Rows(); ++r) textos.push_back(g.TextMatrix(r, 2));
  // Case does not count, and Ñ follows N. The first sort already left "avila" (-2) above "Ávila"
  // (10), so this order also holds if the two compare as equal.
  EXPECT_EQ((std::vector<std::string>{"avila", "Ávila", "nadie", "Ñandú", "zamora"}), textos);
  EXPECT_EQ(1, cambios);  // Col 1 was already current
  g.ColWidth(0, 0);
  EXPECT_EQ(0, g.ColWidth(0));
  // Valid rows are 0 to 5 and valid columns 0 to 2, so row 6 and column 3 are each one past the
  // end.
  EXPECT_EQ(380, NumeroDeError([&] { g.TextMatrix(6, 0); }));
  EXPECT_EQ(380, NumeroDeError([&] { g.Col(3); }));
  EXPECT_EQ(380, NumeroDeError([&] { g.Sort(7); }));
}

TEST(FlexGrid, DoubleClickOnACellMakesItCurrentFirst) {
  FormControles f;
  f.grd->Rows(4);
  int32_t filaAlDobleClic = -1;
  f.grd.DblClick = [&] { filaAlDobleClic = f.grd->Row(); };
  // The cell must become current before DblClick runs, because the handler reads Row to learn
  // which row was clicked.
  f.grd->DobleClicCelda(3, 1);
  EXPECT_EQ(3, filaAlDobleClic);
  EXPECT_EQ(3, f.grd->RowSel());
}

TEST(Menu, PopupRunsTheChosenClickBeforeItReturns) {
  auto f = std::make_shared<FormControles>();
  std::vector<std::string> diario;
  f->mnuOpcion.Click = [&](int16_t i) { diario.push_back("Click " + std::to_string(i)); };
  std::vector<std::string> vistos;
  // The second function stands for the user: it receives the menu that popped up and returns the
  // element to choose. The first, for modal forms, is not needed here.
  ConductorPrueba conductor(nullptr, [&](Menu& menu) -> Menu* {
    for (Menu* m : menu.Elementos()) vistos.push_back(m->Caption());
    return &f->mnuOpcion(2);
  });
  f->PopupMenu(*f->menuAgente, vbPopupMenuRightAlign);
  diario.push_back("vuelve");
  // "Click 2" comes before "vuelve" only if the handler ran inside PopupMenu, so code after that
  // call can rely on what the handler did.
  EXPECT_EQ((std::vector<std::string>{"Click 2", "vuelve"}), diario);
  EXPECT_EQ((std::vector<std::string>{"mnuOpcion", "-", "mnuOpcion"}), vistos);
}

TEST(Menu, AnotherFormsMenuPopsUpOverTheForm) {
  auto anfitrion = std::make_shared<FormControles>();
  auto menus = std::make_shared<FormControles>();
  int16_t elegido = -1;
  menus->mnuOpcion.Click = [&](int16_t i) { elegido = i; };
  ConductorPrueba conductor(nullptr, [&](Menu&) -> Menu* { return &menus->mnuOpcion(0); });
  // Click must reach the form that owns the menu, not the one it pops up over. That owner is never
  // shown here, yet it must be loaded afterwards.
  anfitrion->PopupMenu(*menus->menuAgente);
  EXPECT_EQ(0, elegido);
  EXPECT_TRUE(menus->Loaded());
}

TEST(Menu, LoadAndUnloadErrors) {
  FormControles f;
  // A loaded element starts visible and under the same parent menu as the rest of its array.
  f.mnuOpcion.Load(3);
  EXPECT_TRUE(f.mnuOpcion(3).Visible());
  EXPECT_EQ(&*f.menuAgente, f.mnuOpcion(3).MenuPadre());
  // In turn: 360, the element is already loaded; 362, it was declared with the array, not loaded;
  // 340, no such index; 343, the menu is not an array.
  EXPECT_EQ(360, NumeroDeError([&] { f.mnuOpcion.Load(3); }));
  EXPECT_EQ(362, NumeroDeError([&] { f.mnuOpcion.Unload(1); }));
  EXPECT_EQ(340, NumeroDeError([&] { f.mnuOpcion.Unload(9); }));
  EXPECT_EQ(343, NumeroDeError([&] { f.menuAgente.Load(1); }));
  f.mnuOpcion(0).Visible(false);
  f.mnuOpcion(1).Visible(false);
  f.mnuOpcion(2).Visible(false);
  // Element 3 is now the only visible one under menuAgente, and a menu must keep one: neither
  // unloading nor hiding it is allowed. Showing element 2 again lifts the bar.
  EXPECT_EQ(387, NumeroDeError([&] { f.mnuOpcion.Unload(3); }));
  EXPECT_EQ(387, NumeroDeError([&] { f.mnuOpcion(3).Visible(false); }));
  f.mnuOpcion(2).Visible(true);
  f.mnuOpcion.Unload(3);
  EXPECT_EQ(3, f.mnuOpcion.Count());
}

TEST(Controles, OutOfRangeValuesRaise380) {
  FormControles f;
  f.prg->Value(100);
  f.cbo->AddItem("uno");
  f.cbo->AddItem("dos");
  EXPECT_EQ(380, NumeroDeError([&] { f.prg->Value(101); }));
  EXPECT_EQ(380, NumeroDeError([&] { f.prg->Value(-1); }));
  EXPECT_EQ(380, NumeroDeError([&] { f.cbo->ListIndex(2); }));
  EXPECT_EQ(380, NumeroDeError([&] { f.grd->Rows(0); }));
  EXPECT_EQ(380, NumeroDeError([&] { f.sst->Tab(3); }));
  // A refused value leaves the property as it was.
  EXPECT_EQ(100, f.prg->Value());
}

TEST(Controles, ComboClickOnEveryChangeOfSelection) {
  FormControles f;
  int clics = 0;
  f.cbo.Click = [&] { ++clics; };
  f.cbo->Style(2);
  f.cbo->AddItem("Castellano");
  f.cbo->AddItem("Euskera");
  f.cbo->ListIndex(1);
  // Setting the text selects the matching item whatever its case, and that counts as a change of
  // selection: one Click for ListIndex(1), one for this.
  f.cbo->Text("castellano");
  EXPECT_EQ(0, f.cbo->ListIndex());
  EXPECT_EQ(2, clics);
}

TEST(ListView, ReportRowsWithSubItemsAndChecks) {
  FormControles f;
  ListView& l = *f.lsv;
  l.View(lvwReport);
  l.Checkboxes(true);
  Argumentos ninguno;
  // Three columns give each row sub-items 1 and 2, so index 3 raises 380 below.
  for (int i = 0; i < 3; ++i) l.ColumnHeaders().Invocar("Add", Invocacion::Metodo, ninguno, {});
  // Arguments go by position, here index, key and text; an empty Variant stands for one left out.
  Argumentos fila{Variant(), Variant("k1"), Variant("Primera")};
  l.ListItems().Invocar("Add", Invocacion::Metodo, fila, {});
  l.ListItems().Item(1).SubItems(2, "c");
  EXPECT_EQ("c", l.ListItems().Item(std::string("K1")).SubItems(2));
  EXPECT_EQ(380, NumeroDeError([&] { l.ListItems().Item(1).SubItems(3, "x"); }));
  EXPECT_EQ(35600, NumeroDeError([&] { l.ListItems().Item(2); }));
  // Keys ignore case, so "K1" finds the row added as "k1" and cannot be added beside it.
  Argumentos repetida{Variant(), Variant("K1")};
  EXPECT_EQ(35602,
            NumeroDeError([&] { l.ListItems().Invocar("Add", Invocacion::Metodo, repetida, {}); }));
  int32_t marcada = 0;
  f.lsv.ItemCheck = [&](int32_t i) { marcada = i; };
  l.MarcarElemento(1, true);
  EXPECT_EQ(1, marcada);
  l.ClicElemento(1);
  EXPECT_EQ(&l.ListItems().Item(1), l.SelectedItem());
}

TEST(Tabs, StripAndTabbedDialog) {
  FormControles f;
  Argumentos a1{Variant(), Variant("a"), Variant("Primera")};
  Argumentos a2{Variant(), Variant("b"), Variant("Segunda")};
  f.tbs->Tabs().Invocar("Add", Invocacion::Metodo, a1, {});
  f.tbs->Tabs().Invocar("Add", Invocacion::Metodo, a2, {});
  int clics = 0;
  f.tbs.Click = [&] { ++clics; };
  // The strip counts its tabs from 1, whereas the tabbed dialog below counts from 0: its Tab(1) is
  // the second page.
  f.tbs->ElegirPestana(2);
  EXPECT_EQ(2, f.tbs->SelectedItem()->Index());
  EXPECT_EQ(1, clics);

  f.sst->Tabs(2);
  f.sst->TabCaption(1, "Datos");
  EXPECT_FALSE(f.txtPagina->PuedeRecibirFoco());
  f.sst->Tab(1);
  EXPECT_TRUE(f.txtPagina->PuedeRecibirFoco());
  EXPECT_EQ(0, f.sst->PreviousTab());
}

TEST(Toolbar, ButtonsTakePicturesFromTheImageList) {
  FormControles f;
  Argumentos imagen{Variant(), Variant("imprimir"), Variant(Picture::Dibujar(Dibujo::Impresora))};
  f.iml->ListImages().Invocar("Add", Invocacion::Metodo, imagen, {});
  // The list must be attached before the buttons are added, since Add itself looks up the picture
  // key: an unknown one raises 35601 there.
  f.tlb->ImageList_(&*f.iml);
  Argumentos separador{Variant(), Variant(), Variant(), Variant(int16_t{tbrSeparator})};
  Argumentos boton{Variant(), Variant("b"), Variant(), Variant(int16_t{0}), Variant("IMPRIMIR")};
  Argumentos malo{Variant(), Variant("c"), Variant(), Variant(int16_t{0}), Variant("nada")};
  f.tlb->Buttons().Invocar("Add", Invocacion::Metodo, separador, {});
  f.tlb->Buttons().Invocar("Add", Invocacion::Metodo, boton, {});
  EXPECT_EQ(35601,
            NumeroDeError([&] { f.tlb->Buttons().Invocar("Add", Invocacion::Metodo, malo, {}); }));
  int32_t pulsado = 0;
  f.tlb.ButtonClick = [&](int32_t i) { pulsado = i; };
  f.tlb->PulsarBoton(Variant("b"));
  // The separator takes index 1, so button "b" is 2.
  EXPECT_EQ(2, pulsado);
}

// A composite control: a text box on its own surface that raises Change.
class ctlPrueba : public UserControl {
 public:
  ctlPrueba(MatrizBase& m, int16_t i) : UserControl(m, i, "ctlPrueba") {
    // Passes the inner box's Change on as the control's own, with the index the control has in its
    // form.
    txt.Change = [this] { eventos().Change(IndiceEvento()); };
    txt.KeyPress = [](int16_t& tecla) {
      // Setting the key to 0 discards it, so the box's text does not change and no Change is
      // raised.
      if (tecla < '0' || tecla > '9') tecla = 0;
    };
  }
  // The box is placed on the control's surface rather than on the form, which is why the form
  // counts two controls and not three.
  Unico<TextBox> txt{Superficie(), "txt"};
};

TEST(UserControl, OwnsItsChildrenAndRaisesItsOwnEvents) {
  struct Pantalla : Form {
    Pantalla() : Form("Pantalla") {}
    Unico<TextBox> antes{*this, "antes"};
    Unico<ctlPrueba> ctl{*this, "ctl"};
  };
  auto f = std::make_shared<Pantalla>();
  int cambios = 0;
  std::vector<std::string> foco;
  f->ctl.Change = [&] { ++cambios; };
  f->ctl.GotFocus = [&] { foco.push_back("entra"); };
  f->ctl.LostFocus = [&] { foco.push_back("sale"); };
  // Runs while the form is shown modally. The first Tab goes from antes into ctl, the typing
  // reaches its inner box, and the second Tab leaves it. Of "1a2" only the digits enter, giving
  // two changes.
  ConductorPrueba conductor([&](Form& form) {
    form.PulsarTecla(vbKeyTab);
    form.Teclear("1a2");
    form.PulsarTecla(vbKeyTab);
  });
  f->Show(vbModal);
  EXPECT_EQ("12", f->ctl->txt->Text());
  EXPECT_EQ(2, cambios);
  EXPECT_EQ((std::vector<std::string>{"entra", "sale"}), foco);
  EXPECT_EQ(2, f->ControlsCount());
}

}  // namespace
}  // namespace plataforma::formas

namespace plataforma::formas {
namespace {

TEST(Form, SavesAPictureOfItsControls) {
  // The form is drawn without a call to Show.
  FormControles f;
  f.Caption("Controles");
  f.Move(0, 0, 9000, 5200);
  f.grd->Move(120, 120, 4200, 1800);
  f.grd->Cols(3);
  f.grd->Rows(1);
  f.grd->TextMatrix(0, 1, "Código");
  f.grd->TextMatrix(0, 2, "Descripción");
  f.grd->AddItem("\t01\tÁlava");
  f.grd->AddItem("\t20\tGipuzkoa");
  f.lsv->Move(4500, 120, 4300, 1800);
  f.lsv->View(lvwReport);
  Argumentos columna{Variant(), Variant(), Variant("Nombre"), Variant(int32_t{2000})};
  f.lsv->ColumnHeaders().Invocar("Add", Invocacion::Metodo, columna, {});
  Argumentos fila{Variant(), Variant(), Variant("Primera")};
  f.lsv->ListItems().Invocar("Add", Invocacion::Metodo, fila, {});
  f.prg->Move(120, 2100, 4200, 300);
  f.prg->Value(40);
  f.cbo->Move(4500, 2100, 2000, 315);
  f.cbo->AddItem("Castellano");
  f.cbo->ListIndex(0);
  f.sst->Move(120, 2600, 8700, 2400);
  std::filesystem::create_directories("imagenes");
  EXPECT_TRUE(f.GuardarImagen("imagenes/FormControles.png"));
  // The size only tells that a picture of some substance was written; its contents are not
  // compared.
  EXPECT_GT(std::filesystem::file_size("imagenes/FormControles.png"), 1000u);
}

}  // namespace
}  // namespace plataforma::formas
