/*
 * Drives the value picker of a text control and checks what it writes back. Listar puts a text in
 * the control and calls the agent, which opens a popup menu for field 4, a table window for field
 * 3 and nothing for field 1. ConductorPrueba plays the user: its first callback acts on the
 * window, its second returns the chosen menu entry, and it must exist before the picker is opened.
 * The chosen code or description ends up in the control, and fila_ carries the table row in and
 * out.
 */
#include <gtest/gtest.h>

#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPublico.h"
#include "pantallas/FormTablaValores.h"
#include "pantallas/tests/Ayudas.h"
#include "plataforma/formas/Menu.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::Variant;

class SelectoresTest : public BasePantallas {
 protected:
  void SetUp() override {
    BasePantallas::SetUp();
    form_ = std::make_shared<FormDeclaracion>();
    pantalla_ = Pantalla("DECLARACION");
    agente_->ItfConfigurarPantalla(Variant(form_), pantalla_, true);
  }

  // Opens the picker of txtCampo(indice) with the control showing `texto`.
  void Listar(int16_t indice, const std::string& texto, bool descripcion = false) {
    // The text goes in first because the table window uses it to pick its starting row. fila_ is
    // not reset here, so a second call in the same test starts from the row the first one left.
    form_->txtCampo(indice).Text(texto);
    agente_->ItfListarValores(Variant(form_), pantalla_, nullptr, "txtCampo", indice, servidor_,
                              descripcion, nullptr, fila_);
  }

  std::shared_ptr<FormDeclaracion> form_;
  std::shared_ptr<QZDatos::clsDefPantalla> pantalla_;
  int16_t fila_ = 0;
};

TEST_F(SelectoresTest, ValueListOffersItsActiveEntriesAndWritesTheCode) {
  // The list is reached through the control's own type, so changes made to it here show up in the
  // picker.
  auto lista = form_->txtCampo(4).objTipo()->objListaValores();
  // Switches off the second entry, code 02. It must vanish from the menu, so the element at
  // position 1 is 03, and intCount(), which still includes it, is one more than the entries seen.
  lista->booActivo(Variant(int16_t{2}), false);
  std::vector<std::string> vistos;
  ConductorPrueba conductor(nullptr, [&](Menu& menu) -> Menu* {
    for (Menu* m : menu.Elementos()) vistos.push_back(m->Caption());
    return menu.Elementos()[1];
  });
  Listar(4, "", true);
  ASSERT_EQ(static_cast<size_t>(lista->intCount() - 1), vistos.size());
  EXPECT_EQ("01 = Vivienda de protección oficial", vistos[0]);
  EXPECT_EQ("03 = Entidad sin fines lucrativos", vistos[1]);
  // The description was asked for, yet the popup writes the code.
  EXPECT_EQ("03", form_->txtCampo(4).Text());
  EXPECT_EQ("", Cajas());
}

// An external value holding " = " split its caption at the wrong place and
// could not be chosen; a "&" became an access key.
TEST_F(SelectoresTest, AnEntryIsChosenByItsPositionAndShowsItsAmpersand) {
  auto lista = form_->txtCampo(4).objTipo()->objListaValores();
  // The code itself contains " = ". Cutting the caption at the first one would give "7"; choosing
  // by position gives the whole "7 = 8".
  lista->Add("Luz & gas = suministros", "7 = 8", "78");
  std::vector<std::string> vistos;
  ConductorPrueba conductor(nullptr, [&](Menu& menu) -> Menu* {
    Menu* ultimo = menu.Elementos().back();
    // Caption gives back the single "&", TextoMostrado the doubled one, which a menu draws as a
    // plain ampersand.
    vistos.push_back(ultimo->Caption());
    vistos.push_back(ultimo->TextoMostrado());
    return ultimo;
  });
  Listar(4, "");
  EXPECT_EQ((std::vector<std::string>{"7 = 8 = Luz & gas = suministros",
                                      "7 = 8 = Luz && gas = suministros"}),
            vistos);
  EXPECT_EQ("7 = 8", form_->txtCampo(4).Text());
  EXPECT_EQ("", Cajas());
}

TEST_F(SelectoresTest, DismissedPopupWritesNothing) {
  // A null choice stands for a popup closed without choosing.
  ConductorPrueba conductor(nullptr, [](Menu&) -> Menu* { return nullptr; });
  Listar(4, "05");
  EXPECT_EQ("05", form_->txtCampo(4).Text());
}

