/*
 * Checks how clsInformeBase lays out and prints a report in its two modes, running text
 * (ModoTexto) and a table of columns and rows, along with the helpers that format and justify cell
 * texts. A test sets the properties, columns and rows first, and a single call to Inicializar then
 * prints the whole report. Most tests print to a recording printer and inspect each page's texts
 * in the order they were sent, with their positions; two print a PDF and read it back. Failures
 * during printing end in a recorded message box and not in an exception. The clock and the printer
 * in force are global, so whatever replaces them also puts them back.
 */
#include "tramites/marco/clsInformeBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plataforma/App.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/CarpetaPrueba.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/FInformes.h"

namespace QZTramites {
namespace {

using plataforma::Collection;
using plataforma::Variant;

// Christmas 2004 on the clock; boxes recorded.
class Informe : public ::testing::Test {
 protected:
  // Footers print today's date, so the clock is fixed to make the expected texts constant.
  Informe() {
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2004, 12, 25); });
  }
  ~Informe() override { plataforma::EstablecerReloj(nullptr); }

  // The lines of `n` lines "Línea i", each ended by CR LF.
  static std::string Lineas(int n) {
    std::string texto;
    for (int i = 1; i <= n; ++i) texto += "Línea " + std::to_string(i) + "\r\n";
    return texto;
  }

  plataforma::GrabadorMensajes cajas_;
};

// The texts printed on a page, in order, as far as they are visible on it
// and without trailing blanks (blank lines leave nothing on the page).
std::vector<std::string> Textos(const plataforma::ServicioGrabador::Pagina& p) {
  // Blank lines keep their entry as an empty text, so positions in this list match those in
  // p.textos.
  std::vector<std::string> textos;
  for (const auto& t : p.textos) textos.push_back(plataforma::RTrim(t.texto));
  return textos;
}

// Rules are recognized by content: at least 100 characters, all of them c. Portrait and landscape
// rules both pass, and a line of 100 "x" does not.
bool EsRegla(const std::string& s, char c = '_') {
  return s.size() >= 100 && s.find_first_not_of(c) == std::string::npos;
}

// Body lines of a text-mode page: what lies between the header's rule and
// the footer's rule.
std::vector<std::string> Cuerpo(const plataforma::ServicioGrabador::Pagina& p) {
  // Needs a page with a header rule and both footer entries. The first rule found ends the header,
  // whatever number of titles it has, and the last two texts, footer rule and footer line, are
  // dropped.
  std::vector<std::string> t = Textos(p);
  size_t regla = 0;
  while (regla < t.size() && !EsRegla(t[regla])) ++regla;
  return std::vector<std::string>(t.begin() + static_cast<long>(regla) + 1, t.end() - 2);
}

