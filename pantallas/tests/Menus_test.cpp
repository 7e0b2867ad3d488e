/*
 * Runs the agent's menu, toolbar and busy-wait calls against small forms built in memory. A test
 * takes a definition from servidor_ or nests Collections by hand, hands it with the form to
 * agente_, and compares the controls, flattened to strings by Estado and Botones, with the
 * expected text. Cajas() and cajas_ hold the message boxes raised on the way, so an empty string
 * means that no error was shown. The generic menu calls also alter the definition they receive:
 * configuring comes first, and unloading must get that same definition object.
 */
#include <gtest/gtest.h>

#include "datos/servidor/clsDefMenuItem.h"
#include "pantallas/iBoundary.h"
#include "pantallas/iFormEsperaActiva.h"
#include "pantallas/tests/Ayudas.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/ImageList.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Toolbar.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::Variant;

// The notary office form's menus, toolbar and pictures.
struct FormMenus : Form {
  // The members are initialised before this body runs, so the menus and the image list already
  // exist here. Each element is hung from its top menu because the rule that a menu keeps one
  // visible element is applied per parent.
  FormMenus() : Form("frmMenus") {
    for (int16_t i = 0; i < 5; ++i) mnuArchivo(i).MenuPadre(*mnuArchivoTop);
    mnuVer(0).MenuPadre(*mnuVerTop);
    // A second child for mnuVerTop: with it, hiding mnuVer(0) for the empty view does not take
    // away the menu's last visible element.
    mnuVerBarra->MenuPadre(*mnuVerTop);
    for (int16_t i = 0; i < 2; ++i) mnuVentana(i).MenuPadre(*mnuVentanas);
    mnuReciente(0).MenuPadre(*mnuRecientes);
    // The qualified call runs Control's setter instead of Menu's. Element 0 is the only child of
    // mnuRecientes at this moment, so the menu starts with no visible element, the state that the
    // refusal tests build on.
    mnuReciente(0).Control::Visible(false);
    // The order matters: the pictures get the positions 1, 2 and 3, and the toolbar test expects
    // those numbers as the Image of the buttons with the same keys.
    for (const char* clave : {"nuevo", "guardar", "imprimir"}) {
      plataforma::Argumentos imagen{Variant(), Variant(clave),
                                    Variant(Picture::Dibujar(Dibujo::Impresora))};
      iml->ListImages().Invocar("Add", plataforma::Invocacion::Metodo, imagen, {});
    }
  }
  Unico<Menu> mnuArchivoTop{*this, "mnuArchivoTop"};
  Matriz<Menu> mnuArchivo{*this, "mnuArchivo", {0, 1, 2, 3, 4}};
  Unico<Menu> mnuVerTop{*this, "mnuVerTop"};
  Matriz<Menu> mnuVer{*this, "mnuVer"};
  Unico<Menu> mnuVerBarra{*this, "mnuVerBarra"};
  Unico<Menu> mnuVentanas{*this, "mnuVentanas"};
  Matriz<Menu> mnuVentana{*this, "mnuVentana", {0, 1}};
  Unico<Menu> mnuRecientes{*this, "mnuRecientes"};
  // Declared without an index list: the form starts with element 0, and higher elements come into
  // being only while a generic menu is configured. Use Elemento() to ask whether one exists.
  Matriz<Menu> mnuReciente{*this, "mnuReciente"};
  Unico<ImageList> iml{*this, "iml"};
  Unico<Toolbar> tlb{*this, "tlb"};
};