TEST_F(SelectoresTest, ValueTableSelectsTheControlsTextAndWritesTheAcceptedCode) {
  std::string titulo;
  int32_t filaVista = 0;
  std::string codigoVisto;
  ConductorPrueba conductor([&](Form& f) {
    // The cast is unchecked and relies on the table window being the form that field 3 opens.
    auto& v = static_cast<FormTablaValores&>(f);
    titulo = v.Caption();
    filaVista = v.grdTablaValores->Row();
    codigoVisto = v.grdTablaValores->TextMatrix(filaVista, 0);
    // Moves one row down and presses Enter (13), so both the code written and the row returned
    // must belong to the new row, not to the one first selected.
    v.grdTablaValores->Row(filaVista + 1);
    v.PulsarTecla(13);
  });
  // "T0" is only the beginning of a code; the window still opens on T01.
  Listar(3, "T0");
  EXPECT_EQ("T01", codigoVisto);
  EXPECT_NE(std::string::npos, titulo.find("Operación"));
  EXPECT_EQ("T02", form_->txtCampo(3).Text());
  EXPECT_EQ(filaVista + 1, fila_);
  EXPECT_EQ("", Cajas());
}

// The grid sorted with Spanish letters while the search compared bytes, so
// "Préstamo…" came after "Primera…" and Enter wrote N02 for N01.
TEST_F(SelectoresTest, OrderingByDescriptionThenEnterWritesTheCodeShown) {
  std::vector<std::string> vistos;
  ConductorPrueba conductor([&](Form& f) {
    auto& v = static_cast<FormTablaValores&>(f);
    auto& g = *v.grdTablaValores;
    // The code of the selected row is noted on opening, after ordering by description and after
    // going back. It must be N01 each time: the selection follows the entry, not the row number.
    vistos.push_back(g.TextMatrix(g.Row(), 0));
    v.optOrden(1).Clic();
    vistos.push_back(g.TextMatrix(g.Row(), 0));
    v.optOrden(0).Clic();
    vistos.push_back(g.TextMatrix(g.Row(), 0));
    v.optOrden(1).Clic();
    v.PulsarTecla(13);
  });
  Listar(3, "N01");
  EXPECT_EQ((std::vector<std::string>{"N01", "N01", "N01"}), vistos);
  EXPECT_EQ("N01", form_->txtCampo(3).Text());
  EXPECT_EQ("", Cajas());
}

TEST_F(SelectoresTest, ValueTableKeepsTheCallersRowAndGivesZeroOnCancel) {
  int32_t filaVista = 0;
  ConductorPrueba conductor([&](Form& f) {
    filaVista = static_cast<FormTablaValores&>(f).grdTablaValores->Row();
    // Escape (27) cancels the window.
    f.PulsarTecla(27);
  });
  // No code matches "ZZZ", so the caller's row 3 decides where the window opens. After the cancel
  // the row comes back as 0 and the text is untouched.
  fila_ = 3;
  Listar(3, "ZZZ");
  EXPECT_EQ(3, filaVista);
  EXPECT_EQ(0, fila_);
  EXPECT_EQ("ZZZ", form_->txtCampo(3).Text());
  // A row beyond the table falls back to 1, the first one below the headings in row 0.
  fila_ = 99;
  Listar(3, "");
  EXPECT_EQ(1, filaVista);
}

TEST_F(SelectoresTest, ValueTableWritesTheDescriptionWhenAsked) {
  std::string descripcion;
  ConductorPrueba conductor([&](Form& f) {
    auto& v = static_cast<FormTablaValores&>(f);
    descripcion = v.grdTablaValores->TextMatrix(v.grdTablaValores->Row(), 1);
    v.cmdAceptar->Value(true);
  });
  // Field 1 has no list and opens no window, so the description noted comes from field 3.
  Listar(1, "", true);
  Listar(3, "", true);
  EXPECT_FALSE(descripcion.empty());
  EXPECT_EQ(descripcion, form_->txtCampo(3).Text());
}

