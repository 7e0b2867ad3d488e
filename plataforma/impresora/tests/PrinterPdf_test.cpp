/*
 * Prints through Printer into real PDF files and inspects the result with the poppler command line
 * tools, as text, page sizes or a grey picture. The fixture points the PDF folder at a test folder
 * and selects the PDF printer with a 9 point font measured in twips. Each test draws, calls EndDoc
 * to complete the file and only then reads it. Expected positions add the 283 twip margin and
 * divide by 20 to get points.
 */
#include <gtest/gtest.h>

#include "plataforma/App.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/CarpetaPrueba.h"

namespace plataforma {
namespace {

// A printer on the machine's printers that writes its PDF files into a
// folder of the test, with the job named `titulo`.
class ImpresoraPdf : public ::testing::Test {
 protected:
  // The initialisers follow the order of the members: the folder must exist before its path goes
  // into the environment variable, and the old title is read before the body replaces it.
  ImpresoraPdf()
      : carpetaPdf_("QZ_PDFDIR", carpeta_("pdf")),
        margen_("QZ_MARGEN_IMPRESORA", std::nullopt),
        tituloAnterior_(App::Title()),
        impresora_(ServicioImpresionSistema()) {
    App::Title("Prueba");
    impresora_.DeviceName(kImpresoraPdf);
    impresora_.ScaleMode(vbTwips);
    impresora_.FontName("Courier new");
    impresora_.FontSize(9);
  }
  // The title is shared by the whole process, so it is put back for the tests that follow.
  ~ImpresoraPdf() override { App::Title(tituloAnterior_); }

  std::string Pdf(const std::string& nombre = "Prueba.pdf") { return carpeta_("pdf/" + nombre); }

