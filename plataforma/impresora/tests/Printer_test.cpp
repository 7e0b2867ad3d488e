/*
 * Runs Printer against a recorder and checks what reaches the page. GrabadorImpresora hands out
 * the Printer under test through Impresora(), and its `->` gives the recorded documents, which
 * hold pages of texts, lines and pictures. The first output opens a document and EndDoc finishes
 * it, so settings alone leave the record empty. Distances are in twips, 20 to the point and 1440
 * to the inch, on a page whose printable area is 11340 by 16272 upright. Refusals go through
 * NumeroDeError, which turns the error raised by a call into its number.
 */
#include "plataforma/impresora/Printer.h"

#include <gtest/gtest.h>

#include <functional>

#include "plataforma/App.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

// Courier New and its substitute: ascent 1705 and descent 615 of 2048 units.
double AltoLineaCourier(double puntos) { return puntos * 20 * 2320.0 / 2048.0; }

using pruebas::NumeroDeError;

// Sets the scale before any position is given, because the tests that use this state their
// coordinates in twips. The expected line heights and character widths hold only for this font.
void PonerCourier(Printer& p, double puntos, bool negrita = false) {
  p.ScaleMode(vbTwips);
  p.FontName("Courier new");
  p.FontSize(puntos);
  p.FontBold(negrita);
}

TEST(Printer, CourierNewIsAnsweredByItsNameWhenItsSubstituteServes) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  p.FontName("Courier new");
  EXPECT_EQ("Courier New", p.FontName());
  p.FontName("Arial");
  EXPECT_EQ("Arial", p.FontName());
  // A name with no match is not an error: some other font takes its place, and FontName then
  // answers that font, never an empty string.
  p.FontName("Tipo que no existe");
  EXPECT_NE("Tipo que no existe", p.FontName());
  EXPECT_FALSE(p.FontName().empty());
}

// Print ends its line, so the position drops by one line height and X returns to 0 whatever it
// was. At 10 points a line is 200 * 2320 / 2048 = 226.56 twips.
TEST(Printer, LineHeightsOfCourierNew) {
  for (double puntos : {8.0, 9.0, 10.0, 12.0, 16.0}) {
    SCOPED_TRACE(puntos);
    GrabadorImpresora g;
    Printer& p = g.Impresora();
    PonerCourier(p, puntos);
    p.CurrentX(500);
    p.Print("x");
    EXPECT_NEAR(AltoLineaCourier(puntos), p.CurrentY(), 0.5);
    EXPECT_EQ(0, p.CurrentX());
    p.Print("y");
    // The tolerance doubles with the second line, since the rounding of each line may add up.
    EXPECT_NEAR(2 * AltoLineaCourier(puntos), p.CurrentY(), 1.0);
  }
}

TEST(Printer, RecordsEachTextWithPositionFontAndSize) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  PonerCourier(p, 12, true);
  p.FontTransparent(false);
  p.CurrentX(100);
  p.CurrentY(15500);
  p.Print("Pág. 1 / 2");
  p.EndDoc();
  // ASSERT rather than EXPECT, because the lines below index into these vectors and must not run
  // when they are empty.
  ASSERT_EQ(1u, g->documentos.size());
  ASSERT_EQ(1u, g->documentos[0].paginas.size());
  const auto& textos = g->documentos[0].paginas[0].textos;
  ASSERT_EQ(1u, textos.size());
  EXPECT_EQ("Pág. 1 / 2", textos[0].texto);
  EXPECT_EQ(100, textos[0].x);
  EXPECT_EQ(15500, textos[0].y);
  EXPECT_EQ("Courier New", textos[0].fuente);
  EXPECT_EQ(12, textos[0].tamano);
  EXPECT_TRUE(textos[0].negrita);
  EXPECT_FALSE(textos[0].transparente);
  EXPECT_TRUE(g->documentos[0].terminado);
  // The margin is in twips too, and is taken from both sides: 16838 - 2 * 283 leaves the 16272 of
  // printable height.
  EXPECT_EQ(283, g->documentos[0].margen);
}

TEST(Printer, EmptyDocumentMakesNoJob) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  PonerCourier(p, 9);
  p.Orientation(vbPRORLandscape);
  p.EndDoc();
  EXPECT_TRUE(g->documentos.empty());
}

