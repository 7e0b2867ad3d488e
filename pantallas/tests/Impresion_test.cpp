/*
 * Checks the text layout of printed grids and list views line by line. Each fixture test fills a
 * control on a small form, builds a matching definition and calls the agent, which prints through
 * the global printer the fixture has installed. That printer normally records its documents in
 * memory; one test switches to real PDF files and another to a printer that fails after three
 * lines. Printer, message presenter and application title are global state, so the fixture saves
 * them on construction and puts them back on destruction. A separate test covers strAjustar, which
 * pads or cuts one text to a width.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datos/modelo/tests/LlavePruebas.h"
#include "datos/servidor/clsDefGridItem.h"
#include "pantallas/clsAgenteInterface.h"
#include "pantallas/itfBas.h"
#include "plataforma/App.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/ListView.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZPantallas::pruebas {
namespace {

using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;

// The hidden target of the printouts: one grid and one list view, both refilled by the tests
// through references.
struct FormListado : Form {
  FormListado() : Form("frmListado") {}
  Unico<FlexGrid> grdLista{*this, "grdLista"};
  Unico<ListView> lsvLista{*this, "lsvLista"};
};

// Builds one item per printed column, in column order: heading, width and data field name. A width
// of 0 leaves the column to be sized by its contents, and the field name is what the totals list
// is matched against.
std::shared_ptr<Collection> Definicion(
    const std::vector<std::tuple<std::string, int16_t, std::string>>& items) {
  auto def = std::make_shared<Collection>();
  for (const auto& [etiqueta, maxLong, origen] : items) {
    auto item = std::make_shared<QZDatos::clsDefGridItem>();
    item->strEtiqueta(etiqueta);
    item->intMaxLong(maxLong, QZDatos::pruebas::kLlave);
    item->strOrigenDato(origen, QZDatos::pruebas::kLlave);
    def->Add(Variant(item));
  }
  return def;
}

std::shared_ptr<Collection> Nombres(const std::vector<std::string>& nombres) {
  auto c = std::make_shared<Collection>();
  for (const auto& n : nombres) c->Add(Variant(n));
  return c;
}

// Prints on a recording printer, or to PDF files in a folder of the test
// (Pdf()) read back with pdftotext.
class ImpresionTest : public ::testing::Test {
 protected:
  // The old title is copied in the initializer list, before the body replaces it with Listado.
  // Each of the two setters returns the object it replaces, which is kept for the destructor.
  ImpresionTest() : carpetaPdf_("QZ_PDFDIR", carpeta_("pdf")), titulo_(plataforma::App::Title()) {
    plataforma::qt::AsegurarAplicacion();
    plataforma::App::Title("Listado");
    anterior_ = plataforma::EstablecerImpresora(grabadora_);
    presentador_ = plataforma::EstablecerPresentador(grabador_);
    form_ = std::make_shared<FormListado>();
  }
  // Undoes the global changes even after a failed check, so later tests don't print on this
  // recorder or show boxes in it.
  ~ImpresionTest() override {
    plataforma::EstablecerPresentador(presentador_);
    plataforma::EstablecerImpresora(anterior_);
    plataforma::App::Title(titulo_);
  }

  // A grid of a header row and the given data rows.
  Variant Grid(const std::vector<std::vector<std::string>>& filas, int32_t cols) {
    // The same grid is reused by each call, so a second call within a test overwrites the first
    // contents. Changes such as hiding a column have to come after it.
    FlexGrid& g = (*form_->grdLista);
    g.Cols(cols);
    g.FixedCols(0);
    // One row more than the data for the header row, which is left without text: the printed
    // headings come from the definition.
    g.Rows(static_cast<int32_t>(filas.size()) + 1);
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c)
        g.TextMatrix(static_cast<int32_t>(r + 1), static_cast<int32_t>(c), filas[r][c]);
    }
    // A column of width 0 is left out of the printout, so each one gets a visible width, including
    // any hidden by an earlier use.
    for (int32_t c = 0; c < cols; ++c) g.ColWidth(c, 1000);
    return Variant(form_->Referencia(&g));
  }

  void Pdf() {
    // Replaces the recording printer set by the constructor. The returned one can be dropped
    // because anterior_ still holds the printer from before the fixture. Call it before printing.
    auto impresora = std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema());
    impresora->DeviceName(plataforma::kImpresoraPdf);
    plataforma::EstablecerImpresora(impresora);
  }

  // The lines printed, without the empty ones.
  std::vector<std::string> Lineas() {
    // Joins all documents and pages, so a test that prints more than once must clear documentos in
    // between.
    std::vector<std::string> lineas;
    for (const auto& d : servicio_->documentos) {
      for (const auto& p : d.paginas) {
        for (const auto& t : p.textos) {
          if (!plataforma::Trim(t.texto).empty()) lineas.push_back(t.texto);
        }
      }
    }
    return lineas;
  }

  std::vector<std::string> LineasPdf() {
    // The file's base name is the same Listado that the constructor sets as the application title.
    auto paginas = plataforma::pruebas::PaginasPdf(carpeta_("pdf/Listado.pdf"));
    std::vector<std::string> lineas;
    for (const auto& p : paginas) {
      for (const auto& l : plataforma::pruebas::LineasPagina(p)) lineas.push_back(l);
    }
    return lineas;
  }

  // Must stay declared before carpetaPdf_, because members are built in declaration order and
  // carpetaPdf_ is initialised from a path inside this folder. In the same way servicio_ has to
  // come before grabadora_.
  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::pruebas::VariableEntorno carpetaPdf_;
  std::string titulo_;
  std::shared_ptr<plataforma::ServicioGrabador> servicio_ =
      std::make_shared<plataforma::ServicioGrabador>();
  std::shared_ptr<plataforma::Printer> grabadora_ =
      std::make_shared<plataforma::Printer>(servicio_);
  // The printer in place before the fixture, not the recorder; presentador_ plays the same part
  // for the message presenter.
  std::shared_ptr<plataforma::Printer> anterior_;
  std::shared_ptr<plataforma::PresentadorGrabador> grabador_ =
      std::make_shared<plataforma::PresentadorGrabador>();
  std::shared_ptr<plataforma::PresentadorMensajes> presentador_;
  std::shared_ptr<FormListado> form_;
  clsAgenteInterface agente_;
};

// The cases fix these rules: numbers are trimmed, lose their minus sign and are filled with zeros,
// so " -12 " at width 5 gives "00012". Centring puts the odd blank on the right: three spare
// places become one and two. Cutting keeps the start of a left-aligned text and the end of a
// right-aligned number, so "123456" at 3 gives "456". Widths count characters and not bytes, since
// "ñu" gets two blanks at width 4. An unknown alignment returns the text as it came, unpadded.
TEST(strAjustar, FitsTextsAndNumbers) {
  struct Caso {
    std::string texto;
    int32_t tipo, alineacion, ancho;
    std::string esperado;
  } casos[] = {
      {" -12 ", itfBas::kAjustarNumero, itfBas::kAlinDerecha, 5, "00012"},
      {"abc", itfBas::kAjustarTexto, itfBas::kAlinCentro, 6, " abc  "},
      {"abcdef", itfBas::kAjustarTexto, itfBas::kAlinIzquierda, 3, "abc"},
      {"123456", itfBas::kAjustarNumero, itfBas::kAlinDerecha, 3, "456"},
      {"ñu", itfBas::kAjustarTexto, itfBas::kAlinDerecha, 4, "  ñu"},
      {"ab", itfBas::kAjustarTexto, 99, 5, "ab"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.esperado, itfBas::strAjustar(c.texto, c.tipo, c.alineacion, c.ancho));
  }
}

TEST_F(ImpresionTest, PrintsTitlesHeadersNumberedRowsAndTotals) {
  auto def =
      Definicion({{"Código", 10, "CODIGO"}, {"Importe", 0, "IMPORTE"}, {"Oculta", 0, "OCULTA"}});
  // The third column gets width 0 right after this, and neither its heading nor its x may show in
  // the printout.
  Variant grid = Grid({{"A", "1234,5", "x"}, {"B", "10", "y"}}, 3);
  (*form_->grdLista).ColWidth(2, 0);
  (*form_->grdLista).ColAlignment(1, 7);
  int32_t tama = 10;
  // The name " importe " still matches the field IMPORTE, so blanks and case don't count. The
  // title is likewise trimmed and printed in capitals.
  agente_.ItfImprimirGrid("  ventas ", "", grid, def, false, tama, Nombres({" importe "}));
  std::vector<std::string> l = Lineas();
  ASSERT_EQ(9u, l.size());
  // The total 1.244,50 widens its column past its header.
  std::string cabecera = "      Código      Importe";
  // The heading has 25 characters: 6 for the row number, 10 for Código, a blank and 8 for the
  // total. The rule is 5 longer, 30. Len counts characters, whereas size() would count the
  // accented letter as two bytes.
  std::string regla(static_cast<size_t>(plataforma::Len(cabecera) - 5 + 10), '-');
  EXPECT_EQ(regla, l[0]);
  // Centred over the rule: 12 blanks, 6 letters and 12 blanks make 30.
  EXPECT_EQ(std::string(12, ' ') + "VENTAS" + std::string(12, ' '), l[1]);
  EXPECT_EQ(cabecera, l[2]);
  EXPECT_EQ(regla, l[3]);
  EXPECT_EQ("   1. A            1234,5", l[4]);
  EXPECT_EQ("   2. B                10", l[5]);
  EXPECT_EQ(regla, l[6]);
  // 1234,5 plus 10, written with a thousands point and two decimals even though the cells have
  // fewer.
  EXPECT_EQ("                 1.244,50", l[7]);
  EXPECT_EQ(regla, l[8]);
  EXPECT_TRUE(grabador_->cajas.empty());
  // The pointer must be back to its default once the printing ends.
  EXPECT_EQ(0, Screen::MousePointer());
}

TEST_F(ImpresionTest, HeaderOnlyGridPrintsNoTotalsAndSecondTitleNeedsFirst) {
  auto def = Definicion({{"Código", 0, "CODIGO"}});
  Variant grid = Grid({}, 1);
  int32_t tama = 10;
  // A second title without a first one is dropped, and a total asked for over no rows prints no
  // block. That leaves rule, heading and rule.
  agente_.ItfImprimirGrid("", "Segundo", grid, def, true, tama, Nombres({"CODIGO"}));
  std::vector<std::string> l = Lineas();
  ASSERT_EQ(3u, l.size());
  EXPECT_EQ("      Código", l[1]);
  // Six places for the row number, six for the heading and the usual five extra.
  EXPECT_EQ(std::string(17, '-'), l[0]);
  ASSERT_EQ(1u, servicio_->documentos.size());
  // Orientation 2 is landscape, requested by the true passed to the print call.
  EXPECT_EQ(2, servicio_->documentos[0].paginas[0].orientacion);
  EXPECT_TRUE(servicio_->documentos[0].terminado);
}

// From row 10,000 on, the numbers took a fifth place and moved the columns
// of those lines one place right.
TEST_F(ImpresionTest, TotalsAreNeverCutAndRowNumbersTakeTheCountsDigits) {
  auto def = Definicion({{"I", 0, "IMPORTE"}});
  // Ten thousand equal values push both limits: the last row number needs five digits, and the
  // total is far wider than any cell.
  std::vector<std::vector<std::string>> filas(10000, {"99999"});
  Variant grid = Grid(filas, 1);
  int32_t tama = 8;
  agente_.ItfImprimirGrid("", "", grid, def, false, tama, Nombres({"IMPORTE"}));
  std::vector<std::string> l = Lineas();
  // The six extra lines are rule, heading, rule before the rows and rule, total, rule after them.
  // There is no room in the count for a heading repeated on further pages.
  ASSERT_EQ(10000u + 6u, l.size());
  EXPECT_EQ("       I             ", l[1]);
  EXPECT_EQ("    1. 99999         ", l[3]);
  // A four-digit number gets a leading blank, so this row's cell starts in the same place as that
  // of row 10000 below.
  EXPECT_EQ(" 9999. 99999         ", l[10001]);
  EXPECT_EQ("10000. 99999         ", l[10002]);
  // 10,000 times 99999 is 14 characters long when formatted, and that sets the column's width.
  // With 7 places for the row number the line has 21.
  EXPECT_EQ("       999.990.000,00", l[10004]);
}

// A 153-character name pushed Importe and its total past the page's edge.
TEST_F(ImpresionTest, EveryColumnIsPrintedAndAColumnTooWideIsCutToFit) {
  const std::string nombre = "ETXEBERRIA " + std::string(142, 'X');
  struct {
    bool horizontal;
    size_t caracteres;
  } casos[] = {{false, 94}, {true, 135}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.horizontal);
    // Lineas() reads all recorded documents, so without this the second pass would count the
    // portrait lines too.
    servicio_->documentos.clear();
    auto def = Definicion({{"Nombre", 0, "NOMBRE"}, {"Importe", 0, "IMPORTE"}});
    Variant grid = Grid({{nombre, "1234,5"}, {"ANE", "10"}}, 2);
    (*form_->grdLista).ColAlignment(1, 7);
    int32_t tama = 10;
    agente_.ItfImprimirGrid("Ventas", "", grid, def, c.horizontal, tama, Nombres({"IMPORTE"}));
    std::vector<std::string> l = Lineas();
    ASSERT_EQ(9u, l.size());
    for (const auto& linea : l)
      EXPECT_LE(static_cast<size_t>(plataforma::Len(linea)), c.caracteres) << linea;
    // The line uses the full page width. In portrait, 94 less 6 for the number, 1 blank and 8 for
    // the amounts leaves 79 for the name; in landscape, 135 leaves 120. The heading is plain
    // ASCII, so size() equals its character count.
    EXPECT_EQ(c.caracteres, l[2].size());
    EXPECT_EQ("Importe", l[2].substr(l[2].size() - 7));
    EXPECT_EQ("1234,5", plataforma::Trim(l[4].substr(l[4].size() - 7)));
    // The name loses its end and keeps its start: 6 places of number, then the first 13 characters
    // of the name.
    EXPECT_EQ("   1. ETXEBERRIA XX", l[4].substr(0, 19));
    EXPECT_EQ("10", plataforma::Trim(l[5].substr(l[5].size() - 7)));
    // The total is printed whole: it is the wide text column that gives way, not the amounts.
    EXPECT_EQ("1.244,50", plataforma::Trim(l[7]));
    EXPECT_EQ(c.caracteres, l[7].size());
  }
  EXPECT_TRUE(grabador_->cajas.empty());
}

// Tabs and line breaks printed raw and broke the columns.
TEST_F(ImpresionTest, TabsAndLineBreaksPrintAsBlanks) {
  auto def = Definicion({{"Nota", 0, "NOTA"}, {"C", 0, "C"}});
  Variant grid = Grid({{"uno\tdos\r\ntres", "x"}}, 2);
  int32_t tama = 10;
  agente_.ItfImprimirGrid("", "", grid, def, false, tama, nullptr);
  std::vector<std::string> l = Lineas();
  ASSERT_EQ(4u, l.size());
  // Each control character becomes one blank, so the tab gives one and the carriage return with
  // line feed gives two. The cell keeps its 13 characters and the next column stays in place. A
  // null totals list leaves no totals block after the row.
  EXPECT_EQ("   1. uno dos  tres x", l[3]);
}

// Every cell of a totals column that was no number showed its own box.
TEST_F(ImpresionTest, ATotalsColumnOfNonNumbersShowsOneBox) {
  auto def = Definicion({{"I", 0, "IMPORTE"}});
  std::vector<std::vector<std::string>> filas(500, {"abc"});
  // One real number after 500 bad cells shows that the sum goes on past them.
  filas.push_back({"7"});
  Variant grid = Grid(filas, 1);
  int32_t tama = 10;
  agente_.ItfImprimirGrid("", "", grid, def, false, tama, Nombres({"IMPORTE"}));
  ASSERT_EQ(1u, grabador_->cajas.size());
  EXPECT_EQ("Cargar Grid", grabador_->cajas[0].titulo);
  std::vector<std::string> l = Lineas();
  // The total is the last line but one, as a rule closes the printout.
  EXPECT_EQ("7,00", plataforma::Trim(l[l.size() - 2]));
}

TEST_F(ImpresionTest, ListViewTakesItsColumnsAlignmentAndTotalsOfNonNumbersShowABox) {
  ListView& v = (*form_->lsvLista);
  Variant lista(form_->Referencia(&v));
  // Columns are added through late-bound calls on the Variant, as a caller without the control's
  // type would do. The arguments are index, key, text, width and alignment, with the index left
  // empty to append.
  auto columna = [&](const std::string& texto, int32_t ancho, int16_t alineacion) {
    plataforma::Argumentos a{Variant(), Variant(""), Variant(texto), Variant(ancho),
                             Variant(alineacion)};
    plataforma::LlamarMiembro(plataforma::LeerMiembro(lista, "ColumnHeaders"), "Add", a);
  };
  columna("Nombre", 1500, 0);
  columna("Cuota", 1000, 1);
  columna("Oculta", 0, 0);
  auto fila = [&](const std::string& texto, const std::string& cuota) {
    plataforma::Argumentos a{Variant(), Variant(""), Variant(texto)};
    Variant item = plataforma::LlamarMiembro(plataforma::LeerMiembro(lista, "ListItems"), "Add", a);
    // The first column's value is the item's text, so sub-item 1 fills Cuota and sub-item 2 the
    // hidden column.
    plataforma::AsignarMiembro(item, "SubItems", Variant(cuota), {Variant(1)});
    plataforma::AsignarMiembro(item, "SubItems", Variant("oculto"), {Variant(2)});
  };
  fila("Ana", "abc");
  fila("Luis", "7");
  auto def = Definicion({{"Nombre", 0, "NOMBRE"}, {"Cuota", 5, "CUOTA"}, {"Oculta", 0, "OCULTA"}});
  int32_t tama = 10;
  agente_.ItfImprimirListView("Lista", "Dos", lista, def, false, tama, Nombres({"CUOTA"}));
  ASSERT_EQ(1u, grabador_->cajas.size());
  EXPECT_EQ("Cargar Grid", grabador_->cajas[0].titulo);
  // The unreadable "abc" gives an information box, and the printing goes on to the end.
  EXPECT_EQ(plataforma::vbInformation, grabador_->cajas[0].botones);
  std::vector<std::string> l = Lineas();
  ASSERT_EQ(10u, l.size());
  EXPECT_NE(std::string::npos, l[1].find("LISTA"));
  EXPECT_NE(std::string::npos, l[2].find("DOS"));
  // Ten lines this time, because the second title adds one. Cuota lines up on the right because
  // its column in the list view has alignment 1; its width of 5 comes from the definition.
  EXPECT_EQ("      Nombre Cuota", l[3]);
  EXPECT_EQ("   1. Ana      abc", l[5]);
  EXPECT_EQ("   2. Luis       7", l[6]);
  // "abc" counts for nothing, so the total is the 7 alone.
  EXPECT_EQ("              7,00", l[8]);
}

// Blanks runs of the PDF's text as one blank.
std::string Compacta(const std::string& s) {
  std::string r;
  for (char c : s) {
    // A blank is kept only after a non-blank character, which drops leading blanks and shortens
    // runs to one. The exact spacing of text extracted from a PDF can't be relied on.
    if (c != ' ' || (!r.empty() && r.back() != ' ')) r += c;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

TEST_F(ImpresionTest, PdfReadsBackInCourierAndLandscape) {
  Pdf();
  auto def = Definicion({{"Código", 10, "CODIGO"}, {"Importe", 0, "IMPORTE"}});
  Variant grid = Grid({{"A", "1234,5"}, {"B", "10"}}, 2);
  int32_t tama = 10;
  agente_.ItfImprimirGrid("ventas", "marzo", grid, def, true, tama, Nombres({"IMPORTE"}));
  std::vector<std::string> l = LineasPdf();
  ASSERT_EQ(10u, l.size());
  std::vector<std::string> esperadas{"VENTAS",      "MARZO",   "Código Importe",
                                     "1. A 1234,5", "2. B 10", "1.244,50"};
  // Indexes 0, 4, 7 and 9 are left out because those lines are rules.
  std::vector<std::string> leidas{Compacta(l[1]), Compacta(l[2]), Compacta(l[3]),
                                  Compacta(l[5]), Compacta(l[6]), Compacta(l[8])};
  EXPECT_EQ(esperadas, leidas);
  // The heading takes 25 places as in the recorded printout of the same columns, plus 5.
  EXPECT_EQ(std::string(30, '-'), Compacta(l[0]));
  auto tamanos = plataforma::pruebas::TamanosPaginas(carpeta_("pdf/Listado.pdf"));
  ASSERT_EQ(1u, tamanos.size());
  // Wider than high, so the page really is landscape in the file.
  EXPECT_GT(tamanos[0].first, tamanos[0].second);
  std::string fuentes =
      plataforma::pruebas::Salida("pdffonts '" + carpeta_("pdf/Listado.pdf") + "'");
  EXPECT_NE(std::string::npos, fuentes.find("Mono")) << fuentes;
}

// A printer whose documents refuse the text after a number of lines.
class ServicioFallido : public plataforma::ServicioGrabador {
 public:
  // Wraps the document of the recording service, so lines accepted before the failure can still be
  // inspected in documentos.
  std::unique_ptr<plataforma::DocumentoImpresion> Empezar(const std::string& impresora,
                                                          const std::string& trabajo,
                                                          int32_t orientacion,
                                                          double margen) override {
    struct Documento : plataforma::DocumentoImpresion {
      // A plain pointer back to the service, which must outlive the document. The test holds the
      // service in a shared pointer until its checks are done.
      ServicioFallido* s;
      std::unique_ptr<plataforma::DocumentoImpresion> d;
      void NuevaPagina(int32_t o) override { d->NuevaPagina(o); }
      void Texto(const plataforma::TextoImpreso& t) override {
        // Noted before the failure is raised, so the refused line leaves an entry too.
        s->punteros.push_back(Screen::MousePointer());
        if (++s->lineas > 3) plataforma::Raise(482, "Printer", "Error de impresora");
        d->Texto(t);
      }
      void Imagen(const plataforma::ImagenImpresa& i) override { d->Imagen(i); }
      void Linea(const plataforma::LineaImpresa& l) override { d->Linea(l); }
      void Terminar() override { d->Terminar(); }
    };
    auto doc = std::make_unique<Documento>();
    doc->s = this;
    doc->d = ServicioGrabador::Empezar(impresora, trabajo, orientacion, margen);
    return doc;
  }
  int lineas = 0;
  std::vector<int16_t> punteros;
};

TEST_F(ImpresionTest, AFailingLineEndsTheDocumentWithOneBox) {
  auto servicio = std::make_shared<ServicioFallido>();
  // Replaces the fixture's recorder for this test; the destructor still restores the printer saved
  // in anterior_.
  plataforma::EstablecerImpresora(std::make_shared<plataforma::Printer>(servicio));
  auto def = Definicion({{"Código", 0, "CODIGO"}});
  Variant grid = Grid({{"A"}, {"B"}, {"C"}}, 1);
  int32_t tama = 10;
  agente_.ItfImprimirGrid("", "", grid, def, false, tama, nullptr);
  ASSERT_EQ(1u, grabador_->cajas.size());
  EXPECT_EQ("Error de impresora", grabador_->cajas[0].texto);
  EXPECT_EQ("Cargar Grid", grabador_->cajas[0].titulo);
  ASSERT_EQ(1u, servicio->documentos.size());
  // Rule, heading and rule were accepted; the refused fourth line is the first data row.
  EXPECT_EQ(3u, servicio->documentos[0].paginas[0].textos.size());
  // Four attempts in all, each with the hourglass pointer, 11. A printout that carried on after
  // the error would leave more entries here.
  EXPECT_EQ(std::vector<int16_t>(4, 11), servicio->punteros);
  // The document is closed and the pointer restored despite the error, so a failure doesn't leave
  // a job open or the hourglass showing.
  EXPECT_TRUE(servicio->documentos[0].terminado);
  EXPECT_EQ(0, Screen::MousePointer());
}

}  // namespace
}  // namespace QZPantallas::pruebas
