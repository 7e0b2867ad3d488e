/*
 * Checks the modal window in which a user picks a row from a table of codes and descriptions.
 * Ventana prepares a window with its rows, Mostrar opens it and runs the test's steps while it is
 * open, and the chosen code, description and row number are read from the same object after it
 * closes. Cancelling leaves both texts empty and the row at 0. The language is state shared by the
 * whole program, so it has to be set before a window is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "datos/servidor/clsDefGridItem.h"
#include "pantallas/FormTablaValores.h"
#include "pantallas/itfBas.h"
#include "plataforma/App.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/TextosCortados.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/GrabadorImpresora.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;
using plataforma::formas::vbModal;

class TablaValoresTest : public ::testing::Test {
 protected:
  TablaValoresTest() {
    plataforma::qt::AsegurarAplicacion();
    itfBas::strIdioma("CAS");
  }

  // A window loaded with the rows {code, description}, the first selected.
  std::shared_ptr<FormTablaValores> Ventana(
      const std::vector<std::pair<std::string, std::string>>& filas) {
    auto f = std::make_shared<FormTablaValores>();
    f->Caption("Operaciones");
    f->Load();
    auto& g = *f->grdTablaValores;
    g.Cols(2);
    g.FixedCols(0);
    // Row 0 holds the headings, so there is one row more than the data and filas[i] goes to grid
    // row i + 1.
    g.Rows(static_cast<int32_t>(filas.size()) + 1);
    g.TextMatrix(0, 0, "Código");
    g.TextMatrix(0, 1, "Descripción");
    for (size_t i = 0; i < filas.size(); ++i) {
      g.TextMatrix(static_cast<int32_t>(i + 1), 0, filas[i].first);
      g.TextMatrix(static_cast<int32_t>(i + 1), 1, filas[i].second);
    }
    // An empty table has only its heading row, so there is no row 1 to select.
    if (!filas.empty()) g.Row(1);
    return f;
  }

  // Shows the window modally and runs `accion` on it while it is open.
  static void Mostrar(FormTablaValores& f, const std::function<void(FormTablaValores&)>& accion) {
    // Show doesn't return until the modal window closes, so the action must be in place
    // beforehand. The cast relies on the form shown being the one passed in.
    ConductorPrueba conductor([&](Form& form) { accion(static_cast<FormTablaValores&>(form)); });
    f.Show(vbModal);
  }

  plataforma::GrabadorMensajes cajas_;
  // The two orders differ: by code the rows run A, B1, C, by description B1, C, A. A sort by the
  // wrong column would show.
  std::vector<std::pair<std::string, std::string>> filas_{
      {"A", "Zeta"}, {"B1", "Alfa"}, {"C", "Medio"}};
};

TEST_F(TablaValoresTest, LooksForTheValueOnceInTheChosenColumn) {
  // A prefix is enough, so B finds B1 in row 2, and case is ignored, so b1 finds it too. Z matches
  // no code and the empty value looks for nothing, so both stay on row 1. Gam is looked up among
  // the descriptions and finds Gamma in row 3.
  struct Caso {
    std::string valor;
    bool descripcion;
    int32_t fila;
  } casos[] = {
      {"B", false, 2}, {"Z", false, 1}, {"Gam", true, 3}, {"", false, 1}, {"b1", false, 2}};
  const std::vector<std::pair<std::string, std::string>> filas{
      {"A", "Alfa"}, {"B1", "Beta"}, {"C", "Gamma"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    auto f = Ventana(filas);
    f->strValor(c.valor);
    f->booAsignarADescripcion(c.descripcion);
    Mostrar(*f, [&](FormTablaValores& v) {
      EXPECT_EQ(c.fila, v.grdTablaValores->Row());
      EXPECT_EQ(c.fila, v.grdTablaValores->RowSel());
      EXPECT_EQ(1, v.grdTablaValores->ColSel());
      // Enter accepts the current row and closes the window, which fills in the results checked
      // below.
      v.PulsarTecla(13);
    });
    // Grid rows count from 1 and the vector from 0: row 3 is filas[2], with C and Gamma.
    EXPECT_EQ(filas[static_cast<size_t>(c.fila - 1)].first, f->strCodigo());
    EXPECT_EQ(filas[static_cast<size_t>(c.fila - 1)].second, f->strDescripcion());
    EXPECT_EQ(c.fila, f->intFila());
  }
}

TEST_F(TablaValoresTest, CaptionsColumnsAndLayout) {
  auto f = Ventana(filas_);
  // The image is saved under the working directory; creating a folder that already exists does no
  // harm.
  std::filesystem::create_directories("imagenes");
  Mostrar(*f, [&](FormTablaValores& v) {
    EXPECT_EQ("&Aceptar", v.cmdAceptar->Caption());
    EXPECT_EQ("&Cancelar", v.cmdCancelar->Caption());
    EXPECT_EQ("Ordenar por código", v.optOrden(0).Caption());
    EXPECT_EQ("Ordenar por descripción", v.optOrden(1).Caption());
    EXPECT_TRUE(v.optOrden(0).Value());
    EXPECT_EQ(750, v.grdTablaValores->ColWidth(0));
    EXPECT_EQ(4300, v.grdTablaValores->ColWidth(1));
    EXPECT_TRUE(v.GuardarImagen("imagenes/FormTablaValores.png"));
    // An empty list means that no control's text is cut off at this size.
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(v));
    // Escape cancels, so the results stay empty although row 1 was selected.
    v.PulsarTecla(27);
  });
  EXPECT_EQ("", f->strCodigo());
  EXPECT_EQ(0, f->intFila());
}

TEST_F(TablaValoresTest, BasqueCaptionsFitTheirButtons) {
  // Set before the window is built, so that its captions come out in Basque.
  itfBas::strIdioma("EUS");
  auto f = Ventana(filas_);
  std::filesystem::create_directories("imagenes");
  Mostrar(*f, [&](FormTablaValores& v) {
    EXPECT_EQ("Ordenatu deskripzioaren arabera", v.optOrden(1).Caption());
    EXPECT_TRUE(v.GuardarImagen("imagenes/FormTablaValores_EUS.png"));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(v));
    v.PulsarTecla(27);
  });
  // Put back so that the rest of the test program doesn't run in Basque.
  itfBas::strIdioma("CAS");
}

TEST_F(TablaValoresTest, OrdersByEitherColumnKeepingTheCurrentRow) {
  auto f = Ventana(filas_);
  Mostrar(*f, [&](FormTablaValores& v) {
    auto& g = *v.grdTablaValores;
    // Row 1, A with Zeta, is current. Sorting by description moves it to row 3, and the selection
    // has to follow it there.
    v.optOrden(1).Value(true);
    EXPECT_EQ("Alfa", g.TextMatrix(1, 1));
    EXPECT_EQ("Zeta", g.TextMatrix(3, 1));
    EXPECT_EQ(3, g.Row());
    // Row 2 is now C with Medio. Back in code order C is last, so the current row becomes 3.
    g.Row(2);
    v.optOrden(0).Value(true);
    EXPECT_EQ("A", g.TextMatrix(1, 0));
    EXPECT_EQ(3, g.Row());
    EXPECT_EQ("C", g.TextMatrix(g.Row(), 0));
    // The double click accepts the row it hits, B1 in row 2, and not the current row 3.
    g.DobleClicCelda(2, 1);
  });
  EXPECT_EQ("B1", f->strCodigo());
  EXPECT_EQ("Alfa", f->strDescripcion());
}

TEST_F(TablaValoresTest, AcceptingAnEmptyTableIsACancel) {
  auto f = Ventana({});
  // Setting a button's Value to true presses it. With no data row to take, the results are the
  // same as after Escape.
  Mostrar(*f, [&](FormTablaValores& v) { v.cmdAceptar->Value(true); });
  EXPECT_EQ("", f->strCodigo());
  EXPECT_EQ("", f->strDescripcion());
  EXPECT_EQ(0, f->intFila());
}

TEST_F(TablaValoresTest, FollowsTheWindowSize) {
  auto f = Ventana(filas_);
  Mostrar(*f, [&](FormTablaValores& v) {
    auto& g = *v.grdTablaValores;
    // The starting measures are taken once the window is open, and every later check compares with
    // them.
    const int32_t ancho = v.Width(), alto = v.Height(), grid = g.Width(), col1 = g.ColWidth(1);
    const int32_t aceptar = v.cmdAceptar->Left(), imprimir = v.cmdImprimir->Left(),
                  cancelar = v.cmdCancelar->Left();
    const int32_t opcion = v.optOrden(1).Top(), boton = v.cmdAceptar->Top();
    // Extra width goes to the grid and its second column, and the buttons move right by the same
    // amount.
    v.Width(ancho + 500);
    EXPECT_EQ(grid + 500, g.Width());
    EXPECT_EQ(col1 + 500, g.ColWidth(1));
    EXPECT_EQ(aceptar + 500, v.cmdAceptar->Left());
    EXPECT_EQ(imprimir + 500, v.cmdImprimir->Left());
    EXPECT_EQ(cancelar + 500, v.cmdCancelar->Left());
    v.Height(alto + 300);
    EXPECT_EQ(opcion + 300, v.optOrden(1).Top());
    EXPECT_EQ(boton + 300, v.cmdAceptar->Top());
    // The window is now 500 wider and 300 taller than at the start. Asking for less than the
    // starting size brings it back to exactly that size, and the controls return with it.
    v.Move(v.Left(), v.Top(), ancho - 1000, alto - 1000);
    EXPECT_EQ(ancho, v.Width());
    EXPECT_EQ(alto, v.Height());
    EXPECT_EQ(grid, g.Width());
    EXPECT_EQ(boton, v.cmdAceptar->Top());
  });
}

TEST_F(TablaValoresTest, PrintsItsTableUnderItsCaption) {
  // Must exist before the print button is pressed, so that the job is recorded for the checks
  // below.
  plataforma::GrabadorImpresora impresora;
  auto f = Ventana(filas_);
  // One item for each grid column, in column order.
  auto def = std::make_shared<plataforma::Collection>();
  for (const char* etiqueta : {"Código", "Descripción"}) {
    auto item = std::make_shared<QZDatos::clsDefGridItem>();
    item->strEtiqueta(etiqueta);
    def->Add(plataforma::Variant(item));
  }
  f->colDefinicion(def);
  const std::string titulo = plataforma::App::Title();
  Mostrar(*f, [&](FormTablaValores& v) { v.cmdImprimir->Value(true); });
  // The print job is named after the window's caption, but the application's own title must be
  // unchanged afterwards.
  EXPECT_EQ(titulo, plataforma::App::Title());
  ASSERT_EQ(1u, impresora->documentos.size());
  const auto& d = impresora->documentos[0];
  EXPECT_EQ("Operaciones", d.trabajo);
  // Orientation 1 is portrait.
  EXPECT_EQ(1, d.paginas[0].orientacion);
  std::vector<std::string> lineas;
  for (const auto& t : d.paginas[0].textos) {
    EXPECT_EQ(10, t.tamano);
    // Empty texts are dropped, so the positions below count printed lines only.
    if (!t.texto.empty()) lineas.push_back(t.texto);
  }
  ASSERT_EQ(7u, lineas.size());
  EXPECT_NE(std::string::npos, lineas[1].find("OPERACIONES"));
  // The second data row: its number, code and description, each padded to a fixed width so that
  // the columns line up.
  EXPECT_EQ("   2. B1     Alfa       ", lineas[5]);
  EXPECT_TRUE(cajas_->cajas.empty());
}

}  // namespace
}  // namespace QZPantallas::pruebas