// The title is read once, when the first Print opens the job. Changing it before "dos" leaves the
// open job's name alone, and the new title shows only in the job that "tres" opens after EndDoc.
TEST(Printer, JobIsNamedAfterTheTitleAtTheFirstOutput) {
  std::string antes = App::Title();
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  App::Title("Listado Recursos");
  p.Print("uno");
  App::Title("Otro título");
  p.Print("dos");
  p.EndDoc();
  p.Print("tres");
  p.EndDoc();
  // The title is shared by the whole process, so it is put back before the first ASSERT, which
  // would leave the test at once on failure.
  App::Title(antes);
  ASSERT_EQ(2u, g->documentos.size());
  EXPECT_EQ("Listado Recursos", g->documentos[0].trabajo);
  EXPECT_EQ(2u, g->documentos[0].paginas[0].textos.size());
  EXPECT_EQ("Otro título", g->documentos[1].trabajo);
}

TEST(Printer, LineThatWouldPassTheBottomStartsANewPage) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  PonerCourier(p, 9);
  double alto = AltoLineaCourier(9);
  double areaAlto = 16838 - 2 * 283;
  // Only whole lines count: 16272 / 203.91 is 79.8, so 79 lines fit. The 80th would end near 16312
  // and must go to the next page.
  int porPagina = static_cast<int>(areaAlto / alto);
  for (int i = 1; i <= porPagina + 1; ++i) p.Print("Línea " + std::to_string(i));
  // Read with no EndDoc: the recorder already holds the pages of a document that is still open.
  const auto& paginas = g->documentos.at(0).paginas;
  ASSERT_EQ(2u, paginas.size());
  EXPECT_EQ(static_cast<size_t>(porPagina), paginas[0].textos.size());
  EXPECT_EQ("Línea " + std::to_string(porPagina + 1), paginas[1].textos.at(0).texto);
  EXPECT_EQ(0, paginas[1].textos[0].y);
  // The line that caused the break is printed at the top of the new page, so the position is one
  // line down, not two.
  EXPECT_NEAR(alto, p.CurrentY(), 0.5);
}

// The report footer: a rule of 118 "_" at 9 points from X 100, then the date
// 300 twips lower.
TEST(Printer, FooterStaysOnItsPageWithItsRuleCutAtTheRightEdge) {
  // A character is about 108 twips wide. Upright, the 105th "_" starts at 100 + 104 * 108.02 =
  // 11334, just inside 11340, and is kept though it is cut; the 106th starts outside. Sideways the
  // rule ends near 12846 of 16272, so all 118 stay.
  struct {
    int32_t orientacion;
    double y;
    int visibles;
  } casos[] = {{vbPRORPortrait, 15500, 105}, {vbPRORLandscape, 10500, 118}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orientacion);
    GrabadorImpresora g;
    Printer& p = g.Impresora();
    p.Orientation(c.orientacion);
    PonerCourier(p, 9);
    p.CurrentX(100);
    p.CurrentY(c.y);
    p.Print(std::string(118, '_'));
    p.CurrentX(100);
    p.CurrentY(c.y + 300);
    p.Print("26/12/2026");
    p.EndDoc();
    ASSERT_EQ(1u, g->documentos.at(0).paginas.size());
    const auto& pagina = g->documentos[0].paginas[0];
    EXPECT_EQ(c.orientacion, pagina.orientacion);
    ASSERT_EQ(2u, pagina.textos.size());
    EXPECT_EQ(std::string(c.visibles, '_'), pagina.textos[0].texto);
    EXPECT_EQ("26/12/2026", pagina.textos[1].texto);
  }
}

// The property answers the new value at once, but a page keeps the orientation it was begun with.
// The second text therefore still lands on the upright page, and NewPage is what applies the
// change.
TEST(Printer, OrientationTakesEffectFromTheNextPage) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  p.Print("vertical");
  p.Orientation(vbPRORLandscape);
  EXPECT_EQ(vbPRORLandscape, p.Orientation());
  p.Print("sigue en vertical");
  p.NewPage();
  p.Print("apaisada");
  p.EndDoc();
  const auto& paginas = g->documentos.at(0).paginas;
  ASSERT_EQ(2u, paginas.size());
  EXPECT_EQ(vbPRORPortrait, paginas[0].orientacion);
  EXPECT_EQ(2u, paginas[0].textos.size());
  EXPECT_EQ(vbPRORLandscape, paginas[1].orientacion);
}