// In Basque the window showed, and wrote, the Spanish descriptions.
TEST_F(SelectoresTest, ValueTableReadsBasqueDescriptionsInBasque) {
  agente_->ItfSetIdioma("EUS");
  std::vector<std::string> vistas;
  ConductorPrueba conductor([&](Form& f) {
    auto& v = static_cast<FormTablaValores&>(f);
    auto& g = *v.grdTablaValores;
    vistas.push_back(g.TextMatrix(0, 1) + " | " + g.TextMatrix(g.Row(), 1));
    // Looks for N02 by its code, starting at 1 to skip the heading row, so the test does not
    // depend on the row order.
    for (int32_t r = 1; r < g.Rows(); ++r) {
      if (g.TextMatrix(r, 0) == "N02") g.Row(r);
    }
    v.PulsarTecla(13);
  });
  Listar(3, "N01");
  EXPECT_EQ("N02", form_->txtCampo(3).Text());
  // The control is empty this time, but fila_ still holds the row accepted before, so the window
  // opens on N02 and writes its Basque description.
  Listar(3, "", true);
  EXPECT_EQ("Hipoteka-bermeko maileguak", form_->txtCampo(3).Text());
  EXPECT_EQ(
      (std::vector<std::string>{"Deskribapena | BEZari lotutako higiezinen lehen eskualdaketa",
                                "Deskribapena | Hipoteka-bermeko maileguak"}),
      vistas);
  EXPECT_EQ("", Cajas());
}

TEST_F(SelectoresTest, NoControlOrNoListDoesNothing) {
  // Both callbacks fail the test, so opening either kind of picker is an error here.
  ConductorPrueba conductor([](Form&) { ADD_FAILURE(); },
                            [](Menu&) -> Menu* {
                              ADD_FAILURE();
                              return nullptr;
                            });
  Listar(1, "7");
  form_->txtCampo(1).Text("7");
  bool descripcion = false;
  // Called directly because Listar fixes the control name; a blank name must be ignored.
  agente_->ItfListarValores(Variant(form_), pantalla_, nullptr, " ", 0, servidor_, descripcion,
                            nullptr, fila_);
  EXPECT_EQ("7", form_->txtCampo(1).Text());
  EXPECT_EQ("", Cajas());
}

// The record shown, a value picked, and the control written back: the picked
// code reaches the record.
TEST_F(SelectoresTest, APickedValueIsWrittenBack) {
  auto registro = Declaracion();
  agente_->ItfDatosDeMemoriaAPantalla(Variant(form_), pantalla_, registro, true);
  ConductorPrueba conductor(
      [](Form& f) {
        auto& v = static_cast<FormTablaValores&>(f);
        v.grdTablaValores->Row(v.grdTablaValores->Row() + 1);
        v.PulsarTecla(13);
      },
      [](Menu& menu) -> Menu* {
        for (Menu* m : menu.Elementos()) {
          // The blank after 05 keeps a longer code that begins with the same digits from matching.
          if (m->Caption().rfind("05 ", 0) == 0) return m;
        }
        return nullptr;
      });
  struct Caso {
    int16_t indice;
    const char* campo;
    const char* antes;
    const char* elegido;
  };
  const Caso casos[] = {{3, "CODOPER", "T01", "T02"}, {4, "CODEXENCION", "02", "05"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    ASSERT_EQ(c.antes, form_->txtCampo(c.indice).Text());
    // The control must start unchanged. A text control that is not changed is not written, so the
    // true result below shows that the pick itself marked it.
    ASSERT_FALSE(form_->txtCampo(c.indice).booChanged());
    bool descripcion = false;
    agente_->ItfListarValores(Variant(form_), pantalla_, nullptr, "txtCampo", c.indice, servidor_,
                              descripcion, nullptr, fila_);
    EXPECT_EQ(c.elegido, form_->txtCampo(c.indice).Text());
    std::string nombre = "txtCampo";
    int16_t indice = c.indice;
    EXPECT_EQ(
        true,
        agente_->ItfbooDatoDePantallaAMemoria(Variant(form_), pantalla_, registro, nombre, indice)
            .Boolean());
    EXPECT_EQ(c.elegido, registro->strXValor(Variant(c.campo)));
    EXPECT_FALSE(form_->txtCampo(c.indice).booChanged());
  }
  EXPECT_EQ("", Cajas());
}

}  // namespace
}  // namespace QZPantallas::pruebas