class MenusTest : public BasePantallas {
 protected:
  void SetUp() override {
    BasePantallas::SetUp();
    form_ = std::make_shared<FormMenus>();
  }
  // "caption|enabled|visible|tag" of an element.
  static std::string Estado(const Control& c) {
    // The cast is unchecked, so the argument must really be a Menu. In the result "E-" is enabled
    // but hidden and "-V" is disabled but shown; the two flags are independent.
    const auto& m = static_cast<const Menu&>(c);
    return m.Caption() + "|" + (m.Enabled() ? "E" : "-") + (m.Visible() ? "V" : "-") + "|" +
           m.Tag();
  }
  std::string Botones() {
    std::string r;
    // Separators are reduced to "[sep]", and a blank follows each entry, the last one included, so
    // expected strings end in a blank.
    for (const auto& b : form_->tlb->Buttons().Elementos()) {
      r += b->Style() == tbrSeparator
               ? std::string("[sep]")
               : b->Key() + ":" + plataforma::CStr(b->Image()) + ":" + b->ToolTipText() + ":" +
                     b->Tag() + ":" + (b->Enabled() ? "E" : "-") + (b->Visible() ? "V" : "-");
      r += " ";
    }
    return r;
  }
  // A generic menu item on element `indice` of `control`, captioned
  // "E<indice>" with the action "A<indice>".
  static Variant Item(const std::string& control, int16_t indice, const std::string& vista) {
    // In these tests the view "*" gives a shown element and "-" asks for a hidden one. Caption and
    // action carry the starting index, so an item can still be recognised after it moves to
    // another element.
    auto i = std::make_shared<QZDatos::clsDefMenuItem>();
    i->strControl(control);
    i->intIndex(indice);
    i->strVista(vista);
    i->strAccion("A" + std::to_string(indice));
    i->strEtiqueta("E" + std::to_string(indice));
    return Variant(i);
  }
  std::shared_ptr<FormMenus> form_;
};

TEST_F(MenusTest, FixedMenusFollowTheActiveView) {
  auto def = servidor_->objGetDefMenu("NOTARIA");
  ASSERT_TRUE(def);
  agente_->ItfConfigurarMenu(Variant(form_), def, "EXPEDIENTE");
  EXPECT_EQ("&Nueva notaría|EV|NUEVO", Estado(form_->mnuArchivo(0)));
  EXPECT_EQ("&Guardar|E-|GUARDAR", Estado(form_->mnuArchivo(1)));
  EXPECT_EQ("-|EV|", Estado(form_->mnuArchivo(2)));
  EXPECT_EQ("&Imprimir && ver|-V|IMPRIMIR", Estado(form_->mnuArchivo(3)));
  EXPECT_EQ("&Expedientes|EV|EXPEDIENTES", Estado(form_->mnuVer(0)));
  // The second call works on the form as the first one left it: mnuVer(0) goes from shown to
  // hidden, so the state is worked out again for the view given.
  agente_->ItfConfigurarMenu(Variant(form_), def, "");
  EXPECT_EQ("&Imprimir && ver|-V|IMPRIMIR", Estado(form_->mnuArchivo(3)));
  EXPECT_EQ("&Expedientes|E-|EXPEDIENTES", Estado(form_->mnuVer(0)));
  EXPECT_EQ("", Cajas());
}

TEST_F(MenusTest, AMissingMenuElementShowsTheBox) {
  auto def = servidor_->objGetDefMenu("NOTARIA");
  struct FormCorto : Form {
    FormCorto() : Form("frmCorto") {
      // Elements 0 to 3 only, and no mnuVer, which the same definition fills in on FormMenus.
      for (int16_t i = 0; i < 4; ++i) mnuArchivo(i).MenuPadre(*mnuArchivoTop);
    }
    Unico<Menu> mnuArchivoTop{*this, "mnuArchivoTop"};
    Matriz<Menu> mnuArchivo{*this, "mnuArchivo", {0, 1, 2, 3}};
  };
  auto otro = std::make_shared<FormCorto>();
  agente_->ItfConfigurarMenu(Variant(otro), def, "MAIN");
  // One box, because the first failure ends the run. What was configured before it stays, as
  // element 3 shows. The assertion also guards the access to cajas[0].
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[AgenteInterface]ConfigurarMenu", cajas_->cajas[0].titulo);
  EXPECT_EQ("&Imprimir && ver|EV|IMPRIMIR", Estado(otro->mnuArchivo(3)));
}