TEST_F(Informe, TextModeCutsLinesAtBreaksBlanksAndTheWidth) {
  // Portrait lines take 100 characters. In "blank" the 95 "a" fit but the next word would not, so
  // the cut falls on the blank between them, which is dropped, while the double blank inside the
  // second line stays. A word of 130 has no blank to cut at and is split at 100, leaving 30.
  struct {
    const char* nombre;
    std::string texto;
    std::vector<std::string> lineas;
  } casos[] = {
      {"break", "uno\r\ndos\r", {"uno", "dos"}},
      {"blank", std::string(95, 'a') + " bbbbbbbbbb  c\r", {std::string(95, 'a'), "bbbbbbbbbb  c"}},
      {"long word", std::string(130, 'x') + "\r", {std::string(100, 'x'), std::string(30, 'x')}},
      // A lone CR used to take the character after it along.
      {"lone CR", "uno\rdos\r\ntres\r", {"uno", "dos", "tres"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    plataforma::GrabadorImpresora grabador;
    clsInformeBase informe;
    informe.ModoTexto = true;
    informe.m_Texto = c.texto;
    informe.Inicializar();
    ASSERT_EQ(1u, grabador->documentos.size());
    ASSERT_EQ(1u, grabador->documentos[0].paginas.size());
    EXPECT_EQ(c.lineas, Cuerpo(grabador->documentos[0].paginas[0]));
  }
}

TEST_F(Informe, PagesOf65LinesWithTheirHeaderAndFooter) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  informe.strTitulo = "Recurso de reposición";
  informe.strSubTitulo = "Alegaciones";
  informe.AddLineaCabecera();
  informe.AddItemCabecera("NIF:", 5);
  informe.AddItemCabecera("12345678Z", 10);
  informe.AddItemCabecera(" - ", 3);
  informe.AddItemCabecera("PÉREZ LÓPEZ, ANA", 40);
  // Exactly two full pages of 65, so one line more or less per page would change the page count or
  // the first line of page 2.
  informe.m_Texto = Lineas(130);
  informe.Inicializar();
  ASSERT_EQ(1u, grabador->documentos.size());
  const auto& doc = grabador->documentos[0];
  EXPECT_TRUE(doc.terminado);
  ASSERT_EQ(2u, doc.paginas.size());
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    // On each page the title, the subtitle, the header line and the rule come in this order before
    // the body.
    std::vector<std::string> t = Textos(doc.paginas[static_cast<size_t>(p)]);
    EXPECT_EQ("Recurso de reposición", t[0]);
    EXPECT_EQ("Alegaciones", t[1]);
    // Each header item is padded to its width and followed by one blank: "NIF:" at width 5 gives
    // "NIF: " plus a blank, hence two blanks before the number. The number at width 10 adds two,
    // and the item " - " brings a third.
    EXPECT_EQ("NIF:  12345678Z   -  PÉREZ LÓPEZ, ANA", t[2]);
    EXPECT_TRUE(EsRegla(t[3]));
    std::vector<std::string> cuerpo = Cuerpo(doc.paginas[static_cast<size_t>(p)]);
    ASSERT_EQ(65u, cuerpo.size());
    EXPECT_EQ("Línea " + std::to_string(65 * p + 1), cuerpo.front());
    EXPECT_EQ("25/12/2004" + std::string(80, ' ') + "Pág. " + std::to_string(p + 1) + " / 2",
              t.back());
    // Taken from the page itself because Textos keeps only the strings, and position, size and
    // weight are needed here.
    const auto& pie = doc.paginas[static_cast<size_t>(p)].textos;
    EXPECT_TRUE(EsRegla(pie[pie.size() - 2].texto));
    EXPECT_DOUBLE_EQ(15500, pie[pie.size() - 2].y);
    EXPECT_DOUBLE_EQ(15800, pie.back().y);
    EXPECT_DOUBLE_EQ(100, pie.back().x);
    EXPECT_EQ(9, pie.back().tamano);
    EXPECT_FALSE(pie.back().negrita);
  }
}

// Lines cut at blanks outnumber what the text's length suggests; the page
// total counts the lines as they are cut, so no footer reads "3 / 2".
TEST_F(Informe, PageTotalCountsTheLinesAsTheyAreCut) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  // Two words of 60 and the blank between them make 121 characters, too many for a line of 100, so
  // each word takes its own line. That gives 200 lines and 4 pages of up to 65, whereas 12,200
  // characters divided by 100 would suggest 122 lines and 2 pages.
  for (int i = 0; i < 200; ++i) informe.m_Texto += std::string(60, 'p') + " ";
  informe.m_Texto += "\r";
  informe.Inicializar();
  const auto& paginas = grabador->documentos.at(0).paginas;
  ASSERT_EQ(4u, paginas.size());
  for (size_t p = 0; p < paginas.size(); ++p) {
    const std::string pie = paginas[p].textos.back().texto;
    // Comparing from "Pág." onwards leaves out the date and the blanks before it.
    EXPECT_EQ("Pág. " + std::to_string(p + 1) + " / 4", pie.substr(pie.find("Pág.")));
  }
}

