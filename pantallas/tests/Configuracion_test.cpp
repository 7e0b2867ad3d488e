/*
 * Checks how the agent sets a form up from a screen definition, and what is left when a step
 * fails. Each test builds a form, adds whatever the configuration expects to find there, calls
 * ItfConfigurarPantalla and reads back the controls or the recorded boxes. Definitions come from
 * the database, except in the label-fill tests, which build their own to choose the fill
 * character. Small subclasses override Invocar to change what the agent sees when it reads a
 * property by name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "datos/modelo/tests/LlavePruebas.h"
#include "datos/servidor/clsDefGridItem.h"
#include "pantallas/tests/Ayudas.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Screen.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::Variant;

class ConfiguracionTest : public BasePantallas {};

TEST_F(ConfiguracionTest, SetsTheEditControlsUpFromTheirTypes) {
  auto f = std::make_shared<FormDeclaracion>();
  // The last argument includes the plain grid in the set-up: with true it gets its four columns
  // here, while with false it is left as it was.
  agente_->ItfConfigurarPantalla(Variant(f), Pantalla("DECLARACION"), true);
  EXPECT_EQ("", Cajas());
  EXPECT_EQ("Declaración", f->Caption());
  // Expected state of each text box. Tab positions run one ahead of the index, both fields of type
  // 1 have alignment 1, and a maximum of 0 means no limit. For txtCampo2 the maximum of 10 is the
  // length of its mask ##/##/####.
  struct {
    int16_t indice;
    const char* nombre;
    int16_t tab;
    int32_t tipoDato;
    int16_t alineacion;
    int32_t maximo;
    bool boton;
    bool habilitado;
  } casos[] = {
      {0, "txtCampo0", 1, 1, 1, 0, false, false}, {1, "txtCampo1", 2, 0, 0, 40, false, true},
      {2, "txtCampo2", 3, 2, 0, 10, false, true}, {3, "txtCampo3", 4, 0, 0, 3, true, true},
      {4, "txtCampo4", 5, 0, 0, 0, true, true},   {5, "txtCampo5", 6, 1, 1, 0, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QZHost::ctlEdText& t = f->txtCampo(c.indice);
    EXPECT_EQ(c.nombre, t.strNombreCampo);
    EXPECT_EQ(c.tab, t.TabIndex());
    EXPECT_EQ(c.tipoDato, t.TipoDato);
    EXPECT_EQ(c.alineacion, t.txt->Alignment());
    EXPECT_EQ(c.maximo, t.txt->MaxLength());
    EXPECT_EQ(c.boton, t.VisibleBoton());
    // The button must have a picture exactly when it is visible, so both checks use the same flag.
    EXPECT_EQ(c.boton, t.cmdBoton->Picture_() != nullptr);
    EXPECT_EQ(c.habilitado, t.Enabled());
    EXPECT_TRUE(t.EnterAsTab);
    // Being configured must not count as an edit by the user.
    EXPECT_FALSE(t.booChanged());
    EXPECT_NE(nullptr, t.objTipo());
  }
  EXPECT_TRUE(f->txtCampo(1).Mayusculas);
  EXPECT_EQ("##/##/####", f->txtCampo(2).Mascara);
  EXPECT_EQ("/", f->txtCampo(2).SeparadorFecha);
  EXPECT_EQ(2, f->txtCampo(5).Decimales);
  EXPECT_EQ(",", f->txtCampo(5).SeparadorDecimal);
  EXPECT_EQ("Transmisiones patrimoniales", f->optModalidad(0).Caption());
  EXPECT_EQ("Operaciones societarias", f->optModalidad(2).Caption());
  EXPECT_EQ("optModalidad1", f->optModalidad(1).Tag());
  // Tab positions run on from one kind of control to the next: the text boxes end at 6, the second
  // option has 8 and the grid 11.
  EXPECT_EQ(8, f->optModalidad(1).TabIndex());
  EXPECT_EQ(4, f->grdTransmitentes(0).Cols());
  EXPECT_EQ("TRANSMITENTES", f->grdTransmitentes(0).Tag());
  EXPECT_EQ(11, f->grdTransmitentes(0).TabIndex());
  EXPECT_EQ(4, f->lsvUrbanas(0).ColumnHeaders().Count());
  EXPECT_EQ("Transmitentes", f->lblLista(0).Caption());
  EXPECT_EQ("Fincas urbanas", f->lblLista(1).Caption());
}

TEST_F(ConfiguracionTest, FillsLabelsWithLeaderDotsTheSameEveryTime) {
  auto pantalla = Pantalla("DECLARACION");
  auto f = std::make_shared<FormDeclaracion>();
  // Read before configuring, since the fill may widen the label but must not leave it narrower.
  const int32_t anchoInicial = f->lblCampo(0).Width();
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
  const std::string rellena = f->lblCampo(0).Caption();
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // of the caption. The full number of dots is left open.
  EXPECT_EQ(0u, rellena.rfind("Número..", 0));
  EXPECT_GE(f->lblCampo(0).Width(), anchoInicial);
  // The filled caption is also written to the shared definition, so the next form starts from a
  // text that already has its dots.
  EXPECT_EQ(rellena, pantalla->objDefItem("txtCampo", 0)->strEtiqueta());
  // Configuring a second form from the same shared definition gives the
  // same caption, not a longer one.
  auto otra = std::make_shared<FormDeclaracion>();
  // Each form has its own grid, so the position to compare with is read from this one before it is
  // configured.
  const int16_t tabGrid = otra->grdTransmitentes(0).TabIndex();
  agente_->ItfConfigurarPantalla(Variant(otra), pantalla, false);
  EXPECT_EQ(rellena, otra->lblCampo(0).Caption());
  // With grids left out the grid keeps its own set-up.
  EXPECT_EQ(2, otra->grdTransmitentes(0).Cols());
  EXPECT_EQ(tabGrid, otra->grdTransmitentes(0).TabIndex());
  EXPECT_EQ("", otra->grdTransmitentes(0).Tag());
  // The list view gets its columns even with false: the argument holds back only the plain grid.
  EXPECT_EQ(4, otra->lsvUrbanas(0).ColumnHeaders().Count());
}

// A label whose width does not follow its caption.
class EtiquetaFija : public Label {
 public:
  EtiquetaFija(MatrizBase& m, int16_t i) : Label(m, i) {}
  Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                  plataforma::Argumentos& args, const Variant& valor) override {
    // Reports 100 whenever the width is read by name while AutoSize is on, whatever the caption. A
    // fill that only waited for the label to reach its target width would never end. Everything
    // else goes to Label.
    if (plataforma::IgualesSinCaso(miembro, "Width") && tipo == plataforma::Invocacion::Get &&
        AutoSize()) {
      return Variant(int32_t{100});
    }
    return Label::Invocar(miembro, tipo, args, valor);
  }
};

struct FormEtiquetas : Form {
  // The starting width of 3000 is far beyond the fixed 100, so the fill can't end by reaching it.
  FormEtiquetas() : Form("frmEtiquetas") { lbl(0).Width(3000); }
  Matriz<EtiquetaFija> lbl{*this, "lbl"};
  Matriz<Label> lblNormal{*this, "lblNormal"};
};

// Builds an item of which only the label exists on the form. Its own control gets an x in front of
// the name, such as xlbl, which FormEtiquetas doesn't have, so the tests see the effect of the
// label settings alone.
std::shared_ptr<QZDatos::clsDefPantaItem> ItemEtiqueta(const std::string& control,
                                                       const std::string& relleno) {
  auto item = std::make_shared<QZDatos::clsDefPantaItem>();
  item->strControl("x" + control, QZDatos::pruebas::kLlave);
  item->strTipoControl("XXX", QZDatos::pruebas::kLlave);
  item->strControlEtiqueta(control, QZDatos::pruebas::kLlave);
  item->strEtiqueta("Nombre");
  item->strCarRellenoEtiq(relleno, QZDatos::pruebas::kLlave);
  return item;
}

TEST_F(ConfiguracionTest, LabelFillEndsWhenTheLabelStopsGrowing) {
  auto f = std::make_shared<FormEtiquetas>();
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  pantalla->booAddDefPantaItem(ItemEtiqueta("lbl", "."));
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
  // The reported width stays at 100 as dots are added, so the fill gives up after the second one,
  // far short of 3000.
  EXPECT_EQ("Nombre..", f->lbl(0).Caption());
  EXPECT_EQ("", Cajas());
}

TEST_F(ConfiguracionTest, LabelFillOfBlanksLeavesTheCaption) {
  struct {
    const char* relleno;
    int32_t anchoInicial;
    const char* caption;
  } casos[] = {{" ", 3000, "Nombre"}, {".", 10, "Nombre."}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.relleno);
    auto f = std::make_shared<FormEtiquetas>();
    f->lblNormal(0).Width(c.anchoInicial);
    auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
    pantalla->booAddDefPantaItem(ItemEtiqueta("lblNormal", c.relleno));
    agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
    EXPECT_EQ(c.caption, f->lblNormal(0).Caption());
    // AutoSize is left on only where a fill took place.
    EXPECT_EQ(c.relleno[0] != ' ', f->lblNormal(0).AutoSize());
  }
}

TEST_F(ConfiguracionTest, SetsCheckBoxesTabsAndTheEditGridUp) {
  auto f = std::make_shared<FormExpediente>();
  // The configuration captions tabs but doesn't create them, so they are added first. The strip
  // counts its tabs from 1 and tabTipo from 0, as the checks below show.
  f->tbsDatos->Tabs().Add(0, "");
  f->tabTipo(0).Tabs(4);
  // With 0 the column widths come from the definition, hence the 900 below; the next test uses 1.
  f->edgDeclaraciones(0).TipoGrid = 0;
  agente_->ItfConfigurarPantalla(Variant(f), Pantalla("EXPEDIENTE"), false);
  EXPECT_EQ("", Cajas());
  EXPECT_EQ("Expediente", f->Caption());
  EXPECT_EQ("chkCerrado0", f->chkCerrado(0).Tag());
  EXPECT_EQ("Documento notarial", f->chkTipo(0).Caption());
  EXPECT_EQ("Documento privado", f->chkTipo(1).Caption());
  const char* pestanas[] = {"Documento notarial", "Documento privado", "Documento judicial",
                            "Documento administrativo"};
  for (int16_t i = 0; i < 4; ++i) EXPECT_EQ(pestanas[i], f->tabTipo(0).TabCaption(i));
  EXPECT_EQ("Datos generales", f->tbsDatos->Tabs().Item(1).Caption());
  QZHost::ctlEdGrid& g = f->edgDeclaraciones(0);
  EXPECT_EQ("DECLARACIONES", g.Tag());
  // The runtime keeps tab positions below the number of controls.
  EXPECT_EQ(5, g.TabIndex());
  ASSERT_NE(nullptr, g.Definicion());
  EXPECT_EQ(3, g.grd->Cols());
  EXPECT_EQ("Operación", g.grd->TextMatrix(0, 1));
  EXPECT_EQ(900, g.grd->ColWidth(1));
}

TEST_F(ConfiguracionTest, EditGridOfItsOwnWidthsGetsOnlyItsDefinition) {
  auto f = std::make_shared<FormExpediente>();
  f->tbsDatos->Tabs().Add(0, "");
  f->tabTipo(0).Tabs(4);
  f->edgDeclaraciones(0).TipoGrid = 1;
  // Columns and a width that differs from the definition's 900 are set by hand. Afterwards 123
  // must still be there, while the heading text does come from the definition.
  f->edgDeclaraciones(0).grd->Cols(3);
  f->edgDeclaraciones(0).grd->ColWidth(1, 123);
  agente_->ItfConfigurarPantalla(Variant(f), Pantalla("EXPEDIENTE"), false);
  EXPECT_EQ(123, f->edgDeclaraciones(0).grd->ColWidth(1));
  EXPECT_EQ("Precio", f->edgDeclaraciones(0).grd->TextMatrix(0, 2));
}

TEST_F(ConfiguracionTest, AMissingControlEndsTheConfigurationWithItsBox) {
  // The tab strip has no tab 1: everything before it is configured, the
  // edit grid after it is not.
  auto f = std::make_shared<FormExpediente>();
  f->tabTipo(0).Tabs(4);
  agente_->ItfConfigurarPantalla(Variant(f), Pantalla("EXPEDIENTE"), false);
  // Stops the test here if there is no box, because the next checks read the first one.
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[AgenteInterface] : ConfigurarPantalla", cajas_->cajas[0].titulo);
  // Compares only the error number, whose brackets and colon make up the first eight characters,
  // and leaves the wording free.
  EXPECT_EQ("[35600]:", cajas_->cajas[0].texto.substr(0, 8));
  EXPECT_EQ("Documento privado", f->chkTipo(1).Caption());
  EXPECT_EQ(nullptr, f->edgDeclaraciones(0).Definicion());
}

TEST_F(ConfiguracionTest, AFailingEditGridShowsItsOwnBoxAndTheRestGoesOn) {
  // Has the same form and control names as FormExpediente, so the class of the last control is the
  // only difference the agent meets.
  struct FormSinEdGrid : Form {
    FormSinEdGrid() : Form("frmExpediente") {}
    Matriz<CheckBox> chkCerrado{*this, "chkCerrado"};
    Matriz<CheckBox> chkTipo{*this, "chkTipo", {0, 1}};
    Matriz<SSTab> tabTipo{*this, "tabTipo"};
    Unico<TabStrip> tbsDatos{*this, "tbsDatos"};
    // A plain grid where the host's editable grid belongs.
    Matriz<FlexGrid> edgDeclaraciones{*this, "edgDeclaraciones"};
  };
  auto f = std::make_shared<FormSinEdGrid>();
  f->tbsDatos->Tabs().Add(0, "");
  f->tabTipo(0).Tabs(4);
  agente_->ItfConfigurarPantalla(Variant(f), Pantalla("EXPEDIENTE"), false);
  // Exactly one box shows that the error was handled where the grid is configured. Had it been
  // passed on, the agent would have added its own box, as in the test above.
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[itfBas] : ConfigurarEdGrid", cajas_->cajas[0].titulo);
  // 438 is the Visual Basic error for a property or method the object doesn't support, here one
  // that the plain grid lacks.
  EXPECT_EQ("[438]:" + plataforma::DescripcionError(438), cajas_->cajas[0].texto);
}

struct FormHija : FormDeclaracion {
  Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                  plataforma::Argumentos& args, const Variant& valor) override {
    // Makes the form pass for an MDI child whatever kind of access is made; other members behave
    // as in FormDeclaracion.
    if (plataforma::IgualesSinCaso(miembro, "MDIChild")) return Variant(true);
    return FormDeclaracion::Invocar(miembro, tipo, args, valor);
  }
};

TEST_F(ConfiguracionTest, CentresMdiChildrenAboveTheMiddle) {
  auto hija = std::make_shared<FormHija>();
  // At nine tenths of the screen height, plain centring would leave a twentieth above the form:
  // 500 on a screen of 10000. A negative top therefore proves that the form is placed higher than
  // the middle.
  const int32_t alto = Screen::Height() * 9 / 10;
  hija->Move(10, 20, 3000, alto);
  agente_->ItfConfigurarPantalla(Variant(hija), Pantalla("DECLARACION"), false);
  EXPECT_EQ((Screen::Width() - 3000) / 2, hija->Left());
  EXPECT_LT(hija->Top(), 0);
  auto normal = std::make_shared<FormDeclaracion>();
  normal->Move(10, 20, 3000, alto);
  agente_->ItfConfigurarPantalla(Variant(normal), Pantalla("DECLARACION"), false);
  // A form that isn't an MDI child keeps the position it had.
  EXPECT_EQ(10, normal->Left());
  EXPECT_EQ(20, normal->Top());
}

}  // namespace
}  // namespace QZPantallas::pruebas