// Each refusal must leave the printer as it was and open no document, which the checks after the
// loop confirm. All cases share one Printer, so a value wrongly accepted by one case would show
// there.
TEST(Printer, RefusesValuesItCannotTake) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  struct {
    const char* caso;
    std::function<void()> accion;
    int32_t numero;
  } casos[] = {
      {"orientación 0", [&] { p.Orientation(0); }, 380},
      {"orientación 3", [&] { p.Orientation(3); }, 380},
      {"escala en puntos", [&] { p.ScaleMode(2); }, 380},
      {"tamaño 0", [&] { p.FontSize(0); }, 380},
      {"fuente vacía", [&] { p.FontName(" "); }, 380},
      {"impresora no instalada", [&] { p.DeviceName("HP Inventada"); }, 380},
      {"alineación doble", [&] { p.DrawText("a", 0, 0, 100, 100, dtCenter | dtRight); }, 5},
      {"imagen sin ancho", [&] { p.PaintPicture("/no/existe.bmp", 0, 0, 0, 10); }, 5},
      {"imagen que no existe", [&] { p.PaintPicture("/no/existe.bmp", 0, 0, 10, 10); }, 53},
      {"color negativo", [&] { p.ForeColor(-1); }, 380},
      {"color del sistema", [&] { p.ForeColor(static_cast<int32_t>(0x80000005)); }, 380},
      {"línea de color fuera de rango", [&] { p.Line(0, 0, 10, 10, 0x1000000); }, 380},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(c.numero, NumeroDeError(c.accion));
  }
  // These are the values a new Printer starts with, as nothing above was accepted.
  EXPECT_EQ(vbPRORPortrait, p.Orientation());
  EXPECT_EQ("Impresora de pruebas", p.DeviceName());
  EXPECT_EQ(10, p.FontSize());
  EXPECT_TRUE(g->documentos.empty());
}

// A colour passed to Line serves that call alone: the last box passes none and takes ForeColor
// again, as does the text. The position moves to the second point given, even when it lies off the
// page.
TEST(Printer, LinesAndBoxesAreRecordedInTheirColourAndMoveTheCurrentPosition) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  p.ForeColor(0x502D1E);
  p.Line(100, 200, 3000, 200);
  EXPECT_EQ(3000, p.CurrentX());
  EXPECT_EQ(200, p.CurrentY());
  p.Line(4000, 900, 500, 300, 0xE8DAD2, FormaLinea::CajaRellena);
  p.Line(0, 0, 20000, 20000, std::nullopt, FormaLinea::Caja);
  EXPECT_EQ(20000, p.CurrentY());
  // The last box left the position at 20000, below the printable area, where a text would start a
  // new page. Going back to the origin keeps it on the page being checked.
  p.CurrentX(0);
  p.CurrentY(0);
  p.Print("tinta");
  p.EndDoc();
  ASSERT_EQ(1u, g->documentos.size());
  const auto& pagina = g->documentos[0].paginas.at(0);
  ASSERT_EQ(3u, pagina.lineas.size());
  // Corners are recorded in the order given, not sorted, and are not cut to the page: 20000 stays
  // 20000, and the clip of 11340 by 16272 travels beside it.
  struct {
    double x1, y1, x2, y2;
    int32_t color;
    FormaLinea forma;
  } esperadas[] = {
      {100, 200, 3000, 200, 0x502D1E, FormaLinea::Recta},
      {4000, 900, 500, 300, 0xE8DAD2, FormaLinea::CajaRellena},
      {0, 0, 20000, 20000, 0x502D1E, FormaLinea::Caja},
  };
  for (size_t i = 0; i < pagina.lineas.size(); ++i) {
    SCOPED_TRACE(i);
    const LineaImpresa& l = pagina.lineas[i];
    EXPECT_EQ(esperadas[i].x1, l.x1);
    EXPECT_EQ(esperadas[i].y1, l.y1);
    EXPECT_EQ(esperadas[i].x2, l.x2);
    EXPECT_EQ(esperadas[i].y2, l.y2);
    EXPECT_EQ(esperadas[i].color, l.color);
    EXPECT_EQ(esperadas[i].forma, l.forma);
    EXPECT_EQ(11340, l.recorte.ancho);
    EXPECT_EQ(16272, l.recorte.alto);
  }
  ASSERT_EQ(1u, pagina.textos.size());
  EXPECT_EQ(0x502D1E, pagina.textos[0].color);
}