TEST_F(Informe, FooterByLanguageAndOwnFooterLine) {
  // "EUS" turns the date round and changes the page word; an empty language prints the same as
  // "E". A footer line of its own replaces date and page number whatever the language, and the
  // rule above it remains.
  struct {
    std::string idioma;
    std::string lineaPie;
    std::string pie;
  } casos[] = {
      {"EUS", "", "2004/12/25" + std::string(80, ' ') + "Orr. 1 / 1"},
      {"E", "", "25/12/2004" + std::string(80, ' ') + "Pág. 1 / 1"},
      {"", "", "25/12/2004" + std::string(80, ' ') + "Pág. 1 / 1"},
      {"EUS", "Hoja adicional", "Hoja adicional"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma + c.lineaPie);
    plataforma::GrabadorImpresora grabador;
    clsInformeBase informe;
    informe.ModoTexto = true;
    informe.strIdioma = c.idioma;
    informe.strLineaPie = c.lineaPie;
    informe.m_Texto = "texto\r";
    informe.Inicializar();
    const auto& t = grabador->documentos.at(0).paginas.at(0).textos;
    EXPECT_EQ(c.pie, t.back().texto);
    EXPECT_TRUE(EsRegla(t[t.size() - 2].texto));
  }
}

TEST_F(Informe, EmptyTextStillCountsOnePage) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  // No text has been set, yet a page with its footer is still printed, and the total is 1 rather
  // than 0.
  informe.Inicializar();
  const std::string pie = grabador->documentos.at(0).paginas.at(0).textos.back().texto;
  EXPECT_EQ("Pág. 1 / 1", pie.substr(pie.find("Pág.")));
}

TEST_F(Informe, LandscapePages) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  // Orientation 2 has its own measures: 130 characters to a body line, 150 to a rule and 40 lines
  // to a page, with the footer higher up.
  informe.Orientacion = 2;
  // The 140 "w" split into 130 and 10, so there are 42 lines in all: page 1 takes both pieces and
  // "Línea 1" to "Línea 38", and page 2 the remaining two.
  informe.m_Texto = std::string(140, 'w') + "\r" + Lineas(40);
  informe.Inicializar();
  const auto& paginas = grabador->documentos.at(0).paginas;
  ASSERT_EQ(2u, paginas.size());
  EXPECT_EQ(2, paginas[0].orientacion);
  std::vector<std::string> cuerpo = Cuerpo(paginas[0]);
  ASSERT_EQ(40u, cuerpo.size());
  EXPECT_EQ(std::string(130, 'w'), cuerpo[0]);
  // Without a title, subtitle or header line the rule is the first text on the page.
  EXPECT_EQ(std::string(150, '_'), Textos(paginas[0])[0]);
  const auto& pie = paginas[0].textos;
  EXPECT_DOUBLE_EQ(10500, pie[pie.size() - 2].y);
  EXPECT_EQ(std::string(150, '_'), pie[pie.size() - 2].texto);
  EXPECT_DOUBLE_EQ(10800, pie.back().y);
  EXPECT_EQ("25/12/2004" + std::string(125, ' ') + "Pág. 1 / 2", pie.back().texto);
}

TEST_F(Informe, RefusedOrientationPrintsNothing) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  // A value the report does not accept. The box names the step that failed, and no document is
  // begun.
  informe.Orientacion = 3;
  informe.m_Texto = "texto\r";
  informe.Inicializar();
  EXPECT_TRUE(grabador->documentos.empty());
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Inicializar Informe", cajas_->cajas[0].titulo);
}

TEST_F(Informe, PrintsOnTheNamedPrinterAndChoosesTheCurrentOneBack) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.ModoTexto = true;
  informe.strImpresora = "Otra impresora";
  informe.m_Texto = "texto\r";
  informe.Inicializar();
  ASSERT_EQ(1u, grabador->documentos.size());
  EXPECT_EQ("Otra impresora", grabador->documentos[0].impresora);
  // The named printer serves for this report only; afterwards the one in force is again the one
  // from before.
  EXPECT_EQ("Impresora de pruebas", grabador.Impresora().DeviceName());

  clsInformeBase ausente;
  ausente.ModoTexto = true;
  ausente.strImpresora = "No instalada";
  ausente.m_Texto = "texto\r";
  ausente.Inicializar();
  // Still the one document of the first report: a printer that is not installed gives a box, and
  // the current printer does not step in.
  EXPECT_EQ(1u, grabador->documentos.size());
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Inicializar Informe", cajas_->cajas[0].titulo);
}

