/*
 * Checks clsFormPreImpresion, which creates one of five windows by name, shows it and then reports
 * what was chosen, and the KMV_FORMS routine that fills captions from control tags. The usual
 * order is booInicializar with the window's name, the inputs, a Conducir action, the matching
 * Mostrar method and last the result methods. The fixture fixes the clock and records printers and
 * message boxes, so results do not depend on the machine. One object serves a whole test, so an
 * input such as the texts stays set for later windows.
 */
#include "dialogos/clsFormPreImpresion.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogos/FormAvisoEuro.h"
#include "dialogos/FormIdentificativos.h"
#include "dialogos/FormJustificantes.h"
#include "dialogos/FormOpciones.h"
#include "dialogos/FormTributacion.h"
#include "dialogos/KMV_FORMS.h"
#include "dialogos/tests/Ayudas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "plataforma/impresora/GrabadorImpresora.h"

namespace QZDialogos {
namespace {

using namespace plataforma::formas;
using pruebas::Conducir;
using pruebas::Mensajes;

// Members are built in the order written, so the recorders and the clock are already in place when
// pre is constructed.
class PreImpresion : public ::testing::Test {
 protected:
  plataforma::GrabadorMensajes cajas;
  plataforma::GrabadorImpresora impresoras;
  // Today for these tests is 7 March 2024, the source of the "07/03/2024" that many of them expect
  // as the default signature date.
  pruebas::RelojFijo hoy{2024, 3, 7};
  clsFormPreImpresion pre;

  // Twenty numbered texts cover the highest one checked here, "Texto 19" in the receipts window.
  void SetUp() override { pre.ColMensajes(Mensajes(20)); }

