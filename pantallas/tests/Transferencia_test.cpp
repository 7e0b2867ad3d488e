/*
 * Checks the transfer of data between a record and a form in both directions.
 * ItfDatosDeMemoriaAPantalla shows the record in display form; a test then alters a control as the
 * user would, and Escribir sends that one control back to the record in stored form.
 * TransferenciaTest covers texts, options, labels, grids, list views and focus on the DECLARACION
 * screen, CasillasTest the check boxes of EXPEDIENTE. Reads through X or strValor confirm what was
 * stored, and Cajas() that no message box appeared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pantallas/itfBas.h"
#include "pantallas/tests/Ayudas.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/TextosCortados.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::Variant;

class TransferenciaTest : public BasePantallas {
 protected:
  void SetUp() override {
    BasePantallas::SetUp();
    // The form is configured here, but registro_ stays null: a test has to assign it before
    // calling Escribir or X.
    pantalla_ = Pantalla("DECLARACION");
    form_ = std::make_shared<FormDeclaracion>();
    agente_->ItfConfigurarPantalla(Variant(form_), pantalla_, true);
  }

  // The result is true when the record was written and false when there was nothing to write or
  // the text was refused.
  Variant Escribir(const std::string& control, int16_t indice) {
    std::string nombre = control;
    return agente_->ItfbooDatoDePantallaAMemoria(Variant(form_), pantalla_, registro_, nombre,
                                                 indice);
  }
  std::string X(const char* campo) const { return registro_->strXValor(Variant(campo)); }

  std::shared_ptr<QZDatos::clsDefPantalla> pantalla_;
  std::shared_ptr<FormDeclaracion> form_;
  std::shared_ptr<QZDatos::clsRegistro> registro_;
};

TEST_F(TransferenciaTest, ShowsEveryBoundFieldInDisplayForm) {
  registro_ = Declaracion();
  // Marked as changed beforehand, so the loop below proves that showing a record clears the mark.
  form_->txtCampo(1).booChanged(true);
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  EXPECT_EQ("", Cajas());
  // Stored and shown forms differ: 20240315 appears as 15/03/2024, and 1234.5 as 1.234,50, with a
  // thousands point, a decimal comma and two decimals.
  const char* textos[] = {"7", "ANE GOROSTIZA", "15/03/2024", "T01", "02", "1.234,50"};
  for (int16_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(textos[i], form_->txtCampo(i).Text());
    EXPECT_FALSE(form_->txtCampo(i).booChanged());
  }
  EXPECT_FALSE(form_->optModalidad(0).Value());
  EXPECT_TRUE(form_->optModalidad(1).Value());
  EXPECT_EQ("Compraventa de bienes inmuebles", form_->lblDesOper(0).Caption());
  EXPECT_EQ(3, form_->grdTransmitentes(0).Rows());
  EXPECT_EQ("JON ETXEBERRIA", form_->grdTransmitentes(0).TextMatrix(1, 2));
  EXPECT_EQ(1, form_->lsvUrbanas(0).ListItems().Count());
  const std::string ruta =
      (std::filesystem::temp_directory_path() / "qzpantallas_declaracion.png").string();
  EXPECT_TRUE(form_->GuardarImagen(ruta));
  EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
            plataforma::formas::TextosCortados(*form_));
}

TEST_F(TransferenciaTest, WithoutGridsOnlyListViewsAreRefilled) {
  registro_ = Declaracion();
  // A row count the data would not give: the same record fills 3 rows when grids are included.
  // Finding 5 afterwards shows that the grid was not touched.
  form_->grdTransmitentes(0).Rows(5);
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, false);
  EXPECT_EQ(5, form_->grdTransmitentes(0).Rows());
  EXPECT_EQ(1, form_->lsvUrbanas(0).ListItems().Count());
}

TEST_F(TransferenciaTest, ANullRecordFillsListViewsFromTheList) {
  // A screen definition with the list view as its only item, so nothing in it needs a record. The
  // list to show is passed as the last argument instead.
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  pantalla->booAddDefPantaItem(pantalla_->objDefItem("lsvUrbanas", 0));
  pantalla->AddDefListView(pantalla_->objDefListView("lsvUrbanas0"), "lsvUrbanas0");
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla, nullptr, true,
                                      Declaracion()->objSubLista(Variant("URBANAS")));
  EXPECT_EQ("", Cajas());
  EXPECT_EQ(1, form_->lsvUrbanas(0).ListItems().Count());
  // Any other bound item needs the record.
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, nullptr, true);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[AgenteInterface] : DatosDeMemoriaAPantalla", cajas_->cajas[0].titulo);
  // 91 is Visual Basic's error for an object variable that is not set, here the null record.
  EXPECT_EQ("[91]:" + plataforma::DescripcionError(91), cajas_->cajas[0].texto);
}

TEST_F(TransferenciaTest, WritesAnEditedTextBackInStoredForm) {
  registro_ = Declaracion();
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  // Nothing has been typed since the record was shown, so there is nothing to write.
  EXPECT_EQ(false, Escribir("txtCampo", 1).Boolean());
  // Typing goes to the inner txt box, which marks the control as changed. "2000,75" is stored as
  // "2000.75", and the control is then rewritten as "2.000,75" with the mark cleared.
  form_->txtCampo(5).txt->Text("2000,75");
  ASSERT_TRUE(form_->txtCampo(5).booChanged());
  EXPECT_EQ(true, Escribir("txtCampo", 5).Boolean());
  EXPECT_EQ("2000.75", X("PRECIO"));
  EXPECT_EQ("2.000,75", form_->txtCampo(5).Text());
  EXPECT_FALSE(form_->txtCampo(5).booChanged());
  form_->txtCampo(2).txt->Text("01/02/2025");
  EXPECT_EQ(true, Escribir("txtCampo", 2).Boolean());
  EXPECT_EQ("20250201", X("FECHADEVENGO"));
  // A cleared field is blanked.
  form_->txtCampo(1).txt->Text("");
  EXPECT_EQ(true, Escribir("txtCampo", 1).Boolean());
  EXPECT_EQ("", X("NOMBRE"));
  // An empty control name is answered with false, without a message.
  EXPECT_EQ(false, Escribir("", 0).Boolean());
}

// A text the field's kind cannot read exactly is refused, whatever the kind:
// nothing is written, the record keeps its value, the control stays changed
// and shows what was typed.
TEST_F(TransferenciaTest, ATypingErrorKeepsTheStoredValue) {
  registro_ = Declaracion();
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  struct Caso {
    int16_t indice;
    const char* campo;
    const char* texto;
    const char* guardado;
  };
  // The cases share one form and one record without reloading. That works because a refusal leaves
  // the record as it was, so each field keeps the same stored value throughout. 31/02/2024 must
  // not roll over into March, and "1,2,3" must not be read up to its second comma.
  const Caso casos[] = {
      {2, "FECHADEVENGO", "31/02/2024", "20240315"},
      {2, "FECHADEVENGO", "abc", "20240315"},
      {5, "PRECIO", "1,2,3", "1234.5"},
      {5, "PRECIO", "12,,5", "1234.5"},
      {5, "PRECIO", ",", "1234.5"},
      {5, "PRECIO", "abc", "1234.5"},
      {0, "NUMERO", "7x", "7"},
      {0, "NUMERO", "1,2,3", "7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
    form_->txtCampo(c.indice).txt->Text(c.texto);
    EXPECT_EQ(false, Escribir("txtCampo", c.indice).Boolean());
    EXPECT_EQ(c.guardado, X(c.campo));
    EXPECT_TRUE(form_->txtCampo(c.indice).booChanged());
    EXPECT_EQ(c.texto, form_->txtCampo(c.indice).Text());
  }
  // What the kind reads is written, a number with thousands marks included.
  form_->txtCampo(5).txt->Text("1.234.567,8");
  EXPECT_EQ(true, Escribir("txtCampo", 5).Boolean());
  EXPECT_EQ("1234567.8", X("PRECIO"));
  EXPECT_EQ("1.234.567,80", form_->txtCampo(5).Text());
  EXPECT_EQ("", Cajas());
}

TEST_F(TransferenciaTest, WritesOptionButtonsAndLabelsBack) {
  registro_ = Declaracion();
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  // The record selects option 1, so option 0 is off and has nothing to write.
  EXPECT_EQ(false, Escribir("optModalidad", 0).Boolean());
  // The stored value is the list entry of the button, not its index: option 2 stores "3".
  form_->optModalidad(2).Value(true);
  EXPECT_EQ(true, Escribir("optModalidad", 2).Boolean());
  EXPECT_EQ("3", X("MODALIDAD"));
  form_->lblDesOper(0).Caption("Otra");
  EXPECT_EQ(true, Escribir("lblDesOper", 0).Boolean());
  EXPECT_EQ("Otra", X("DESOPER"));
  // No item for that control: nothing written, nothing shown.
  EXPECT_EQ(false, Escribir("txtCampo", 9).Boolean());
  EXPECT_EQ("", Cajas());
}

TEST_F(TransferenciaTest, AValueOutsideTheListClearsEveryOptionButton) {
  registro_ = Declaracion();
  registro_->strXValor(Variant("MODALIDAD"), "9");
  // Switched on first, because otherwise a transfer that left the buttons alone would pass as
  // well.
  form_->optModalidad(0).Value(true);
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  for (int16_t i = 0; i < 3; ++i) EXPECT_FALSE(form_->optModalidad(i).Value());
}

TEST_F(TransferenciaTest, ReEntryFromTheHostsHandlersIsRefused) {
  registro_ = Declaracion();
  int anidadas = 0;
  // Showing the record switches an option button, which fires Click, and the handler starts a
  // second transfer with another record while the first is still running.
  form_->optModalidad.Click = [&](int16_t) {
    ++anidadas;
    agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, Registro("DECLARACION"), true);
  };
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, true);
  // The counter proves that the handler did run; without that, the name surviving would say
  // nothing about the nested call.
  EXPECT_GT(anidadas, 0);
  EXPECT_EQ("ANE GOROSTIZA", form_->txtCampo(1).Text());
}

TEST_F(TransferenciaTest, SetsTheFocusOnTheFieldsControl) {
  Control* enfocado = nullptr;
  // The focus calls run inside the callback because the form has to be on screen, and
  // Show(vbModal) returns only once it is closed.
  ConductorPrueba conductor([&](Form& form) {
    agente_->ItfSetFocusOrigenDato(Variant(form_), pantalla_, "NOSEUSA");
    agente_->ItfSetFocusOrigenDato(Variant(form_), pantalla_, "PRECIO");
    // Read before the NUMERO call, so that last call is checked only for raising no message box.
    enfocado = form.ActiveControl();
    // Output-only controls refuse the focus silently.
    agente_->ItfSetFocusOrigenDato(Variant(form_), pantalla_, "NUMERO");
  });
  form_->Show(vbModal);
  EXPECT_EQ(&form_->txtCampo(5), enfocado);
  EXPECT_EQ("", Cajas());
}

TEST_F(TransferenciaTest, SetsAValueIntoAnItemsControl) {
  itfBas::AsignarValorADefPanItem(Variant(form_), *pantalla_->objDefItem("txtCampo", 3),
                                  Variant("T02"));
  itfBas::AsignarValorADefPanItem(Variant(form_), *pantalla_->objDefItem("optModalidad", 2),
                                  Variant(true));
  itfBas::AsignarValorADefPanItem(Variant(form_), *pantalla_->objDefItem("lblDesOper", 0),
                                  Variant("Compraventa"));
  // A grid takes no single value: the call is ignored without a message.
  itfBas::AsignarValorADefPanItem(Variant(form_), *pantalla_->objDefItem("grdTransmitentes", 0),
                                  Variant("nada"));
  EXPECT_EQ("T02", form_->txtCampo(3).Text());
  EXPECT_TRUE(form_->optModalidad(2).Value());
  EXPECT_EQ("Compraventa", form_->lblDesOper(0).Caption());
  EXPECT_EQ("", Cajas());
  // "no" cannot be turned into a Boolean, which gives error 13, type mismatch. It is reported in a
  // box and does not reach the caller as an exception.
  itfBas::AsignarValorADefPanItem(Variant(form_), *pantalla_->objDefItem("optModalidad", 1),
                                  Variant("no"));
  EXPECT_EQ("[itfBas]:AsignarValorADefPanItem | [13]:" + plataforma::DescripcionError(13) + "\n",
            Cajas());
}

class CasillasTest : public BasePantallas {
 protected:
  void SetUp() override {
    BasePantallas::SetUp();
    pantalla_ = Pantalla("EXPEDIENTE");
    form_ = std::make_shared<FormExpediente>();
    // Unlike in TransferenciaTest, the record is created here, and each test sets the field it
    // needs.
    registro_ = Registro("EXPEDIENTE");
  }
  Variant Escribir(const std::string& control, int16_t indice) {
    std::string nombre = control;
    return agente_->ItfbooDatoDePantallaAMemoria(Variant(form_), pantalla_, registro_, nombre,
                                                 indice);
  }
  std::shared_ptr<QZDatos::clsDefPantalla> pantalla_;
  std::shared_ptr<FormExpediente> form_;
  std::shared_ptr<QZDatos::clsRegistro> registro_;
};

TEST_F(CasillasTest, ListCheckBoxesHoldOneEntry) {
  // Entry "2" belongs to chkTipo(1) and entry "1" to chkTipo(0): the index is one less than the
  // code.
  registro_->strValor(Variant("TIPO"), "2");
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, false);
  EXPECT_EQ(0, form_->chkTipo(0).Value());
  EXPECT_EQ(1, form_->chkTipo(1).Value());
  // Ticked and already held: nothing to write.
  EXPECT_EQ(false, Escribir("chkTipo", 1).Boolean());
  // Starts as true so that the Empty value expected later can only come from the nested call.
  Variant anidada = Variant(true);
  form_->chkTipo.Click = [&](int16_t i) {
    if (i == 1) anidada = Escribir("chkTipo", 1);
  };
  // Ticking box 0 and writing it stores "1" and unticks box 1, since the field holds one entry.
  // That unticking fires Click for box 1, whose own write is turned away with Empty; if it ran, it
  // could disturb the value being stored.
  form_->chkTipo(0).Value(1);
  EXPECT_EQ(true, Escribir("chkTipo", 0).Boolean());
  EXPECT_EQ("1", registro_->strValor(Variant("TIPO")));
  EXPECT_EQ(0, form_->chkTipo(1).Value());
  EXPECT_TRUE(anidada.IsEmpty());
  // Replaced so that the clicks that follow no longer write on their own.
  form_->chkTipo.Click = [](int16_t) {};
  // Unticking an entry the record does not hold writes nothing; unticking
  // the held one clears the field.
  EXPECT_EQ(false, Escribir("chkTipo", 1).Boolean());
  form_->chkTipo(0).Value(0);
  EXPECT_EQ(true, Escribir("chkTipo", 0).Boolean());
  EXPECT_EQ("", registro_->strValor(Variant("TIPO")));
}

TEST_F(CasillasTest, PlainCheckBoxWritesItsFlag) {
  registro_->booValor(Variant("CERRADO"), true);
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro_, false);
  EXPECT_EQ(1, form_->chkCerrado(0).Value());
  // The value 2 is the greyed state of a check box: nothing is written and the stored flag stays.
  // A ticked box reports a write even when the flag was already true, whereas an unticked one
  // reports it only when the flag was true before.
  struct {
    int16_t valor;
    bool antes;
    bool escrito;
    bool despues;
  } casos[] = {{1, true, true, true},
               {2, true, false, true},
               {0, true, true, false},
               {0, false, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    registro_->booValor(Variant("CERRADO"), c.antes);
    form_->chkCerrado(0).Value(c.valor);
    EXPECT_EQ(c.escrito, Escribir("chkCerrado", 0).Boolean());
    EXPECT_EQ(c.despues, registro_->booValor(Variant("CERRADO")));
  }
}

}  // namespace
}  // namespace QZPantallas::pruebas