// A printer whose device fails on the fifth text.
class ServicioQueFalla : public plataforma::ServicioGrabador {
 public:
  // Hands out a document that belongs to its caller, so what the test wants to know afterwards is
  // written through a pointer into the service, which the test keeps.
  std::unique_ptr<plataforma::DocumentoImpresion> Empezar(const std::string& impresora,
                                                          const std::string& trabajo,
                                                          int32_t orientacion,
                                                          double margen) override {
    struct Doc : plataforma::DocumentoImpresion {
      int textos = 0;
      bool* terminado;
      void NuevaPagina(int32_t) override {}
      void Texto(const plataforma::TextoImpreso&) override {
        // Four texts go through before the error, so it strikes while the report is already being
        // printed.
        if (++textos == 5) plataforma::Raise(482);
      }
      void Imagen(const plataforma::ImagenImpresa&) override {}
      void Linea(const plataforma::LineaImpresa&) override {}
      void Terminar() override { *terminado = true; }
    };
    (void)impresora, (void)trabajo, (void)orientacion, (void)margen;
    auto d = std::make_unique<Doc>();
    // Has to be set before the document is handed over, because Terminar writes through this
    // pointer.
    d->terminado = &terminado;
    return d;
  }
  bool terminado = false;
};

TEST_F(Informe, ALineThatFailsEndsTheReportWithOneBox) {
  for (bool texto : {true, false}) {
    SCOPED_TRACE(texto);
    cajas_->cajas.clear();
    auto servicio = std::make_shared<ServicioQueFalla>();
    auto anterior =
        plataforma::EstablecerImpresora(std::make_shared<plataforma::Printer>(servicio));
    {
      // Declared in an inner block, so the report is destroyed before the earlier printer is put
      // back.
      clsInformeBase informe;
      informe.ModoTexto = texto;
      // The report gets both a text and rows, and ModoTexto decides which is printed. Either has
      // plenty left after the fifth text, so a loop that went on after the error would show in the
      // number of boxes.
      informe.m_Texto = Lineas(100);
      informe.AddCol("Nombre", 10, 11, 31, 0, false);
      auto filas = std::make_shared<Collection>();
      for (int i = 0; i < 40; ++i) {
        auto fila = std::make_shared<Collection>();
        fila->Add(Variant(std::string("fila")));
        filas->Add(Variant(fila));
      }
      informe.Datos(filas);
      informe.Inicializar();
    }
    plataforma::EstablecerImpresora(anterior);
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(texto ? "Lanzar Texto" : "Lanzar Informe", cajas_->cajas[0].titulo);
    // The document is closed even though printing it failed.
    EXPECT_TRUE(servicio->terminado);
  }
}

// Table mode ---------------------------------------------------------------

std::shared_ptr<Collection> Fila(std::initializer_list<Variant> valores) {
  auto fila = std::make_shared<Collection>();
  for (const auto& v : valores) fila->Add(v);
  return fila;
}

// A printer that keeps the texts of a document's first page and fails when
// a second one starts: a long report costs one page.
class ServicioDeUnaPagina : public plataforma::ServicioGrabador {
 public:
  std::unique_ptr<plataforma::DocumentoImpresion> Empezar(const std::string& impresora,
                                                          const std::string& trabajo,
                                                          int32_t orientacion,
                                                          double margen) override {
    struct Doc : plataforma::DocumentoImpresion {
      std::vector<std::string>* textos;
      // Reached only when the report moves on to another page, so the texts kept are those of page
      // 1 and the last of them is its footer.
      void NuevaPagina(int32_t) override { plataforma::Raise(482); }
      void Texto(const plataforma::TextoImpreso& t) override { textos->push_back(t.texto); }
      void Imagen(const plataforma::ImagenImpresa&) override {}
      void Linea(const plataforma::LineaImpresa&) override {}
      void Terminar() override {}
    };
    (void)impresora, (void)trabajo, (void)orientacion, (void)margen;
    ++empezados;
    auto d = std::make_unique<Doc>();
    // The texts are stored in the service because the test reads them after the report is gone.
    d->textos = &textos;
    return d;
  }
  std::vector<std::string> textos;
  int empezados = 0;
};