// With no page begun the width follows the property at once. Once "x" has opened a sideways page,
// the width stays that of the page until EndDoc, and only then does the pending orientation count.
TEST(Printer, ScaleWidthFollowsTheOrientation) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  EXPECT_EQ(11340, p.ScaleWidth());
  p.Orientation(vbPRORLandscape);
  EXPECT_EQ(16272, p.ScaleWidth());
  p.Print("x");
  p.Orientation(vbPRORPortrait);
  EXPECT_EQ(16272, p.ScaleWidth());
  p.EndDoc();
  EXPECT_EQ(11340, p.ScaleWidth());
}

// Level text loses the characters that start beyond the right edge, while turned text is kept
// whole. At 10 points a character is 120 twips, so from X 11000 the 340 left hold two and part of
// a third: "hac".
TEST(Printer, TurnedTextIsPrintedWholeFromItsCell) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  PonerCourier(p, 10);
  EXPECT_NEAR(AltoLineaCourier(10), p.TextHeight("x"), 0.5);
  EXPECT_NEAR(2 * p.TextWidth("x"), p.TextWidth("ab"), 0.01);
  p.FontEscapement(900);
  EXPECT_EQ(900, p.FontEscapement());
  // Level, this text would pass the right edge of the printable area.
  p.CurrentX(11000);
  p.CurrentY(8000);
  p.Print("hacia arriba");
  // Turned text advances the position just as level text does, by one line down and back to X 0.
  EXPECT_EQ(0, p.CurrentX());
  EXPECT_NEAR(8000 + AltoLineaCourier(10), p.CurrentY(), 0.5);
  p.FontEscapement(0);
  p.CurrentX(11000);
  p.Print("hacia arriba");
  p.EndDoc();
  const auto& textos = g->documentos.at(0).paginas.at(0).textos;
  ASSERT_EQ(2u, textos.size());
  EXPECT_EQ("hacia arriba", textos[0].texto);
  EXPECT_EQ(11000, textos[0].x);
  EXPECT_EQ(8000, textos[0].y);
  // FontEscapement counts tenths of a degree and the record whole degrees, so 900 becomes 90.
  EXPECT_EQ(90, textos[0].angulo);
  EXPECT_EQ(16272, textos[0].recorte.alto);
  EXPECT_EQ("hac", textos[1].texto);
  EXPECT_EQ(0, textos[1].angulo);
}

TEST(Printer, ListsInstalledPrintersAndChoosesOneByName) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  ColeccionImpresoras lista = p.Printers();
  ASSERT_EQ(2, lista.Count());
  EXPECT_EQ("Impresora de pruebas", lista.DeviceName(0));
  EXPECT_EQ("Otra impresora", lista.DeviceName(1));
  // Positions run from 0 to Count() - 1, so 2 is the first one out of range here.
  EXPECT_EQ(9, NumeroDeError([&] { lista.DeviceName(2); }));
  EXPECT_EQ("Impresora de pruebas", p.DeviceName());
  // Names match without regard to case, and DeviceName answers with the installed spelling.
  p.DeviceName("OTRA IMPRESORA");
  EXPECT_EQ("Otra impresora", p.DeviceName());
  p.Print("hoja");
  // The printer cannot change while a document is open. After EndDoc the same call succeeds, and
  // the next document goes to the other printer.
  EXPECT_EQ(5, NumeroDeError([&] { p.DeviceName("Impresora de pruebas"); }));
  p.EndDoc();
  p.DeviceName("Impresora de pruebas");
  p.Print("otra hoja");
  p.EndDoc();
  ASSERT_EQ(2u, g->documentos.size());
  EXPECT_EQ("Otra impresora", g->documentos[0].impresora);
  EXPECT_EQ("Impresora de pruebas", g->documentos[1].impresora);
}

