/*
 * Prints through ServicioImpresionImagenes, which turns each page into a picture file, then reads
 * the files back and looks at their pixels. The service takes the file names in page order, the
 * dots per inch and whether the background is transparent. Files are read only after EndDoc.
 * Positions are given in twips, and the two pixel helpers convert them for pictures of 144 dots an
 * inch only.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include "plataforma/impresora/Printer.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

// A printer that draws its pages into pictures of the test's folder, with
// the default margin (a printable area of 11340 x 16272 twips).
class ImpresoraImagenes : public ::testing::Test {
 protected:
  // The margin variable is held without a value for the length of the test, so a setting in the
  // environment cannot change the expected sizes.
  ImpresoraImagenes() : margen_("QZ_MARGEN_IMPRESORA", std::nullopt) {}

  QImage Leer(const std::string& nombre) {
    // A file that is missing or cannot be read gives a null image, not an error.
    return QImage(QString::fromStdString(carpeta_(nombre)));
  }

  pruebas::CarpetaPrueba carpeta_;
  pruebas::VariableEntorno margen_;
};

// A pixel of a picture at 144 dots an inch (a tenth of a pixel a twip).
QColor Pixel(const QImage& imagen, double x, double y) {
  return imagen.pixelColor(static_cast<int>(x / 10), static_cast<int>(y / 10));
}

// How many pixels of the rectangle (in twips) are not the background.
int Tinta(const QImage& imagen, double x, double y, double ancho, double alto) {
  // The corner pixel stands for the background, so a test must draw nothing there if its counts
  // are to mean anything.
  const QColor fondo = imagen.pixelColor(0, 0);
  int n = 0;
  for (int j = static_cast<int>(y / 10); j < static_cast<int>((y + alto) / 10); ++j) {
    // The far edges are left out: X 5950 with a width of 100 looks at columns 595 to 604.
    for (int i = static_cast<int>(x / 10); i < static_cast<int>((x + ancho) / 10); ++i) {
      n += imagen.pixelColor(i, j) != fondo ? 1 : 0;
    }
  }
  return n;
}

TEST_F(ImpresoraImagenes, EachPageIsAPictureOfThePrintableAreaInItsFile) {
  Printer p(ServicioImpresionImagenes({carpeta_("hoja1.png"), carpeta_("HOJA2.BMP")}, 144, true));
  EXPECT_EQ(kImpresoraImagenes, p.DeviceName());
  p.ForeColor(0x502D1E);
  p.Line(1000, 1000, 5000, 3000, 0xE8DAD2, FormaLinea::CajaRellena);
  p.Line(6000, 1000, 10000, 3000, std::nullopt, FormaLinea::Caja);
  p.FontName("Arial");
  p.FontSize(14);
  p.CurrentX(1000);
  p.CurrentY(5000);
  p.Print("Texto de la hoja");
  p.Orientation(vbPRORLandscape);
  p.NewPage();
  p.Print("Apaisada");
  p.EndDoc();

  QImage primera = Leer("hoja1.png");
  ASSERT_FALSE(primera.isNull());
  // 11340 / 10 gives 1134 and 16272 / 10 gives 1627, the fraction being dropped.
  EXPECT_EQ(1134, primera.width());
  EXPECT_EQ(1627, primera.height());
  EXPECT_TRUE(primera.hasAlphaChannel());
  EXPECT_EQ(0, Pixel(primera, 500, 500).alpha());
  // The low byte of a colour is red: 0xE8DAD2 is red 0xD2 (210), green 0xDA (218) and blue 0xE8
  // (232).
  EXPECT_EQ(QColor(210, 218, 232), Pixel(primera, 3000, 2000));
  EXPECT_EQ(0, Pixel(primera, 8000, 2000).alpha()) << "a box is only outlined";
  EXPECT_GT(Tinta(primera, 5950, 1500, 100, 1000), 0) << "its left side";
  EXPECT_GT(Tinta(primera, 1000, 5000, 3000, 350), 100) << "the text";
  EXPECT_EQ(0, Tinta(primera, 1000, 5400, 3000, 350));

  QImage segunda = Leer("HOJA2.BMP");
  ASSERT_FALSE(segunda.isNull());
  EXPECT_EQ(QImage::Format_Indexed8, segunda.format());
  EXPECT_EQ(1627, segunda.width());
  EXPECT_EQ(1134, segunda.height());
  EXPECT_EQ(QColor(Qt::white), segunda.pixelColor(0, 0)) << "transparent is white in a BMP";
}

TEST_F(ImpresoraImagenes, PagesStartWhiteWithoutTransparencyAndDotsSetTheSize) {
  Printer p(ServicioImpresionImagenes({carpeta_("borrador.png")}, 36, false));
  p.Print("x");
  p.EndDoc();
  QImage imagen = Leer("borrador.png");
  // At 36 dots a pixel covers 40 twips: 11340 / 40 = 283.5 and 16272 / 40 = 406.8, both cut down.
  EXPECT_EQ(283, imagen.width());
  EXPECT_EQ(406, imagen.height());
  EXPECT_EQ(QColor(Qt::white), imagen.pixelColor(200, 300));
}

TEST_F(ImpresoraImagenes, TurnedTextRisesFromItsCell) {
  Printer p(ServicioImpresionImagenes({carpeta_("girada.png")}, 144, true));
  p.FontName("Arial");
  p.FontSize(20);
  p.FontEscapement(900);
  p.CurrentX(5000);
  p.CurrentY(8000);
  p.Print("BORRADOR");
  p.EndDoc();
  QImage imagen = Leer("girada.png");
  // Turned by 90 degrees, the text runs upwards from Y 8000. Its length becomes the height of the
  // rectangle and its line height the width.
  EXPECT_GT(Tinta(imagen, 5000, 8000 - p.TextWidth("BORRADOR"), p.TextHeight("B"),
                  p.TextWidth("BORRADOR")),
            200);
  EXPECT_EQ(0, Tinta(imagen, 5000, 8000, 4000, 2000))
      << "nothing to the right of or below its start";
}

TEST_F(ImpresoraImagenes, RefusesWhatItCannotDraw) {
  EXPECT_EQ(5, pruebas::NumeroDeError([] { ServicioImpresionImagenes({"a.png"}, 0, true); }));
  EXPECT_EQ(5, pruebas::NumeroDeError([] { ServicioImpresionImagenes({"a.png"}, 601, true); }));
  {
    Printer p(ServicioImpresionImagenes({carpeta_("una.png")}, 72, true));
    p.Print("una");
    // One name was given and the first page has taken it, so a second page has no file to go to.
    EXPECT_EQ(482, pruebas::NumeroDeError([&] { p.NewPage(); }));
  }
  Printer p(ServicioImpresionImagenes({carpeta_("no/existe/hoja.png")}, 72, true));
  p.Print("una");
  // Print succeeds because the folder matters only when the picture is written, at EndDoc.
  EXPECT_EQ(75, pruebas::NumeroDeError([&] { p.EndDoc(); }));
  EXPECT_EQ(482, pruebas::NumeroDeError([] {
              // Both steps are inside the call, so the check holds whichever of them raises the
              // error.
              Printer sinFicheros(ServicioImpresionImagenes({}, 72, true));
              sinFicheros.Print("nada");
            }));
}

}  // namespace
}  // namespace plataforma