// The row count was 16-bit: from 32,768 rows the footers gave one page in
// all, and 65,536 rows printed nothing.
TEST_F(Informe, TableOfMoreRowsThanA16BitCountStatesItsPages) {
  // One more than a signed 16-bit number can hold (32,767), and the first count that wraps round
  // to 0 in 16 bits.
  for (int numero : {32768, 65536}) {
    SCOPED_TRACE(numero);
    cajas_->cajas.clear();
    auto servicio = std::make_shared<ServicioDeUnaPagina>();
    auto anterior =
        plataforma::EstablecerImpresora(std::make_shared<plataforma::Printer>(servicio));
    {
      clsInformeBase informe;
      informe.AddCol("Número", 8, 10, 33, 0, false);
      auto filas = std::make_shared<Collection>();
      for (int i = 1; i <= numero; ++i) filas->Add(Variant(Fila({Variant(i)})));
      informe.Datos(filas);
      informe.Inicializar();
    }
    plataforma::EstablecerImpresora(anterior);
    ASSERT_EQ(1, servicio->empezados);
    ASSERT_FALSE(servicio->textos.empty());
    const std::string& pie = servicio->textos.back();
    ASSERT_NE(std::string::npos, pie.rfind(" / "));
    // Reads the total after the last " / " and asks for at least one page per 33 rows: 992 for
    // 32,768 rows and 1985 for 65,536. It is a lower bound, so the exact number of rows per page
    // is left open.
    EXPECT_GE(std::stoi(pie.substr(pie.rfind(" / ") + 3)), numero / 33);
    // The failing second page's box, and no other.
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ("Lanzar Informe", cajas_->cajas[0].titulo);
  }
}

TEST_F(Informe, TableModeWithoutRowsPrintsNothing) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.AddCol("Nombre", 10, 11, 31, 0, false);
  // Unlike an empty text, a table without rows starts no document at all, not even for its column
  // titles.
  informe.Inicializar();
  EXPECT_TRUE(grabador->documentos.empty());
}

TEST_F(Informe, TableRowsTotalsAndColumnTitles) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.strTitulo = "Listado";
  informe.Literal_Total = "Total";
  // The 12 centres the title over a column whose values are left-aligned (11); the 0 given for the
  // other two lets their titles follow the column's own alignment. The last argument says whether
  // the column is totalled.
  informe.AddCol("Nombre", 10, 11, 31, 12, false);
  informe.AddCol("Veces", 6, 10, 33, 0, true);
  informe.AddCol("Importe", 12, 10, 34, 0, true);
  auto filas = std::make_shared<Collection>();
  filas->Add(
      Variant(Fila({Variant(std::string("Ana")), Variant(std::string("1200")), Variant(1234.5)})));
  filas->Add(
      Variant(Fila({Variant(std::string("Luis")), Variant(std::string("0")), Variant(-1.0)})));
  informe.Datos(filas);
  informe.Inicializar();
  std::vector<std::string> t = Textos(grabador->documentos.at(0).paginas.at(0));
  // The title, the column titles and a rule, then two rows with a dashed rule after each, a rule,
  // the totals, and the footer's rule and line make 11.
  ASSERT_EQ(11u, t.size());
  EXPECT_EQ("Listado", t[0]);
  // "Nombre" is centred in 10 characters, "Veces" right-aligned in 6 and "Importe" in 12, with one
  // blank between columns.
  EXPECT_EQ("  Nombre    Veces      Importe", t[1]);
  EXPECT_TRUE(EsRegla(t[2]));
  EXPECT_EQ("Ana" + std::string(9, ' ') + "1.200" + std::string(5, ' ') + "1.234,50", t[3]);
  EXPECT_TRUE(EsRegla(t[4], '-'));
  // The count of 0 prints as blanks, so 21 characters separate the name from the amount: 6 to fill
  // the name, 6 for the blank column, 7 before "-1,00" and 2 separators.
  EXPECT_EQ("Luis" + std::string(21, ' ') + "-1,00", t[5]);
  EXPECT_TRUE(EsRegla(t[6], '-'));
  EXPECT_TRUE(EsRegla(t[7]));
  // The totals add the values behind the cells: 1234.5 and -1 give 1.233,50. The word "Total" is
  // centred in the first column.
  EXPECT_EQ("  Total" + std::string(5, ' ') + "1.200" + std::string(5, ' ') + "1.233,50", t[8]);
  EXPECT_EQ(1, informe.Pos_Total);
}