  pruebas::CarpetaPrueba carpeta_;
  pruebas::VariableEntorno carpetaPdf_;
  pruebas::VariableEntorno margen_;
  std::string tituloAnterior_;
  // Declared last and so destroyed first, while the folder and the environment variables are still
  // in place.
  Printer impresora_;
};

TEST_F(ImpresoraPdf, PdfPrinterIsInstalled) {
  ColeccionImpresoras lista = impresora_.Printers();
  ASSERT_GE(lista.Count(), 1);
  EXPECT_EQ(kImpresoraPdf, lista.DeviceName(lista.Count() - 1));
  EXPECT_EQ(kImpresoraPdf, impresora_.DeviceName());
}

TEST_F(ImpresoraPdf, BreaksPagesAutomatically) {
  impresora_.Print("Línea 1");
  // After one line printed from the top of the page, the vertical position equals the height of a
  // line.
  double alto = impresora_.CurrentY();
  // Only whole lines count. A height of 204 twips in the 16272 available gives 79 lines, and the
  // loop prints three more to force a second page.
  int porPagina = static_cast<int>((16838 - 2 * 283) / alto);
  for (int i = 2; i <= porPagina + 3; ++i) impresora_.Print("Línea " + std::to_string(i));
  impresora_.EndDoc();
  std::vector<std::string> paginas = pruebas::PaginasPdf(Pdf());
  ASSERT_EQ(2u, paginas.size());
  std::vector<std::string> primera = pruebas::LineasPagina(paginas[0]);
  std::vector<std::string> segunda = pruebas::LineasPagina(paginas[1]);
  ASSERT_EQ(static_cast<size_t>(porPagina), primera.size());
  EXPECT_EQ("Línea 1", primera.front());
  EXPECT_EQ("Línea " + std::to_string(porPagina), primera.back());
  ASSERT_EQ(3u, segunda.size());
  EXPECT_EQ("Línea " + std::to_string(porPagina + 1), segunda.front());
}

TEST_F(ImpresoraPdf, RuleOf118CharactersIsCutAtTheRightEdgeInPortraitOnly) {
  // At 9 points a Courier character is about 108 twips wide, so 118 of them need some 12744.
  // Portrait offers 11340, enough for 105, while landscape offers 16272 and holds them all.
  impresora_.Print(std::string(118, '_'));
  impresora_.Orientation(vbPRORLandscape);
  impresora_.NewPage();
  impresora_.Print(std::string(118, '_'));
  impresora_.EndDoc();
  std::vector<std::string> paginas = pruebas::PaginasPdf(Pdf());
  ASSERT_EQ(2u, paginas.size());
  std::vector<std::string> vertical = pruebas::LineasPagina(paginas[0]);
  ASSERT_EQ(1u, vertical.size());
  // The search for the first underscore skips the blanks that the layout mode puts in place of the
  // left margin.
  EXPECT_EQ(std::string(105, '_'), vertical[0].substr(vertical[0].find('_')));
  EXPECT_NE(std::string::npos, paginas[1].find(std::string(118, '_')));
  // Nothing is drawn past the printable area's right edge (283 twips in).
  pruebas::Imagen imagen = pruebas::RenderizarPagina(Pdf(), 1, carpeta_());
  // Integer division makes the edge column 581. The lower bound of 575 also proves that the rule
  // reaches the edge instead of stopping early.
  EXPECT_LE(imagen.UltimaColumnaOscura(), (11906 - 283) / 20);
  EXPECT_GE(imagen.UltimaColumnaOscura(), (11906 - 283) / 20 - 6);
}

TEST_F(ImpresoraPdf, LandscapePagesAreA4OnTheirSide) {
  impresora_.Orientation(vbPRORLandscape);
  impresora_.Print("apaisada");
  // Changed after the first page has content, so that page must stay landscape and only the next
  // one turn upright.
  impresora_.Orientation(vbPRORPortrait);
  impresora_.NewPage();
  impresora_.Print("vertical");
  impresora_.EndDoc();
  auto tamanos = pruebas::TamanosPaginas(Pdf());
  ASSERT_EQ(2u, tamanos.size());
  // The sheet sides in points are 16838 / 20 = 841.9 and 11906 / 20 = 595.3.
  EXPECT_NEAR(841.9, tamanos[0].first, 0.5);
  EXPECT_NEAR(595.3, tamanos[0].second, 0.5);
  EXPECT_NEAR(595.3, tamanos[1].first, 0.5);
  EXPECT_NEAR(841.9, tamanos[1].second, 0.5);
  std::vector<std::string> paginas = pruebas::PaginasPdf(Pdf());
  ASSERT_EQ(2u, paginas.size());
  EXPECT_NE(std::string::npos, paginas[0].find("apaisada"));
  EXPECT_NE(std::string::npos, paginas[1].find("vertical"));
}

TEST_F(ImpresoraPdf, FooterIsPrintedWhereItIsPlacedOnItsOwnPage) {
  struct {
    int32_t orientacion;
    double y;
  } casos[] = {{vbPRORPortrait, 15500}, {vbPRORLandscape, 10500}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orientacion);
    // A title for each case gives each document its own file name, while the same printer object
    // is used again after EndDoc.
    App::Title("Pie " + std::to_string(c.orientacion));
    impresora_.Orientation(c.orientacion);
    impresora_.CurrentX(100);
    impresora_.CurrentY(c.y);
    impresora_.Print("Pág. 1 / 1");
    impresora_.EndDoc();
    std::string pdf = Pdf("Pie " + std::to_string(c.orientacion) + ".pdf");
    ASSERT_EQ(1u, pruebas::PaginasPdf(pdf).size());
    pruebas::Imagen imagen = pruebas::RenderizarPagina(pdf, 1, carpeta_());
    auto [primera, ultima] = imagen.FilasOscuras();
    double arriba = (283 + c.y) / 20;
    // 2320 / 2048 is the line height per unit of font size, about 10.2 points here. In portrait
    // the text must lie between 789.15 and 799.35, with one row of tolerance at either end.
    double abajo = arriba + 9 * 2320.0 / 2048.0;
    EXPECT_GE(primera, arriba - 1);
    EXPECT_LE(ultima, abajo + 1);
  }
}

// Setting the orientation alone must not start a document, so EndDoc has nothing to write.
TEST_F(ImpresoraPdf, EmptyDocumentWritesNoFile) {
  impresora_.Orientation(vbPRORLandscape);
  impresora_.EndDoc();
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(ImpresoraPdf, NeverReplacesAnExistingFile) {
  carpeta_.Crear("pdf/Prueba.pdf", "anterior");
  impresora_.Print("nuevo");
  impresora_.EndDoc();
  EXPECT_EQ("anterior", carpeta_.Leer("pdf/Prueba.pdf"));
  EXPECT_NE(std::string::npos, pruebas::PaginasPdf(Pdf("Prueba (2).pdf")).at(0).find("nuevo"));
}

TEST_F(ImpresoraPdf, PageCanBePrintedOverABackgroundPicture) {
  carpeta_.Crear("fondo.bmp", pruebas::BmpNegro());
  // The single black dot is stretched over the full printable width and 8000 twips down, which
  // ends at row 414 of the rendered page.
  impresora_.PaintPicture(carpeta_("fondo.bmp"), 0, 0, 11340, 8000);
  impresora_.CurrentY(9000);
  impresora_.Print("sobre el fondo");
  impresora_.EndDoc();
  EXPECT_NE(std::string::npos, pruebas::PaginasPdf(Pdf()).at(0).find("sobre el fondo"));
  pruebas::Imagen imagen = pruebas::RenderizarPagina(Pdf(), 1, carpeta_());
  // Row 214 is inside the picture, the dot at (5, 5) is in the margin, which is 14 dots wide, and
  // row 439 lies between the picture and the text.
  EXPECT_TRUE(imagen.Oscuro(300, (283 + 4000) / 20));
  EXPECT_FALSE(imagen.Oscuro(5, 5));
  EXPECT_FALSE(imagen.Oscuro(300, (283 + 8500) / 20));
}

TEST_F(ImpresoraPdf, LinesAndBoxesAreDrawn) {
  impresora_.Line(0, 0, 4000, 2000, 0, FormaLinea::CajaRellena);
  impresora_.Line(6000, 0, 10000, 2000, 0, FormaLinea::Caja);
  impresora_.Line(0, 6000, 10000, 6000);
  impresora_.EndDoc();
  pruebas::Imagen imagen = pruebas::RenderizarPagina(Pdf(), 1, carpeta_());
  // Turns twips of the printable area into dots of the picture: (2000, 1000) becomes (114, 64).
  auto punto = [&](double x, double y) {
    return imagen.Oscuro(static_cast<int>((283 + x) / 20), static_cast<int>((283 + y) / 20));
  };
  EXPECT_TRUE(punto(2000, 1000));
  // The middle of the outlined box must stay blank, which tells it apart from the filled one.
  EXPECT_FALSE(punto(8000, 1000));
  int oscuros = 0;
  // Column 264 passes between the boxes, which end at 214 and begin at 314, so it meets only the
  // horizontal line. A thin line may straddle two rows, hence one or two dark dots.
  for (int y = 0; y < imagen.alto; ++y) oscuros += imagen.Oscuro((283 + 5000) / 20, y) ? 1 : 0;
  EXPECT_GE(oscuros, 1);
  EXPECT_LE(oscuros, 2);
}

}  // namespace
}  // namespace plataforma
