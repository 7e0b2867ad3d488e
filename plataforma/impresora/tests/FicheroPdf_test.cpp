/*
 * Checks how a job name becomes a PDF file name, and how the file is created beside others or
 * refused. The creation tests work on real files in a test folder.
 */
#include "plataforma/impresora/interno/FicheroPdf.h"

#include <gtest/gtest.h>

#include "plataforma/ErrorVB.h"
#include "pruebas/CarpetaPrueba.h"

namespace plataforma::interno {
namespace {

TEST(FicheroPdf, NameKeepsTheJobInsideTheFolder) {
  struct {
    const char* trabajo;
    const char* nombre;
  } casos[] = {
      {"Listado Recursos", "Listado Recursos"},
      {"../../etc/passwd", "etcpasswd"},
      {"C:\\WINDOWS\\informe", "C:WINDOWSinforme"},
      {"...", "Documento"},
      {"./.oculto", "oculto"},
      {". . /..", "Documento"},
      {"a\n\tb", "ab"},
      {"", "Documento"},
      {"  Zerrenda Ñandú  ", "Zerrenda Ñandú"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.trabajo);
    EXPECT_EQ(c.nombre, NombreFicheroPdf(c.trabajo));
  }
  // The 250 ASCII bytes before the "ñ" put the cut between whole characters, so exactly 200 bytes
  // remain.
  std::string largo = NombreFicheroPdf(std::string(150, 'x') + std::string(100, 'n') + "ñ");
  EXPECT_EQ(200u, largo.size());
}

TEST(FicheroPdf, CreatesANewFileBesideExistingOnes) {
  pruebas::CarpetaPrueba carpeta;
  carpeta.Crear("pdf/Informe.pdf", "primero");
  EXPECT_EQ(carpeta("pdf/Informe (2).pdf"), CrearFicheroPdf(carpeta("pdf"), "Informe"));
  // The call above really created "Informe (2).pdf", so the same request now moves on to 3.
  EXPECT_EQ(carpeta("pdf/Informe (3).pdf"), CrearFicheroPdf(carpeta("pdf"), "Informe"));
  EXPECT_EQ(carpeta("otra/sub/Nuevo.pdf"), CrearFicheroPdf(carpeta("otra/sub"), "Nuevo"));
  EXPECT_EQ("primero", carpeta.Leer("pdf/Informe.pdf"));
}

TEST(FicheroPdf, FolderThatCannotBeMadeRaises76) {
  pruebas::CarpetaPrueba carpeta;
  // A plain file stands where the parent folder would go, so the subfolder cannot be made.
  carpeta.Crear("fichero", "x");
  try {
    CrearFicheroPdf(carpeta("fichero/pdf"), "Informe");
    FAIL();
  } catch (const ErrorVB& e) {
    EXPECT_EQ(76, e.Number());
  }
}

}  // namespace
}  // namespace plataforma::interno