// 64 rows: no page holds more lines than fit above its footer, and every
// footer counts the pages the report really has.
TEST_F(Informe, TablePagesStayAboveTheFooter) {
  plataforma::GrabadorImpresora grabador;
  clsInformeBase informe;
  informe.AddCol("Número", 8, 10, 33, 0, true);
  auto filas = std::make_shared<Collection>();
  for (int i = 1; i <= 64; ++i) filas->Add(Variant(Fila({Variant(i)})));
  informe.Datos(filas);
  informe.Inicializar();
  const auto& paginas = grabador->documentos.at(0).paginas;
  ASSERT_GE(paginas.size(), 2u);
  int filasVistas = 0;
  for (size_t p = 0; p < paginas.size(); ++p) {
    SCOPED_TRACE(p);
    const auto& textos = paginas[p].textos;
    const std::string pie = textos.back().texto;
    EXPECT_EQ("Pág. " + std::to_string(p + 1) + " / " + std::to_string(paginas.size()),
              pie.substr(pie.find("Pág.")));
    // The last two texts, the footer's rule and line, are left out because they belong at 15500
    // and below.
    for (size_t i = 0; i + 2 < textos.size(); ++i) {
      // The 200 added to the top of a line allows for its height, so its lower edge must also stay
      // above the footer rule.
      EXPECT_LT(textos[i].y + 200, 15500) << textos[i].texto;
      // Row texts are told from titles and rules by their size of 8 without bold. Counting them
      // over all pages would reveal a row lost or printed twice at a page break.
      if (textos[i].tamano == 8 && !textos[i].negrita) ++filasVistas;
    }
  }
  EXPECT_EQ(64, filasVistas);
}

// Prints the report on the PDF printer, named as the informe's own choice,
// and answers the text of each page.
std::vector<std::string> PaginasImpresas(clsInformeBase& informe) {
  // Folder and variable last until the function returns, and the PDF is read in the return
  // statement, while both still exist. The title is set before printing because the file is named
  // after it.
  plataforma::pruebas::CarpetaPrueba carpeta;
  plataforma::pruebas::VariableEntorno pdf("QZ_PDFDIR", carpeta("pdf"));
  const std::string titulo = plataforma::App::Title();
  plataforma::App::Title("Informe");
  auto anterior = plataforma::EstablecerImpresora(
      std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema()));
  // Overwrites whatever printer the caller had chosen for the report.
  informe.strImpresora = plataforma::kImpresoraPdf;
  informe.Inicializar();
  plataforma::EstablecerImpresora(anterior);
  plataforma::App::Title(titulo);
  return plataforma::pruebas::PaginasPdf(carpeta("pdf/Informe.pdf"));
}

// True if a single line of the page contains every part. Their order and the blanks between them
// do not matter, so the check does not depend on how the PDF spaces its columns.
bool LineaCon(const std::string& pagina, std::initializer_list<const char*> partes) {
  for (const auto& l : plataforma::pruebas::LineasPagina(pagina)) {
    bool todas = true;
    for (const char* p : partes) todas = todas && l.find(p) != std::string::npos;
    if (todas) return true;
  }
  return false;
}

TEST_F(Informe, TextReadBackFromPdf) {
  clsInformeBase informe;
  informe.ModoTexto = true;
  informe.strTitulo = "Escrito de Rectificación";
  informe.strSubTitulo = "Documentación";
  informe.m_Texto = Lineas(130);
  std::vector<std::string> paginas = PaginasImpresas(informe);
  ASSERT_EQ(2u, paginas.size());
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const std::string& pagina = paginas[static_cast<size_t>(p)];
    EXPECT_TRUE(LineaCon(pagina, {"Escrito de Rectificación"}));
    EXPECT_TRUE(LineaCon(pagina, {"Documentación"}));
    // The string behind c_str() lives until the end of the whole statement, long enough for the
    // search.
    EXPECT_TRUE(LineaCon(pagina, {("Línea " + std::to_string(65 * p + 1)).c_str()}));
    EXPECT_TRUE(LineaCon(pagina, {("Línea " + std::to_string(65 * p + 65)).c_str()}));
    EXPECT_TRUE(
        LineaCon(pagina, {"25/12/2004", ("Pág. " + std::to_string(p + 1) + " / 2").c_str()}));
  }
  EXPECT_FALSE(LineaCon(paginas[0], {"Línea 66"}));
}