  // Creates the options window with the given inputs and shows it.
  void Opciones(const std::function<void(FormOpciones&)>& accion, const std::string& idioma = "",
                bool intervalo = true) {
    // Each call makes a new window, so what was typed in the one before is gone. An ASSERT leaves
    // only this helper, not the test that called it.
    ASSERT_TRUE(pre.booInicializar("FORMOPCIONES"));
    pre.strIdiomaPorDefecto(idioma);
    pre.booIntervaloPaginas(intervalo);
    pre.strLocalidad("Bilbao");
    // Local to the helper, so the action is gone before the next call installs its own.
    auto c = Conducir<FormOpciones>(accion);
    pre.MostrarFormOpciones();
  }
};

TEST_F(PreImpresion, NamesAreTrimmedAndUpperCasedAndUnknownOnesRefused) {
  EXPECT_TRUE(pre.booInicializar("  formOpciones "));
  EXPECT_NE(nullptr, pre.VentanaOpciones());
  // The box quotes the name as it was passed, not the trimmed one, which is why two blanks stand
  // before FormNada in the expected text.
  EXPECT_FALSE(pre.booInicializar(" FormNada"));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Nombre de formulario Erroneo  FormNada", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
}

// Without booInicializar there is no window to work on. Each step fails alone, shows its box and
// lets the next one run, so the number of boxes follows the steps in the routine: adding a step
// that uses the window changes the 16.
TEST_F(PreImpresion, ShowingAWindowNeverCreatedFailsStepByStep) {
  pre.MostrarFormOpciones();
  ASSERT_EQ(16u, cajas->cajas.size());
  for (const auto& caja : cajas->cajas) {
    EXPECT_EQ("Variable de tipo Object o la variable de bloque With no está establecida",
              caja.texto);
    EXPECT_EQ("Mostrar Opciones", caja.titulo);
    EXPECT_EQ(plataforma::vbInformation, caja.botones);
  }
  EXPECT_FALSE(pre.booImprimir());
  cajas->cajas.clear();
  pre.MostrarFormJustificantes();
  EXPECT_EQ(2u, cajas->cajas.size());
  EXPECT_EQ("Mostrar Justificantes", cajas->cajas[0].titulo);
  // Even with no window, showing the receipts ends with booAceptar true.
  EXPECT_TRUE(pre.booAceptar());
}

// Accepts the window almost untouched, so the results are mostly defaults. The captions are read
// in the order of their texts, 1 to 13; the last two, for the place and the date, depend on the
// language instead.
TEST_F(PreImpresion, PrintButtonReportsTheChoices) {
  std::vector<std::string> captions;
  Opciones([&](FormOpciones& f) {
    captions = {f.Label1(0).Caption(),       f.lbl(0).Caption(),          f.Opt(0).Caption(),
                f.Opt(1).Caption(),          f.lbl(1).Caption(),          f.lbl(2).Caption(),
                f.CmdCancelar->Caption(),    f.chkOpciones(0).Caption(),  f.Frame2->Caption(),
                f.optIntervalo(0).Caption(), f.optIntervalo(1).Caption(), f.lblIntervalo->Caption(),
                f.lbl(3).Caption(),          f.lblLocalidad->Caption(),   f.lblFecha->Caption()};
    // The button that generates a file stays hidden here; a later test makes it appear with
    // booInternet(true).
    EXPECT_FALSE(f.Cmd(1).Visible());
    EXPECT_FALSE(f.chkOpciones(0).Visible());
    EXPECT_EQ("Impresora de pruebas", f.cboImpresoras->Text());
    EXPECT_EQ("Bilbao", f.txtLocalidad->Text());
    // Typing replaces "Bilbao" instead of adding to it, because the box selects its text on entry.
    f.txtLocalidad->Teclear("Getxo");
    f.Cmd(0).Clic();
  });
  const std::vector<std::string> esperados = {
      "Texto 1", "Texto 2",  "Texto 3",  "Texto 4",  "Texto 5",  "Texto 6",   "Texto 7", "Texto 8",
      "Texto 9", "Texto 10", "Texto 11", "Texto 12", "Texto 13", "Localidad", "Fecha"};
  EXPECT_EQ(esperados, captions);
  EXPECT_TRUE(pre.booImprimir());
  EXPECT_FALSE(pre.booGenerarFichero());
  EXPECT_FALSE(pre.booAceptar());
  EXPECT_EQ("C", pre.strIdiomaImpresion());
  EXPECT_EQ("Impresora de pruebas", pre.strImpresora());
  EXPECT_EQ("S", pre.strPresEnPlazo());
  EXPECT_EQ("Getxo", pre.strLocalidad());
  EXPECT_EQ("07/03/2024", pre.strFechaFirma());
  EXPECT_TRUE(cajas->cajas.empty());
}

// Two things are set apart here. The default language fixes the labels and the date order for as
// long as the window lasts, while the option buttons choose the print language alone.
TEST_F(PreImpresion, BasqueWindowUsesYearFirstDates) {
  std::string idiomaAlCargar;
  Opciones(
      [&](FormOpciones& f) {
        EXPECT_TRUE(f.Opt(1).Value());
        // Read before any click, to show that the preselected option has already set the print
        // language.
        idiomaAlCargar = f.strIdiomaImpresion();
        EXPECT_EQ("Udalerria", f.lblLocalidad->Caption());
        EXPECT_EQ("Data", f.lblFecha->Caption());
        EXPECT_EQ("2024/03/07", f.txtFechaFirma->Text());
        // Only digits are typed; the box adds the slashes as they come, so 20240501 becomes
        // 2024/05/01.
        f.txtFechaFirma->Teclear("20240501");
        EXPECT_EQ("2024/05/01", f.txtFechaFirma->Text());
        f.Cmd(0).Clic();
      },
      "EUS");
  EXPECT_EQ("E", idiomaAlCargar);
  EXPECT_EQ("E", pre.strIdiomaImpresion());
  EXPECT_EQ("2024/05/01", pre.strFechaFirma());

  // Lower case "eus" is not taken as Basque, so this window starts in Spanish with the day first.
  Opciones(
      [&](FormOpciones& f) {
        EXPECT_TRUE(f.Opt(0).Value());
        EXPECT_EQ("Localidad", f.lblLocalidad->Caption());
        f.Opt(1).Clic();  // Basque print language, Spanish dates all the same
        f.txtFechaFirma->Teclear("31122024");
        EXPECT_EQ("31/12/2024", f.txtFechaFirma->Text());
        f.Cmd(0).Clic();
      },
      "eus");
  EXPECT_EQ("E", pre.strIdiomaImpresion());
  EXPECT_EQ("31/12/2024", pre.strFechaFirma());
  EXPECT_TRUE(cajas->cajas.empty());
}

// The closing date itself is still in time. By default 30 June 2004 passes and 1 July is late;
// with the limit moved to 7 March 2024, that day passes and the 8th is late.
TEST_F(PreImpresion, LateFilingAfterTheClosingDate) {
  struct {
    int ano, mes, dia;
    bool fijarLimite;
    bool tarde;
  } casos[] = {{2004, 6, 30, false, false},
               {2004, 7, 1, false, true},
               {2024, 3, 7, false, true},
               {2024, 3, 7, true, false},
               {2024, 3, 8, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + "-" + std::to_string(c.mes) + "-" + std::to_string(c.dia));
    // Takes over from the fixture's clock for this case; it must exist before the window is
    // created and shown.
    pruebas::RelojFijo reloj(c.ano, c.mes, c.dia);
    // The default is set explicitly because pre is shared by the cases and would otherwise keep
    // the limit of an earlier one.
    pre.dtmFechaLimitePlazo(c.fijarLimite ? plataforma::DateSerial(2024, 3, 7)
                                          : FechaLimitePlazoPorDefecto());
    pre.booPresEnPlazo(true);
    bool visible = false;
    Opciones([&](FormOpciones& f) {
      visible = f.chkOpciones(0).Visible();
      // A late filing shows the check box already ticked, and a ticked box is reported as "N", not
      // in time.
      EXPECT_EQ(c.tarde ? vbChecked : vbUnchecked, f.chkOpciones(0).Value());
      f.Cmd(0).Clic();
    });
    EXPECT_EQ(c.tarde, visible);
    EXPECT_EQ(c.tarde ? "N" : "S", pre.strPresEnPlazo());
  }
  pruebas::RelojFijo reloj(2004, 7, 1);
  Opciones([&](FormOpciones& f) {
    f.chkOpciones(0).Clic();
    f.Cmd(0).Clic();
  });
  EXPECT_EQ("S", pre.strPresEnPlazo());
  pre.booPresEnPlazo(false);
  Opciones([&](FormOpciones& f) {
    EXPECT_FALSE(f.chkOpciones(0).Visible());
    f.Cmd(0).Clic();
  });
  EXPECT_EQ("S", pre.strPresEnPlazo());
}

// After a cancel the printer and the typed interval are not reported, and both action flags are
// false. The date and the place still hold their starting values.
TEST_F(PreImpresion, CancelLeavesTheResultsEmpty) {
  Opciones([&](FormOpciones& f) {
    f.txtIntervalo->Teclear("1-3");
    f.CmdCancelar->Clic();
  });
  EXPECT_FALSE(pre.booImprimir());
  EXPECT_FALSE(pre.booGenerarFichero());
  EXPECT_EQ("", pre.strImpresora());
  EXPECT_EQ("", plataforma::CStr(pre.strIntervaloPaginas()));
  EXPECT_EQ("07/03/2024", pre.strFechaFirma());
  EXPECT_EQ("Bilbao", pre.strLocalidad());
}

TEST_F(PreImpresion, GenerateFileButtonWhenOfferedAndNoPrinterStopsBoth) {
  // Offers the second button together with its label lbl(2).
  pre.booInternet(true);
  Opciones([&](FormOpciones& f) {
    EXPECT_TRUE(f.Cmd(1).Visible() && f.lbl(2).Visible());
    f.Cmd(1).Clic();
  });
  EXPECT_TRUE(pre.booGenerarFichero());
  EXPECT_FALSE(pre.booImprimir());

  // Both the list and the default are emptied, and a new window is created afterwards so that it
  // starts without printers.
  impresoras->impresoras.clear();
  impresoras->porDefecto.clear();
  pre.strMensajeSinImpresora("Antes de crear la ventana");
  ASSERT_TRUE(pre.booInicializar("FORMOPCIONES"));
  // Set when the window already exists, and still the text that the boxes must show.
  pre.strMensajeSinImpresora("No hay impresoras instaladas");
  bool abierta = false;
  {
    auto c = Conducir<FormOpciones>([&](FormOpciones& f) {
      // Generating a file needs a printer as well: both buttons show the critical box and leave
      // the window open.
      f.Cmd(0).Clic();
      f.Cmd(1).Clic();
      abierta = f.Visible();
    });
    pre.MostrarFormOpciones();
  }
  EXPECT_TRUE(abierta);
  ASSERT_EQ(2u, cajas->cajas.size());
  for (const auto& caja : cajas->cajas) {
    EXPECT_EQ("No hay impresoras instaladas", caja.texto);
    EXPECT_EQ(plataforma::vbCritical, caja.botones);
  }
  EXPECT_FALSE(pre.booImprimir());
  // The true from the first window must not survive into this one.
  EXPECT_FALSE(pre.booGenerarFichero());
}

// A separator is dropped at the start and straight after another one, and letters are dropped
// anywhere. So "1,," leaves "1," and "a1b" leaves "1".
TEST_F(PreImpresion, PageIntervalKeepsItsShapeAndAllPagesReportsNone) {
  struct {
    const char* tecleado;
    const char* queda;
  } casos[] = {{",", ""}, {"1,,", "1,"}, {"1-3,5", "1-3,5"}, {"a1b", "1"}, {"1--", "1-"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Opciones([&](FormOpciones& f) {
      EXPECT_TRUE(f.optIntervalo(1).Value());
      f.txtIntervalo->Teclear(c.tecleado);
      EXPECT_EQ(c.queda, f.txtIntervalo->Text());
      // Using the box moves the choice from all pages, option 1, to the interval, option 0. This
      // holds even for ",", where nothing typed is kept.
      EXPECT_TRUE(f.optIntervalo(0).Value());
      EXPECT_FALSE(f.optIntervalo(1).Value());
      f.Cmd(0).Clic();
    });
    EXPECT_EQ(c.queda, plataforma::CStr(pre.strIntervaloPaginas()));
  }
  // Choosing "Todas" after typing prints every page.
  Opciones([&](FormOpciones& f) {
    f.txtIntervalo->Teclear("2-4");
    f.optIntervalo(1).Clic();
    f.Cmd(0).Clic();
  });
  EXPECT_EQ("", plataforma::CStr(pre.strIntervaloPaginas()));
}

// Hiding the interval frame removes 900 units: the height falls from 4155 to 3255 and Frame3 moves
// up by the same amount, so no gap is left.
TEST_F(PreImpresion, WithoutIntervalTheWindowIsShorter) {
  int32_t con = 0;
  int32_t sin = 0;
  int32_t arribaCon = 0;
  int32_t arribaSin = 0;
  // This action presses no button, yet the show call still returns once the action has run.
  Opciones([&](FormOpciones& f) {
    con = f.Height();
    arribaCon = f.Frame3->Top();
  });
  Opciones(
      [&](FormOpciones& f) {
        sin = f.Height();
        arribaSin = f.Frame3->Top();
        EXPECT_FALSE(f.Frame2->Visible());
        f.Cmd(0).Clic();
      },
      "", false);
  EXPECT_EQ(4155, con);
  EXPECT_EQ(900, con - sin);
  EXPECT_EQ(900, arribaCon - arribaSin);
  EXPECT_EQ("", plataforma::CStr(pre.strIntervaloPaginas()));
}

// Pasted text goes through each box's key filter and length as typed text
// does: what they refuse is left out. Each box selects its text on entry.
TEST_F(PreImpresion, PastedTextGoesThroughTheBoxesFiltersAndLengths) {
  // The place is cut at 15 characters, "Donostia-San Se", and loses line breaks. In the interval,
  // "1-3; rm -rf ~; 5,6" keeps digits and single separators: 1-3, then the hyphen of "-rf", then
  // 5,6, giving "1-3-5,6".
  struct {
    const char* caja;
    const char* pegado;
    const char* queda;
  } casos[] = {
      {"txtLocalidad", "Donostia-San Sebastián y alrededores", "Donostia-San Se"},
      {"txtLocalidad", "Irun\r\nHendaia", "IrunHendaia"},
      {"txtFechaFirma", "mañana por la tarde", "07/03/2024"},  // today's date stays
      {"txtFechaFirma", "25122024", "25/12/2024"},
      {"txtIntervalo", "1-3; rm -rf ~; 5,6", "1-3-5,6"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " " + c.pegado);
    Opciones([&](FormOpciones& f) {
      Control& caja = f.Control_(c.caja);
      // Focus comes first, since the paste goes to the active control and replaces the text
      // selected on entry.
      caja.SetFocus();
      QApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
      f.PulsarTecla('V', vbCtrlMask);
      EXPECT_EQ(c.queda, dynamic_cast<TextBox&>(caja).Text());
      // A pasted text that fills the box must not move the focus to the next one.
      EXPECT_EQ(&caja, f.ActiveControl());
    });
  }
}

// No button of these windows is marked as their cancel button: Esc leaves
// each of them open.
TEST_F(PreImpresion, EscLeavesEveryPrePrintWindowOpen) {
  struct {
    const char* nombre;
    // A pointer to the matching show method, so that one loop can run all five windows.
    void (clsFormPreImpresion::*mostrar)();
  } ventanas[] = {
      {"FORMOPCIONES", &clsFormPreImpresion::MostrarFormOpciones},
      {"FORMAVISOEURO", &clsFormPreImpresion::MostrarFormAvisoEuro},
      {"FORMJUSTIFICANTES", &clsFormPreImpresion::MostrarFormJustificantes},
      {"FORMIDENTIFICATIVOS", &clsFormPreImpresion::MostrarFormIdentificativos},
      {"FORMTRIBUTACION", &clsFormPreImpresion::MostrarFormTributacion},
  };
  for (const auto& v : ventanas) {
    SCOPED_TRACE(v.nombre);
    ASSERT_TRUE(pre.booInicializar(v.nombre));
    bool abierta = false;
    // Takes any Form, where Conducir is tied to one window class; the windows in this loop are of
    // different types.
    ConductorPrueba conductor([&](Form& form) {
      form.PulsarTecla(vbKeyEscape);
      abierta = form.Visible();
    });
    (pre.*v.mostrar)();
    EXPECT_TRUE(abierta);
  }
  EXPECT_FALSE(pre.booImprimir());
}

TEST_F(PreImpresion, SignatureDateBoxTakesDigitsOnlyAndChecksTheDate) {
  Opciones([&](FormOpciones& f) {
    f.txtLocalidad->Teclear("Irun");
    // Enter in the place box moves on to the date box, which receives the keys typed next.
    f.PulsarTecla(vbKeyReturn);
    EXPECT_EQ(&*f.txtFechaFirma, f.ActiveControl());
    // The letter and the point are dropped, leaving 3, 1 and 0; the slash goes in after the day,
    // so the box shows "31/0".
    f.Teclear("3a1.0");
    EXPECT_EQ("31/0", f.txtFechaFirma->Text());
    // Backspace clears the whole date, not one character, and so does Delete below with the cursor
    // in the middle. A half-erased date with misplaced slashes cannot remain.
    f.PulsarTecla(vbKeyBack);
    EXPECT_EQ("", f.txtFechaFirma->Text());
    f.Teclear("3102");
    f.txtFechaFirma->SelStart(1);
    f.PulsarTecla(vbKeyDelete);
    EXPECT_EQ("", f.txtFechaFirma->Text());
    // 31 February has the right shape, so the box accepts it while typing. It is refused when
    // printing is asked for: a box appears, the window stays open and the focus returns to the
    // date.
    f.Teclear("31022024");
    EXPECT_EQ("31/02/2024", f.txtFechaFirma->Text());
    f.Cmd(0).Clic();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(&*f.txtFechaFirma, f.ActiveControl());
  });
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("La fecha no es correcta", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbExclamation, cajas->cajas[0].botones);
  EXPECT_FALSE(pre.booImprimir());
  // The refused date is not reported; the result is still today's date.
  EXPECT_EQ("07/03/2024", pre.strFechaFirma());

  cajas->cajas.clear();
  Opciones(
      [&](FormOpciones& f) {
        // Typing nothing just enters the box, and Backspace then empties it. An empty date is
        // refused like a wrong one, here with the Basque message.
        f.txtFechaFirma->Teclear("");
        f.PulsarTecla(vbKeyBack);
        f.Cmd(0).Clic();
      },
      "EUS");
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Data ez da zuzena", cajas->cajas[0].texto);
}

// The second showing reuses the window and ends in a cancel, yet booImprimir still gives the
// answer of the first. A caller that needs a fresh answer has to call booInicializar again.
TEST_F(PreImpresion, ShownAgainWithoutNewWindowKeepsTheFirstChoice) {
  Opciones([&](FormOpciones& f) { f.Cmd(0).Clic(); });
  auto c = Conducir<FormOpciones>([&](FormOpciones& f) {
    EXPECT_EQ(2, f.cboImpresoras->ListCount());
    f.CmdCancelar->Clic();
  });
  pre.MostrarFormOpciones();
  EXPECT_TRUE(pre.booImprimir());
}

// A form with a few tagged controls of each kind.
class FormEtiquetas : public Form {
 public:
  // The tags try the limits of the matching: lower case, blanks with a leading zero, a number with
  // no text, no number at all, and a prefix before MSG. The member controls are already built when
  // this body runs.
  FormEtiquetas() : Form("FormEtiquetas") {
    lbl(0).Tag("msg2");
    lbl(1).Tag("  MSG 03 ");
    lbl(2).Tag("MSG99");
    lbl(3).Tag("MSGx");
    lbl(3).Caption("propio");
    txt->Tag("MSG1");
    cmd->Tag("xMSG1");
  }
  Matriz<Label> lbl{*this, "lbl", {0, 1, 2, 3}};
  Unico<TextBox> txt{*this, "txt"};
  Unico<CommandButton> cmd{*this, "cmd"};
};

// With three texts, "msg2" and "  MSG 03 " find theirs, and "xMSG1" is accepted too. MSG99 and
// MSGx find none and keep their captions, and a text box is left empty even with a valid tag.
TEST(KMV_FORMS, TagsNameTheirTextsAndMissingOnesKeepTheCaption) {
  FormEtiquetas f;
  f.lbl(2).Caption("diseño");
  KMV_FORMS::CargarMensajes(f, Mensajes(3));
  EXPECT_EQ("Texto 2", f.lbl(0).Caption());
  EXPECT_EQ("Texto 3", f.lbl(1).Caption());
  EXPECT_EQ("diseño", f.lbl(2).Caption());
  EXPECT_EQ("propio", f.lbl(3).Caption());
  EXPECT_EQ("", f.txt->Text());
  EXPECT_EQ("Texto 1", f.cmd->Caption());
  // With no collection of texts the captions already loaded stay as they are.
  KMV_FORMS::CargarMensajes(f, nullptr);
  EXPECT_EQ("Texto 2", f.lbl(0).Caption());
}

// The answers are a string of S and N with one letter per box. Ticking a box clears the others, so
// the last one wins: "SSNNN" becomes "NSNNN", and clicks on 2, 3 and 1 leave "SNNNN". A starting
// string of four letters is accepted and the answer still has five.
TEST_F(PreImpresion, QuestionnaireExclusionAndAnswers) {
  struct {
    const char* inicial;
    bool conyuge;
    std::vector<int16_t> clics;
    const char* respuesta;
  } casos[] = {{"SSNNN", false, {}, "NSNNN"},
               {"NNNNS", false, {}, "NNNNS"},
               {"NNNNN", true, {2, 3, 1}, "SNNNN"},
               {"SNNNN", true, {5}, "NNNNS"},
               {"sNNN", false, {4}, "NNNSN"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicial);
    ASSERT_TRUE(pre.booInicializar("FormIdentificativos"));
    pre.strValoresSeleccionados(c.inicial);
    pre.booHabilitarConyuge(c.conyuge);
    // Starts as the opposite of what is expected, so the check fails if the action does not run.
    bool habilitada = !c.conyuge;
    auto conductor = Conducir<FormIdentificativos>([&](FormIdentificativos& f) {
      // Box 5 depends on booHabilitarConyuge for clicks, but a starting S in its place is kept
      // even when it is disabled, as the "NNNNS" case shows.
      habilitada = f.Chck(5).Enabled();
      for (int16_t i : c.clics) f.Chck(i).Clic();
      f.Cmd(0).Clic();
    });
    pre.MostrarFormIdentificativos();
    EXPECT_EQ(c.conyuge, habilitada);
    EXPECT_TRUE(pre.booAceptar());
    EXPECT_EQ(c.respuesta, pre.strValoresSeleccionados());
  }
  EXPECT_TRUE(cajas->cajas.empty());
}

TEST_F(PreImpresion, QuestionnaireNeedsOneBoxAndCancelAnswersNothing) {
  ASSERT_TRUE(pre.booInicializar("FORMIDENTIFICATIVOS"));
  pre.strMensajeValidacion("Marque al menos una casilla");
  bool abierta = false;
  auto conductor = Conducir<FormIdentificativos>([&](FormIdentificativos& f) {
    // Box 1 starts ticked, through the value set just before showing, so this click leaves none
    // ticked and the accept button is refused.
    f.Chck(1).Clic();
    f.Cmd(0).Clic();
    abierta = f.Visible();
    f.Cmd(1).Clic();
  });
  pre.strValoresSeleccionados("SNNNN");
  pre.MostrarFormIdentificativos();
  EXPECT_TRUE(abierta);
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Marque al menos una casilla", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  EXPECT_FALSE(pre.booAceptar());
  // Cancel gives an empty answer, not the "SNNNN" that was passed in, so a caller can tell it from
  // a real one.
  EXPECT_EQ("", pre.strValoresSeleccionados());
}

TEST_F(PreImpresion, TaxationEuroNoticeAndReminder) {
  ASSERT_TRUE(pre.booInicializar("FORMTRIBUTACION"));
  {
    auto c = Conducir<FormTributacion>([](FormTributacion& f) {
      EXPECT_TRUE(f.Opt(0).Value());
      EXPECT_EQ("Texto 4", f.cmdTributacion(1).Caption());
      // Button 1 accepts and button 0 cancels. The first option is preselected and is reported as
      // type 1, one more than its index.
      f.cmdTributacion(1).Clic();
    });
    pre.MostrarFormTributacion();
  }
  EXPECT_TRUE(pre.booAceptar());
  EXPECT_EQ(1, pre.intTipoTributacion());
  ASSERT_TRUE(pre.booInicializar("FORMTRIBUTACION"));
  {
    auto c = Conducir<FormTributacion>([](FormTributacion& f) {
      f.Opt(1).Clic();
      f.cmdTributacion(0).Clic();
    });
    pre.MostrarFormTributacion();
  }
  EXPECT_FALSE(pre.booAceptar());
  // The type chosen is reported even after a cancel, so booAceptar has to be checked before using
  // it.
  EXPECT_EQ(2, pre.intTipoTributacion());

  // In this window the order is the other way round from the taxation one: button 0 accepts and
  // button 1 does not.
  for (int16_t boton : {0, 1}) {
    ASSERT_TRUE(pre.booInicializar("FORMAVISOEURO"));
    auto c = Conducir<FormAvisoEuro>([boton](FormAvisoEuro& f) { f.Cmd(boton).Clic(); });
    pre.MostrarFormAvisoEuro();
    EXPECT_EQ(boton == 0, pre.booAceptar());
  }

  ASSERT_TRUE(pre.booInicializar("FORMJUSTIFICANTES"));
  std::string ultimo;
  {
    auto c = Conducir<FormJustificantes>([&](FormJustificantes& f) {
      // The label indexes do not follow the text numbers: label 16 takes text 19 and label 17
      // takes text 11.
      ultimo = f.Lbl(16).Caption();
      EXPECT_EQ("Texto 11", f.Lbl(17).Caption());
      f.Cmd->Clic();
    });
    pre.MostrarFormJustificantes();
  }
  EXPECT_EQ("Texto 19", ultimo);
  EXPECT_TRUE(pre.booAceptar());
  EXPECT_TRUE(cajas->cajas.empty());
}

}  // namespace
}  // namespace QZDialogos
