/*
 * Checks the committed definition file and page images against the layout tables, then runs the
 * whole generation into a test folder. The definitions are compared in full, the images only by
 * size or by whether they load. After a change to the tables the committed data must therefore be
 * generated again.
 */
#include "tramites/herramientas/HojasImpresas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <sstream>

#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "pruebas/CarpetaPrueba.h"

namespace {

using namespace QZTramites;

const std::string kDatos = QZ_TRAMITES_DATOS;

// The committed definition file is the one the layout tables write, so the
// page images drawn from the same tables match it.
TEST(HojasImpresas, CommittedDefinitionsAreTheDrawnLayouts) {
  EXPECT_EQ(herramientas::TextoDefiniciones(),
            plataforma::DeWindows1252(plataforma::LeerBytes(kDatos + "/_PRN/DEF_IMP_WJ.TXT")));
}

TEST(HojasImpresas, EveryPageImageIsAPictureOfTheA4Area) {
  plataforma::qt::AsegurarAplicacion();
  std::istringstream texto(herramientas::TextoDefiniciones());
  int hojas = 0;
  for (std::string linea; std::getline(texto, linea);) {
    if (linea.rfind("HOJA ", 0) != 0) continue;
    ++hojas;
    // The HOJA line ends in the image name, as in "HOJA 1 REQ_C.PNG".
    const std::string imagen = linea.substr(linea.rfind(' ') + 1);
    SCOPED_TRACE(imagen);
    QImage leida(QString::fromStdString(kDatos + "/_WMF/" + imagen));
    ASSERT_FALSE(leida.isNull());
    // The area of 11340 x 16272 twips at 10 twips a dot; the height of 1627.2 loses its fraction.
    EXPECT_EQ(1134, leida.width());
    EXPECT_EQ(1627, leida.height());
  }
  EXPECT_EQ(8, hojas);
}

TEST(HojasImpresas, WritesDefinitionsImagesAndDraft) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  herramientas::GenerarHojas(carpeta(""));
  EXPECT_EQ(plataforma::LeerBytes(kDatos + "/_PRN/DEF_IMP_WJ.TXT"),
            plataforma::LeerBytes(carpeta("_PRN/DEF_IMP_WJ.TXT")));
  // The first and last pages of the list, and the draft, which has a printer of its own.
  for (const char* f : {"_WMF/REQ_C.PNG", "_WMF/RECU2_E.PNG", "_WMF/BOR.BMP"}) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(QImage(QString::fromStdString(carpeta(f))).isNull());
  }
}

}  // namespace