// Asking for the list is still valid and gives an empty one; the error comes only when something
// is printed.
TEST(Printer, NoPrinterInstalledIsAPrinterError) {
  GrabadorImpresora g;
  g->impresoras.clear();
  g->porDefecto.clear();
  EXPECT_EQ(0, g.Impresora().Printers().Count());
  EXPECT_EQ(482, NumeroDeError([&] { g.Impresora().Print("nada"); }));
}

TEST(Printer, DrawTextAlignsInItsBox) {
  double ancho = 10 * 0.6001 * 9 * 20;  // ten characters of Courier New at 9 points
  double alto = AltoLineaCourier(9);
  struct {
    int32_t formato;
    double x;
    double y;
  } casos[] = {
      {dtLeft | dtTop, 1000, 2000},
      {dtCenter, 1000 + (2000 - ancho) / 2, 2000},
      {dtRight | dtBottom, 3000 - ancho, 2500 - alto},
      {dtCenter | dtVCenter, 1000 + (2000 - ancho) / 2, 2000 + (500 - alto) / 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formato);
    GrabadorImpresora g;
    Printer& p = g.Impresora();
    PonerCourier(p, 9);
    p.CurrentX(77);
    p.DrawText("0123456789", 1000, 2000, 2000, 500, c.formato);
    const auto& t = g->documentos.at(0).paginas[0].textos.at(0);
    EXPECT_EQ("0123456789", t.texto);
    EXPECT_NEAR(c.x, t.x, 1);
    EXPECT_NEAR(c.y, t.y, 1);
    // Unlike Print, DrawText leaves the current position alone.
    EXPECT_EQ(77, p.CurrentX());
  }
}

TEST(Printer, DrawTextCutsWhatPassesItsBox) {
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  PonerCourier(p, 9);
  double caracter = 0.6001 * 9 * 20;
  // The box is one twip short of four characters. "D" starts inside and is kept though its edge
  // passes the box; "E" would start outside and is dropped.
  p.DrawText("ABCDEFGHIJ", 1000, 0, 4 * caracter - 1, 400, dtLeft);
  EXPECT_EQ("ABCD", g->documentos.at(0).paginas[0].textos.at(0).texto);
}

TEST(Printer, RecordsPicturesAndRefusesFilesThatAreNotPictures) {
  pruebas::CarpetaPrueba carpeta;
  carpeta.Crear("fondo.txt", "no es una imagen");
  GrabadorImpresora g;
  Printer& p = g.Impresora();
  EXPECT_EQ(481, NumeroDeError([&] { p.PaintPicture(carpeta("fondo.txt"), 0, 0, 10, 10); }));
  carpeta.Crear("fondo.bmp", pruebas::BmpNegro());
  p.PaintPicture(carpeta("fondo.bmp"), 0, 0, 11340, 16272);
  p.Print("encima");
  p.EndDoc();
  const auto& pagina = g->documentos.at(0).paginas.at(0);
  // One picture, not two: the refused file left nothing on the page.
  ASSERT_EQ(1u, pagina.imagenes.size());
  EXPECT_EQ(carpeta("fondo.bmp"), pagina.imagenes[0].fichero);
  EXPECT_EQ(11340, pagina.imagenes[0].destino.ancho);
  EXPECT_EQ(1u, pagina.textos.size());
}

// A recorder makes its own Printer the one in force while it lives, then restores whichever was
// there before. Recorders must therefore end in the reverse order of their making, as nested
// scopes do.
TEST(Printer, GuardPutsBackThePrinterInForce) {
  Printer* fuera = &ImpresoraEnVigor();
  {
    GrabadorImpresora g;
    EXPECT_EQ(&g.Impresora(), &ImpresoraEnVigor());
    {
      GrabadorImpresora otro;
      EXPECT_EQ(&otro.Impresora(), &ImpresoraEnVigor());
    }
    EXPECT_EQ(&g.Impresora(), &ImpresoraEnVigor());
  }
  EXPECT_EQ(fuera, &ImpresoraEnVigor());
}

}  // namespace
}  // namespace plataforma
