/*
 * Checks the string and file helpers: searching from the end, splitting paths, comparing, deleting
 * and creating. The file tests work in a CarpetaPrueba folder and set up a GrabadorMensajes before
 * calling the helpers, so that cajas tells whether a message box came up. The helpers differ in
 * this: comparing with a missing file shows a box, while deleting one just returns false.
 */
#include "copias/interno/KMV_FIC.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "copias/interno/KMV_STR.h"
#include "plataforma/MsgBox.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZCopias {
namespace {

// Positions count from 1 and in characters, with 0 for not found: the last ñ of "ñaña" is at 3,
// though it is the fourth byte in UTF-8. Just the first character of the second argument is
// searched, so ".Z" finds the last dot.
TEST(KMV_STR, FindsLastOccurrenceOfFirstCharacter) {
  struct {
    const char* texto;
    const char* caracter;
    int32_t posicion;
  } casos[] = {{"A\\B\\C", "\\", 4}, {"A\\B\\C", "", 0}, {"", "\\", 0},       {"ABC", "x", 0},
               {"aAa", "A", 2},      {"ñaña", "ñ", 3},   {"A.B.MDB", ".Z", 4}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " | " + c.caracter);
    EXPECT_EQ(c.posicion, KMV_STR::strBurcarCaracterDesdeElFinal(c.texto, c.caracter));
  }
}

// The extension starts at the last dot, so "A.B.MDB" gives "A.B". The folder keeps its closing
// backslash, so folder and name put together give the trimmed path again.
TEST(KMV_FIC, SplitsPaths) {
  struct {
    const char* ruta;
    const char* carpeta;
    const char* nombre;
    const char* sinExtension;
  } casos[] = {
      {"C:\\DATOS\\CUENTAS.MDB", "C:\\DATOS\\", "CUENTAS.MDB", "CUENTAS"},
      {"  C:\\DATOS\\A.B.MDB  ", "C:\\DATOS\\", "A.B.MDB", "A.B"},
      {"CUENTAS", "", "CUENTAS", "CUENTAS"},
      {"C:\\", "C:\\", "", ""},
      {"C:\\DATOS\\.BAK", "C:\\DATOS\\", ".BAK", ""},
      {"C:\\DATOS\\NOMBRE.", "C:\\DATOS\\", "NOMBRE.", "NOMBRE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    EXPECT_EQ(c.carpeta, KMV_FIC::strExtraerRuta(c.ruta));
    EXPECT_EQ(c.nombre, KMV_FIC::strExtraerNombreFichero(c.ruta));
    EXPECT_EQ(c.sinExtension, KMV_FIC::strNombreSinExtension(c.ruta));
  }
}

TEST(KMV_FIC, ComparesFilesBlockByBlock) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  // Long enough to put the one differing byte at position 5001, so a comparison that ignored the
  // tail would fail.
  const std::string bloque(5000, 'x');
  struct {
    std::string a;
    std::string b;
    bool iguales;
  } casos[] = {
      {"", "", true},
      {bloque, bloque, true},
      {bloque + "1", bloque + "2", false},
      {"abc", "abcd", false},
      {bloque + bloque + "z", bloque + bloque + "z", true},
      {"y" + bloque, "z" + bloque, false},
  };
  plataforma::GrabadorMensajes cajas;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.a.size()) + " " + std::to_string(c.b.size()));
    carpeta.Crear("a", c.a);
    carpeta.Crear("b", c.b);
    EXPECT_EQ(c.iguales, KMV_FIC::booCompararFicheros(carpeta("a"), carpeta("b")));
  }
  EXPECT_TRUE(cajas->cajas.empty());
}

TEST(KMV_FIC, ComparingMissingFileShowsBox) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  carpeta.Crear("a", "x");
  plataforma::GrabadorMensajes cajas;
  EXPECT_FALSE(KMV_FIC::booCompararFicheros(carpeta("a"), carpeta("falta")));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Comparar Ficheros", cajas->cajas[0].titulo);
  EXPECT_EQ("No se ha encontrado el archivo", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
}

TEST(KMV_FIC, DeletesReadOnlyFilesAndReportsMissingOnes) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  carpeta.Crear("solo_lectura", "x");
  // Leaves the file without write permission, which the delete has to cope with. Once deleted, the
  // same path serves as the missing file for the calls that must return false.
  std::filesystem::permissions(carpeta("solo_lectura"), std::filesystem::perms::owner_read);
  plataforma::GrabadorMensajes cajas;
  EXPECT_TRUE(KMV_FIC::booExisteFichero(carpeta("solo_lectura")));
  EXPECT_TRUE(KMV_FIC::booBorrarFichero(carpeta("solo_lectura")));
  EXPECT_FALSE(KMV_FIC::booExisteFichero(carpeta("solo_lectura")));
  EXPECT_FALSE(KMV_FIC::booBorrarFichero(carpeta("solo_lectura")));
  EXPECT_FALSE(KMV_FIC::booQuitarAtributos(carpeta("solo_lectura")));
  EXPECT_TRUE(cajas->cajas.empty());
}

TEST(KMV_FIC, CreatingExistingFolderChangesNothing) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  // The file inside would be lost if an existing folder were emptied or made anew.
  carpeta.Crear("C/dentro", "x");
  plataforma::GrabadorMensajes cajas;
  KMV_FIC::CrearCarpeta(carpeta("C"));
  KMV_FIC::CrearCarpeta(carpeta("NUEVA"));
  EXPECT_EQ("x", carpeta.Leer("C/dentro"));
  EXPECT_TRUE(std::filesystem::is_directory(carpeta("NUEVA")));
  EXPECT_TRUE(cajas->cajas.empty());
}

}  // namespace
}  // namespace QZCopias
