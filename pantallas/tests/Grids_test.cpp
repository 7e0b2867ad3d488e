/*
 * Exercises how the agent sets up flex grids and list views, fills them from in-memory lists and
 * record sets, and prints a filled grid. A definition, or a screen holding one, goes to the agent
 * with a reference to a control, and the result is read back from that control and from the
 * recorded message boxes. Screens store definitions under the control name plus its index, such as
 * grdTabla0, so the element used must match the registered name. A list view filled before its
 * columns exist fails, whereas the record set fill sets its grid's columns up by itself. The last
 * test provokes failures inside routines and checks their boxes and fallbacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/tests/LlavePruebas.h"
#include "datos/servidor/clsRegistroSet.h"
#include "pantallas/FormTablaValores.h"
#include "pantallas/itfBas.h"
#include "pantallas/tests/Ayudas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "pruebas/FallosRutinas.h"

namespace QZPantallas::pruebas {
namespace {

using plataforma::Variant;

// Adds shortcuts for definitions, rows and cursors to BasePantallas, from which servidor_, agente_
// and the recorded boxes in cajas_ are inherited.
class GridsTest : public BasePantallas {
 protected:
  std::shared_ptr<plataforma::Collection> DefTransmitentes() {
    return servidor_->objGetDefGrid("TRANSMITENTES");
  }
  std::shared_ptr<plataforma::Collection> DefUrbanas() {
    return servidor_->objGetDefListView("URBANAS", "DefListas");
  }

  // Reads from column 0, fixed columns included, so one comparison covers a whole row. Row 0 is
  // the header row.
  static std::vector<std::string> Fila(const FlexGrid& g, int32_t fila) {
    std::vector<std::string> celdas;
    for (int32_t c = 0; c < g.Cols(); ++c) celdas.push_back(g.TextMatrix(fila, c));
    return celdas;
  }

  // A cursor over the operation code table, ordered by code.
  std::shared_ptr<QZDatos::clsRegistroSet> Operaciones() {
    // The order on CODIGO makes the first record predictable: the record set test expects J01 in
    // row 1.
    auto acceso = servidor_->objGetDefAccesoBD("OPERACION")->objCrearAccesoBD();
    acceso->booOrderBy("CODIGO", true);
    return servidor_->objAppBD()->objCrearRegistroSet(Registro("OPERACION"), acceso);
  }

  // A screen that holds the value-table grid under grdTabla0.
  std::shared_ptr<QZDatos::clsDefPantalla> PantallaTabla() {
    // The 0 in grdTabla0 is the control array index, so this screen describes grdTabla(0) and has
    // nothing for grdTabla(1).
    auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
    pantalla->AddDefGrid(servidor_->objGetDefGrid("TABLAVALORES"), "grdTabla0");
    return pantalla;
  }
};

// Offers both kinds of control the agent has to tell apart: grdTabla is a control array with
// elements 0 and 1, while grdSuelto stands alone and has no index to build a definition name from.
struct FormGrids : Form {
  FormGrids() : Form("frmGrids") {}
  Matriz<FlexGrid> grdTabla{*this, "grdTabla", {0, 1}};
  Unico<FlexGrid> grdSuelto{*this, "grdSuelto"};
  Matriz<ListView> lsv{*this, "lsv"};
};

TEST_F(GridsTest, SetsColumnsHeadersAndFixedColumnsUp) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  // Five rows and word wrap are left over on purpose, so the checks below prove that the set-up
  // resets an already used grid and does not merely start from defaults.
  g.Rows(5);
  g.WordWrap(true);
  agente_->ItfConfigurarGrid(Variant(f->Referencia(&g)), DefTransmitentes());
  // Every set-up writes identifier 51 False first: one line a cell.
  EXPECT_FALSE(g.WordWrap());
  EXPECT_EQ(4, g.Cols());
  // The five rows set above are down to the header row.
  EXPECT_EQ(1, g.Rows());
  EXPECT_EQ(1, g.FixedCols());
  EXPECT_EQ((std::vector<std::string>{"Nº", "NIF", "Nombre", "% Part."}), Fila(g, 0));
  EXPECT_EQ(500, g.ColWidth(0));
  EXPECT_EQ(3000, g.ColWidth(2));
}

TEST_F(GridsTest, FillsFromARecordList) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  const Variant grid(f->Referencia(&g));
  agente_->ItfConfigurarGrid(grid, DefTransmitentes());
  auto lista = Declaracion()->objSubLista(Variant("TRANSMITENTES"));
  agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(), lista);
  // The header row plus the two transferors of the declaration. Column 0 is not a field of theirs:
  // it holds the row number, 1 and 2 below.
  ASSERT_EQ(3, g.Rows());
  EXPECT_EQ((std::vector<std::string>{"1", "12345678Z", "JON ETXEBERRIA", "50,00"}), Fila(g, 1));
  // A zero percentage of a type that does not show zeros is an empty cell.
  EXPECT_EQ((std::vector<std::string>{"2", "87654321X", "MIREN ZUBIRI", ""}), Fila(g, 2));
  EXPECT_EQ(1, g.HighLight());
  EXPECT_TRUE(g.Redraw());
  // The cursor ends on the first data row, in the first column after the fixed one, and the
  // selection reaches column 3, the last of four. The row therefore shows as selected across its
  // data columns.
  EXPECT_EQ(1, g.Row());
  EXPECT_EQ(1, g.Col());
  EXPECT_EQ(3, g.ColSel());
  EXPECT_EQ("", Cajas());
}

TEST_F(GridsTest, EmptyAndMissingListsLeaveTheHeaderRow) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  const Variant grid(f->Referencia(&g));
  agente_->ItfConfigurarGrid(grid, DefTransmitentes());
  // This first fill gives the grid three rows, so the empty list that follows has something to
  // remove.
  agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(),
                                   Declaracion()->objSubLista(Variant("TRANSMITENTES")));
  agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(), Lista("TRANSMITENTE"));
  EXPECT_EQ(1, g.Rows());
  EXPECT_EQ(0, g.HighLight());
  // The empty list has already turned the highlight off. It is turned on again so that the 0
  // expected after the null list can only come from that call.
  g.HighLight(1);
  agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(), nullptr);
  EXPECT_EQ(0, g.HighLight());
  EXPECT_EQ(1, g.Rows());
}

TEST_F(GridsTest, ScreenGridIsFoundByNameAndIndex) {
  auto f = std::make_shared<FormGrids>();
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  // The agent has to join the control's name and index to find this entry: grdTabla and 1 give
  // grdTabla1.
  pantalla->AddDefGrid(DefTransmitentes(), "grdTabla1");
  FlexGrid& g = f->grdTabla(1);
  agente_->ItfConfigurarGrid(Variant(f->Referencia(&g)), DefTransmitentes());
  agente_->ItfListaDeMemoriaAGrid(Variant(f->Referencia(&g)), pantalla,
                                  Declaracion()->objSubLista(Variant("TRANSMITENTES")));
  EXPECT_EQ(3, g.Rows());

  // A grid outside a control array has no index; a grid without a
  // definition fails once there are rows to build.
  agente_->ItfListaDeMemoriaAGrid(Variant(f->Referencia(&*f->grdSuelto)), pantalla,
                                  Lista("TRANSMITENTE"));
  agente_->ItfListaDeMemoriaAGrid(Variant(f->Referencia(&f->grdTabla(0))), pantalla,
                                  Lista("TRANSMITENTE"));
  agente_->ItfListaDeMemoriaAGrid(Variant(f->Referencia(&f->grdTabla(0))), pantalla,
                                  Declaracion()->objSubLista(Variant("TRANSMITENTES")));
  // Three calls give two boxes. The lone grid fails with 343 even for an empty list, because its
  // index is asked for first. Element 0 has no definition, which passes unnoticed with an empty
  // list and raises 91 once there are records.
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("[343]:" + plataforma::DescripcionError(343), cajas_->cajas[0].texto);
  EXPECT_EQ("[91]:" + plataforma::DescripcionError(91), cajas_->cajas[1].texto);
  for (const auto& caja : cajas_->cajas)
    EXPECT_EQ("[AgenteInterface] : ListaDeMemoriaAGrid", caja.titulo);
}

TEST_F(GridsTest, FillsFromARecordSetAndClosesIt) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  auto registros = Operaciones();
  // No set-up call comes before this one: the header texts checked below show that the record set
  // fill writes the columns itself from the screen's definition.
  agente_->ItfRegistroSetAGrid(Variant(f->Referencia(&g)), PantallaTabla(), registros);
  // Fifteen records and the header row. A change in the number of operation codes in the test data
  // changes this figure.
  ASSERT_EQ(16, g.Rows());
  EXPECT_EQ((std::vector<std::string>{"Código", "Descripción"}), Fila(g, 0));
  EXPECT_EQ((std::vector<std::string>{"J01", "Letras de cambio y documentos de giro"}), Fila(g, 1));
  EXPECT_EQ(0, g.FixedCols());
  EXPECT_EQ(1, g.HighLight());
  EXPECT_EQ(1, g.Row());
  // The fill takes over the record set and closes it, so a caller can't read from it afterwards:
  // the inner record is gone and even Eof raises an error.
  EXPECT_EQ(nullptr, registros->objRegistro());
  EXPECT_THROW(registros->Eof(), plataforma::ErrorVB);
  EXPECT_EQ("", Cajas());
}

TEST_F(GridsTest, RecordSetAtItsEndGivesTheHeaderRowOnly) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  // Moves the cursor past the last record, since the fill reads from the current position and
  // doesn't go back to the first record.
  auto registros = Operaciones();
  while (!registros->Eof()) registros->MoveNext();
  agente_->ItfRegistroSetAGrid(Variant(f->Referencia(&g)), PantallaTabla(), registros);
  EXPECT_EQ(1, g.Rows());
  EXPECT_EQ("Código", g.TextMatrix(0, 0));
  EXPECT_EQ(0, g.HighLight());
  // The record set is closed even though no row was read from it.
  EXPECT_EQ(nullptr, registros->objRegistro());
}

TEST_F(GridsTest, RecordSetRowNumbersFillTheIndexColumn) {
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  auto definicion = servidor_->objGetDefGrid("TRANSMITENTES");
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  pantalla->AddDefGrid(definicion, "grdTabla0");
  // The transferor columns over the code table's record: the index column
  // counts rows, the fields the record lacks end the fill silently.
  agente_->ItfRegistroSetAGrid(Variant(f->Referencia(&g)), pantalla, Operaciones());
  // The code table does have records, yet just the header row remains, so the row under way when a
  // field was missing is not kept.
  EXPECT_EQ(1, g.Rows());
  EXPECT_EQ("", Cajas());
}

TEST_F(GridsTest, ASecondFillFromAnEventReturnsAtOnce) {
  auto f = std::make_shared<FormGrids>();
  const Variant otro(f->Referencia(&f->grdTabla(1)));
  int anidadas = 0;
  // Moving the current cell during a fill raises this event, which lets the handler call the agent
  // again while the outer fill is still running.
  f->grdTabla.RowColChange = [&](int16_t indice) {
    if (indice != 0) return;
    ++anidadas;
    // Both nested calls aim at the other grid and use both kinds of fill. The block on re-entry is
    // therefore shared by the two routines and does not depend on which grid is being filled.
    agente_->ItfListaDeMemoriaAGrid1(otro, DefTransmitentes(),
                                     Declaracion()->objSubLista(Variant("TRANSMITENTES")));
    agente_->ItfRegistroSetAGrid(otro, PantallaTabla(), Operaciones());
  };
  const Variant grid(f->Referencia(&f->grdTabla(0)));
  agente_->ItfConfigurarGrid(grid, DefTransmitentes());
  // Set after the set-up call, so that a handler run during set-up can't alter the count compared
  // at the end. An unblocked nested list fill would replace these 4 rows with 3.
  f->grdTabla(1).Rows(4);
  agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(),
                                   Declaracion()->objSubLista(Variant("TRANSMITENTES")));
  // Without this check the test would also pass if the event never fired and no nested call was
  // tried.
  EXPECT_GT(anidadas, 0);
  EXPECT_EQ(4, f->grdTabla(1).Rows());
  EXPECT_EQ(3, f->grdTabla(0).Rows());
}

// The printout took the definition's header item for the grid's first
// column: "El valor de Col no es válido", headings one column off and the
// PARTICIPACION total blank.
TEST_F(GridsTest, PrintsAScreenGridWithItsShippedDefinition) {
  // Nothing below receives this object, yet the printed document turns up in its documentos, so it
  // has to exist before the print call.
  plataforma::GrabadorImpresora impresora;
  auto f = std::make_shared<FormDeclaracion>();
  auto pantalla = Pantalla("DECLARACION");
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, true);
  const Variant grid(f->Referencia(&f->grdTransmitentes(0)));
  agente_->ItfListaDeMemoriaAGrid(grid, pantalla,
                                  Declaracion()->objSubLista(Variant("TRANSMITENTES")));
  auto totales = std::make_shared<plataforma::Collection>();
  // Totals are asked for by the data field's name, not by the heading, which is "% Part." for this
  // column.
  totales->Add(Variant("PARTICIPACION"));
  int32_t tama = 10;
  agente_->ItfImprimirGrid("Transmitentes", "", grid, pantalla->objDefGrid("grdTransmitentes0"),
                           false, tama, totales);
  EXPECT_EQ("", Cajas());
  ASSERT_EQ(1u, impresora->documentos.size());
  std::vector<std::string> l;
  for (const auto& t : impresora->documentos[0].paginas[0].textos) {
    // Blank texts are dropped, so the nine lines left are rule, title, headings, rule, two rows,
    // rule, total and rule.
    if (!plataforma::Trim(t.texto).empty()) l.push_back(t.texto);
  }
  ASSERT_EQ(9u, l.size());
  EXPECT_EQ("      Nº NIF       Nombre         % Part.", l[2]);
  // The "1." is the printout's own line number and the 1 after it is the grid's index column. The
  // widths are 6 for the number, then 2, 9, 14 and 7 with one blank between columns, 41 in all.
  EXPECT_EQ("   1. 1  12345678Z JON ETXEBERRIA 50,00  ", l[4]);
  EXPECT_EQ("   2. 2  87654321X MIREN ZUBIRI          ", l[5]);
  // The total is set to the right edge of its column, 36 blanks and 5 characters, although the
  // cells above are set to the left. The empty cell of the second row adds nothing and shows no
  // box.
  EXPECT_EQ("                                    50,00", l[7]);
}

TEST_F(GridsTest, SetsListViewColumnsOnceAndFillsRows) {
  auto f = std::make_shared<FormGrids>();
  ListView& l = f->lsv(0);
  // The four column widths expected below add up to 4000, which is 100 less than this width.
  l.Width(4100);
  const Variant lista(f->Referencia(&l));
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  auto item = std::make_shared<QZDatos::clsDefPantaItem>();
  // The screen item names the control array without an index, while the list definition is stored
  // under lsv0 for the element itself. Both entries are present for the set-up to reach the
  // columns.
  item->strControl("lsv", QZDatos::pruebas::kLlave);
  item->strTipoControl("LSV", QZDatos::pruebas::kLlave);
  item->strTipoDato("URBANAS", QZDatos::pruebas::kLlave);
  pantalla->booAddDefPantaItem(item);
  pantalla->AddDefListView(DefUrbanas(), "lsv0");
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
  // The repeated call must leave four columns, not eight: a list view that already has its columns
  // is not given them again.
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
  ASSERT_EQ(4, l.ColumnHeaders().Count());
  // 3 is the report view, the one that shows column headers. LabelEdit 1 below keeps a click from
  // starting to edit a label.
  EXPECT_EQ(3, l.View());
  EXPECT_TRUE(l.FullRowSelect());
  EXPECT_FALSE(l.HideSelection());
  EXPECT_EQ(1, l.LabelEdit());
  EXPECT_EQ("URBANAS", l.Tag());
  struct {
    int32_t columna;
    const char* texto;
    int32_t ancho;
    int16_t alineacion;
  } columnas[] = {{1, "Municipio", 1400, 0},
                  {2, "Nº", 400, 1},
                  {3, "Referencia catastral", 1200, 0},
                  {4, "Valor", 1000, 1}};
  for (const auto& c : columnas) {
    SCOPED_TRACE(c.texto);
    const ColumnHeader& h = l.ColumnHeaders().Item(c.columna);
    EXPECT_EQ(c.texto, h.Text());
    EXPECT_EQ(c.ancho, h.Width());
    EXPECT_EQ(c.alineacion, h.Alignment());
  }
  agente_->ItfListaDeMemoriaAListView(lista, DefUrbanas(),
                                      Declaracion()->objSubLista(Variant("URBANAS")));
  // Filling again replaces the rows instead of adding to them, so the count stays at 1.
  agente_->ItfListaDeMemoriaAListView(lista, DefUrbanas(),
                                      Declaracion()->objSubLista(Variant("URBANAS")));
  ASSERT_EQ(1, l.ListItems().Count());
  EXPECT_EQ("BILBAO", l.ListItems().Item(1).Text());
  // SubItems counts from 1 after the item's own text, so SubItems(1) belongs to column 2 and
  // SubItems(3) to column 4.
  EXPECT_EQ("1", l.ListItems().Item(1).SubItems(1));
  EXPECT_EQ("90.000,00", l.ListItems().Item(1).SubItems(3));
  EXPECT_EQ("", Cajas());
}

TEST_F(GridsTest, ListViewFailuresShowTheirBoxes) {
  auto f = std::make_shared<FormGrids>();
  const Variant lista(f->Referencia(&f->lsv(0)));
  // Rows need their columns: a list view never set up has none for sub-items.
  agente_->ItfListaDeMemoriaAListView(lista, DefUrbanas(),
                                      Declaracion()->objSubLista(Variant("URBANAS")));
  // A label is no list view.
  auto pantalla = std::make_shared<QZDatos::clsDefPantalla>();
  pantalla->AddDefListView(DefUrbanas(), "grdTabla0");
  auto item = std::make_shared<QZDatos::clsDefPantaItem>();
  // The control behind this name is a flex grid, but the item declares it as LSV. The list view
  // set-up then uses a member the grid lacks, which raises 438.
  item->strControl("grdTabla", QZDatos::pruebas::kLlave);
  item->strTipoControl("LSV", QZDatos::pruebas::kLlave);
  pantalla->booAddDefPantaItem(item);
  agente_->ItfConfigurarPantalla(Variant(f), pantalla, false);
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("[AgenteInterface] : ListaDeMemoriaAListView", cajas_->cajas[0].titulo);
  EXPECT_EQ("[380]:" + plataforma::DescripcionError(380), cajas_->cajas[0].texto);
  EXPECT_EQ("[itfBas] : ConfigurarListView", cajas_->cajas[1].titulo);
  EXPECT_EQ("[438]:" + plataforma::DescripcionError(438), cajas_->cajas[1].texto);
}

// A routine that fails inside shows its own box and gives its fallback,
// leaving the grid as it was.
TEST_F(GridsTest, ProvokedRoutineFailuresShowTheirBoxesAndFallBack) {
  const std::string cinco = plataforma::DescripcionError(plataforma::vbErrLlamadaNoValida);
  auto f = std::make_shared<FormGrids>();
  FlexGrid& g = f->grdTabla(0);
  const Variant grid(f->Referencia(&g));
  // Each entry gives a class, a routine to make fail, the calls that reach it and the exact boxes
  // expected, written as title, number and text. The entries share one grid, so what an earlier
  // entry did to it is still there for the next.
  plataforma::pruebas::ComprobarFallosDeRutinas({
      {"clsAgenteInterface", "ItfRegistroSetAGrid",
       [&] {
         // The count is taken before the call because the point is that nothing changes, whatever
         // the grid held.
         const int32_t filas = g.Rows();
         agente_->ItfRegistroSetAGrid(grid, PantallaTabla(), Operaciones());
         EXPECT_EQ(filas, g.Rows());
       },
       "[AgenteInterface] : RegistroSetAGrid | 10 | [5]:" + cinco + "\n"},
      {"clsAgenteInterface", "ItfListaDeMemoriaAGrid1",
       [&] {
         agente_->ItfConfigurarGrid(grid, DefTransmitentes());
         agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(),
                                          Declaracion()->objSubLista(Variant("TRANSMITENTES")));
         // The set-up ran normally and left the header row; the failed fill added nothing to it.
         EXPECT_EQ(1, g.Rows());
       },
       "[AgenteInterface] : ListaDeMemoriaAGrid | 10 | [5]:" + cinco + "\n"},
      {"itfBas", "strAjustar",
       [] {
         // The fallback is an empty text, not the unadjusted "abc". The box names basLista as the
         // place, although the routine is reached through itfBas.
         EXPECT_EQ("", itfBas::strAjustar("abc", itfBas::kAjustarTexto, itfBas::kAlinDerecha, 5));
       },
       "Error | 64 | " + cinco + "\nen basLista.strAjustar.\n\n"},
      {"itfBas", "colObtenerFila",
       [&] {
         // The list fill is not the failing routine here, so it works and gives the grid a row 1
         // to ask for.
         agente_->ItfListaDeMemoriaAGrid1(grid, DefTransmitentes(),
                                          Declaracion()->objSubLista(Variant("TRANSMITENTES")));
         // The fallback is an empty collection and not a null pointer, so Count can be called on
         // it.
         EXPECT_EQ(0, itfBas::colObtenerFila(grid, 1, false)->Count());
       },
       "Error | 64 | " + cinco + "\nen FormTablaValores.colObtenerFila.\n\n"},
      {"FormTablaValores", "PosicionDerecha",
       [] {
         // PosicionDerecha is not called directly: it runs as part of loading and unloading the
         // window. It has no result to compare, so the box is the whole check.
         FormTablaValores ventana;
         ventana.Load();
         ventana.Unload();
       },
       "Error | 64 | " + cinco + "\nen FormTablaValores.PosicionDerecha.\n\n"},
  });
}

}  // namespace
}  // namespace QZPantallas::pruebas