TEST_F(MenusTest, ToolbarButtonsSeparatorsAndTooltips) {
  auto def = servidor_->objGetDefMenu("NOTARIA");
  // A button left from before; it must be gone from the result, which shows that the toolbar is
  // emptied before it is filled. The second call below likewise adds no duplicates.
  form_->tlb->Buttons().Add(0, "viejo");
  agente_->ItfConfigurarToolBar(Variant(form_->Referencia(&*form_->tlb)), def,
                                Variant(form_->Referencia(&*form_->iml)), "");
  // Guardar is hidden in the empty view and shown in NOTARIA, while Imprimir goes from enabled to
  // disabled. The tooltips have no leading "&", but the doubled "&&" stays.
  EXPECT_EQ(
      "nuevo:1:Nueva notaría:NUEVO:EV [sep] guardar:2:Guardar:GUARDAR:E- imprimir:3:Imprimir && "
      "ver:IMPRIMIR:EV "
      "[sep] ",
      Botones());
  agente_->ItfConfigurarToolBar(Variant(form_->Referencia(&*form_->tlb)), def,
                                Variant(form_->Referencia(&*form_->iml)), "NOTARIA");
  EXPECT_EQ(
      "nuevo:1:Nueva notaría:NUEVO:EV [sep] guardar:2:Guardar:GUARDAR:EV imprimir:3:Imprimir && "
      "ver:IMPRIMIR:-V "
      "[sep] ",
      Botones());
  EXPECT_EQ("", Cajas());
}

TEST_F(MenusTest, AToolbarKeyWithoutPictureShowsTheBoxAndKeepsTheButtonsBefore) {
  auto def = servidor_->objGetDefMenu("NOTARIA");
  form_->iml->ListImages().Remove(Variant("imprimir"));
  agente_->ItfConfigurarToolBar(Variant(form_->Referencia(&*form_->tlb)), def,
                                Variant(form_->Referencia(&*form_->iml)), "MAIN");
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[AgenteInterface]:ConfigurarToolBar", cajas_->cajas[0].titulo);
  // The three are nuevo, the separator and guardar, which come before imprimir. The button whose
  // picture is not found is not added.
  EXPECT_EQ(3, form_->tlb->Buttons().Count());
}

TEST_F(MenusTest, GenericMenusDropRefusedElementsAndLowerTheNextIndex) {
  auto def = servidor_->objGetDefMenu("NOTARIARECIENTES");
  agente_->ItfConfigurarMenuGenerico(Variant(form_), def);
  EXPECT_EQ("Ventana &1|EV|VENTANA1", Estado(form_->mnuVentana(0)));
  EXPECT_FALSE(form_->mnuVentana(1).Visible());
  // Hiding mnuReciente(1) would leave its menu without a visible element:
  // the item leaves the definition and the next one takes element 1.
  auto recientes = def->Item(Variant("mnuReciente")).Objeto_<plataforma::Collection>();
  // Collection counts from 1, so Item(2) is the entry that came third before the refused one left.
  // Its index drops to 1, while its action stays RECIENTE2.
  ASSERT_EQ(2, recientes->Count());
  auto tercero = recientes->Item(Variant(2)).Objeto_<QZDatos::clsDefMenuItem>();
  EXPECT_EQ("RECIENTE2", tercero->strAccion());
  EXPECT_EQ(1, tercero->intIndex());
  EXPECT_EQ("&1 Notaría de Bilbao|EV|RECIENTE2", Estado(form_->mnuReciente(1)));
  // The next item's own element was loaded as well, and stayed shown as
  // "mnuReciente" with no action.
  EXPECT_EQ(nullptr, form_->mnuReciente.Elemento(2));
  EXPECT_EQ("", Cajas());

  // Element 1 is now the menu's one visible element, which the runtime
  // keeps; its item leaves the definition.
  agente_->ItfDescargarMenuGenerico(Variant(form_), def);
  EXPECT_EQ("&1 Notaría de Bilbao|EV|RECIENTE2", Estado(form_->mnuReciente(1)));
  EXPECT_EQ(nullptr, form_->mnuReciente.Elemento(2));
  // recientes points to the collection inside def, so the removal made by the agent is visible
  // here.
  EXPECT_EQ(1, recientes->Count());
}