TEST_F(Informe, TableReadBackFromPdf) {
  clsInformeBase informe;
  informe.strTitulo = "Listado de recursos";
  informe.Literal_Total = "Total";
  informe.AddCol("Nombre", 20, 11, 31, 0, false);
  informe.AddCol("Importe", 12, 10, 34, 0, true);
  auto filas = std::make_shared<Collection>();
  filas->Add(Variant(Fila({Variant(std::string("Ana Pérez")), Variant(10.0)})));
  filas->Add(Variant(Fila({Variant(std::string("Luis Ibáñez")), Variant(2.5)})));
  informe.Datos(filas);
  std::vector<std::string> paginas = PaginasImpresas(informe);
  ASSERT_EQ(1u, paginas.size());
  EXPECT_TRUE(LineaCon(paginas[0], {"Listado de recursos"}));
  EXPECT_TRUE(LineaCon(paginas[0], {"Nombre", "Importe"}));
  EXPECT_TRUE(LineaCon(paginas[0], {"Ana Pérez", "10,00"}));
  EXPECT_TRUE(LineaCon(paginas[0], {"Luis Ibáñez", "2,50"}));
  // 10 and 2.5 add up to 12,50, and the sum must share a line with its label.
  EXPECT_TRUE(LineaCon(paginas[0], {"Total", "12,50"}));
  EXPECT_TRUE(LineaCon(paginas[0], {"25/12/2004", "Pág. 1 / 1"}));
}

TEST(strJustificar, FitsTextsToAWidth) {
  // Alignment 10 is right, 11 left and 12 centred, with an odd blank going to the right: "abc" in
  // 8 gets 2 before and 3 after. Type 33 drops the sign, fills with zeros and keeps the last
  // digits when cut, whereas texts keep their beginning. Alignment 13 is none of the three and
  // leaves "ab" unpadded.
  struct {
    std::string texto;
    int32_t tipo, alineacion, ancho;
    std::string esperado;
  } casos[] = {
      {"abc", 31, 12, 8, "  abc   "},
      {"-42", 33, 10, 5, "00042"},
      {"123456", 33, 10, 4, "3456"},
      {"abcdef", 31, 11, 4, "abcd"},
      {"ab  ", 31, 10, 4, "  ab"},
      {"ab", 31, 13, 4, "ab"},
      // A cut that ends on a blank used to come back one character short.
      {"Concepto número 9 con un texto bastante más largo", 31, 11, 40,
       "Concepto número 9 con un texto bastante "},
      {"Concepto número 9 con un texto bastante más largo", 31, 10, 40,
       " Concepto número 9 con un texto bastante"},
      {"ab cdef", 31, 12, 3, "ab "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.esperado,
              B_Utilidades_Comun::strJustificar(c.texto, c.tipo, c.alineacion, c.ancho));
  }
}

TEST(strFormatear, FormatsByTypeCode) {
  // Types 34, 36 and 38 give 2, 3 and 5 decimals, and 33 gives whole numbers with grouping. Zero
  // comes out empty, even as a date. A minus one is printed under type 34 but left empty under 35,
  // and a text that is no number gives an empty result instead of an error.
  struct {
    int32_t tipo;
    Variant valor;
    std::string esperado;
  } casos[] = {
      {33, Variant(0), ""},
      {33, Variant(1234567), "1.234.567"},
      {35, Variant(-1.0), ""},
      {34, Variant(-1.0), "-1,00"},
      {34, Variant(0.0), ""},
      {36, Variant(0.5), "0,500"},
      {38, Variant(2.0), "2,00000"},
      {31, Variant(std::string("x ")), "x "},
      {32, Variant(plataforma::DateSerial(2004, 12, 25)), "25/12/2004"},
      {32, Variant(0), ""},
      {34, Variant(std::string("abc")), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(c.esperado, FInformes::strFormatear(c.tipo, c.valor, false));
  }
  // With true as the last argument a zero is printed instead of being left empty.
  EXPECT_EQ("0", FInformes::strFormatear(33, Variant(0), true));
}

}  // namespace
}  // namespace QZTramites