TEST_F(MenusTest, EveryItemAfterRefusalsMovesDownAndARefusalStaysInItsGroup) {
  // The refusals happen in the middle group. If the lowering carried over into grupo3, its item
  // would go from index 1 to -1; it must stay on mnuVentana(1).
  auto grupo1 = std::make_shared<plataforma::Collection>();
  grupo1->Add(Item("mnuVentana", 0, "*"));
  auto grupo2 = std::make_shared<plataforma::Collection>();
  const char* vistas[] = {"-", "-", "-", "*", "*"};
  for (int16_t k = 0; k < 5; ++k) grupo2->Add(Item("mnuReciente", k, vistas[k]));
  auto grupo3 = std::make_shared<plataforma::Collection>();
  grupo3->Add(Item("mnuVentana", 1, "*"));
  auto def = std::make_shared<plataforma::Collection>();
  def->Add(Variant(grupo1));
  def->Add(Variant(grupo2));
  def->Add(Variant(grupo3));
  agente_->ItfConfigurarMenuGenerico(Variant(form_), def);
  // Hiding 1 and then 2 would leave mnuRecientes without a visible element.
  std::vector<std::string> estados;
  for (int16_t k = 0; k < 5; ++k) {
    Control* e = form_->mnuReciente.Elemento(k);
    estados.push_back(e == nullptr ? "-" : Estado(*e));
  }
  // Items 1 and 2 are refused and leave, so 3 and 4 move down by two, to elements 1 and 2. Element
  // 0 was hidden already, so its item causes no shift.
  EXPECT_EQ((std::vector<std::string>{"mnuReciente|E-|", "E3|EV|A3", "E4|EV|A4", "-", "-"}),
            estados);
  EXPECT_EQ("E1|EV|A1", Estado(form_->mnuVentana(1)));
  agente_->ItfDescargarMenuGenerico(Variant(form_), def);
  estados.clear();
  for (int16_t k = 1; k < 5; ++k) {
    Control* e = form_->mnuReciente.Elemento(k);
    estados.push_back(e == nullptr ? "-" : Estado(*e));
  }
  // Element 1 can go because element 2 is still visible. Element 2 is then the last visible one
  // and has to stay.
  EXPECT_EQ((std::vector<std::string>{"-", "E4|EV|A4", "-", "-"}), estados);
  EXPECT_EQ("", Cajas());
}

TEST_F(MenusTest, UnloadingTheLastVisibleElementDropsItsItem) {
  auto grupo1 = std::make_shared<plataforma::Collection>();
  auto grupo2 = std::make_shared<plataforma::Collection>();
  grupo1->Add(Item("mnuVentana", 0, "*"));
  grupo2->Add(Item("mnuReciente", 0, "-"));
  grupo2->Add(Item("mnuReciente", 1, "*"));
  auto def = std::make_shared<plataforma::Collection>();
  def->Add(Variant(grupo1));
  def->Add(Variant(grupo2));
  agente_->ItfConfigurarMenuGenerico(Variant(form_), def);
  ASSERT_NE(nullptr, form_->mnuReciente.Elemento(1));
  agente_->ItfDescargarMenuGenerico(Variant(form_), def);
  EXPECT_NE(nullptr, form_->mnuReciente.Elemento(1));
  // What remains is the item of the hidden element 0.
  EXPECT_EQ(1, grupo2->Count());
  EXPECT_EQ("", Cajas());
}

// A host form whose state an event handler changes.
class FormEspera : public iFormEsperaActiva {
 public:
  // Reads a public field, so the wait hook can change the state while the agent is waiting.
  EstadoPantalla Estado() const override { return estado; }
  EstadoPantalla estado = espActivo;
};

TEST_F(MenusTest, WaitEndsWhenTheFormLeavesTheState) {
  auto form = std::make_shared<FormEspera>();
  std::vector<int32_t> esperas;
  // The hook receives each wait, which lets the test count them. The change on the third call is
  // what ends the wait, hence three waits of 100.
  plataforma::EstablecerEspera([&](int32_t ms) {
    esperas.push_back(ms);
    if (esperas.size() == 3) form->estado = espAceptado;
  });
  EstadoPantalla estado = espActivo;
  agente_->ItfEsperaActiva(form, estado);
  EXPECT_EQ((std::vector<int32_t>{100, 100, 100}), esperas);
  // The form is now in espAceptado, which already differs from the state asked for, so no further
  // wait is made.
  estado = espCancelado;
  agente_->ItfEsperaActiva(form, estado);
  EXPECT_EQ(3u, esperas.size());
  // The hook refers to locals of this test, so it must be removed before they go out of scope.
  plataforma::EstablecerEspera(nullptr);
  // The plain base classes can be used as they are: the state is espSinCargar, and Ejecutar only
  // has to return without throwing.
  EXPECT_EQ(espSinCargar, iFormEsperaActiva().Estado());
  iBoundary().Ejecutar("ACCION", Variant());
}

}  // namespace
}  // namespace QZPantallas::pruebas
