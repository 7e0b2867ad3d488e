/*
 * Checks the rules behind the save and restore dialogs as plain functions, with no window open.
 * The first two tests build the chosen path from folder and name; the last one picks Spanish or
 * Basque texts by the language letter.
 */
#include "copias/interno/ReglasDialogos.h"

#include <gtest/gtest.h>

namespace QZCopias::interno::dialogos {
namespace {

// The name is cut at its first dot, so "a.b.QRT" becomes a.QRT, and a backslash is added just
// where a folder lacks one. An empty name gets no extension and leaves the folder with its
// backslash.
TEST(ReglasDialogos, SaveDialogForcesBackupExtension) {
  struct {
    const char* carpeta;
    const char* nombre;
    const char* ruta;
  } casos[] = {
      {"C:\\COPIAS", "Copia Seguridad 600 2004", "C:\\COPIAS\\Copia Seguridad 600 2004.QRT"},
      {"C:\\", "copia.zip", "C:\\copia.QRT"},
      {"C:\\COPIAS\\", "a.b.QRT", "C:\\COPIAS\\a.QRT"},
      {"C:\\X", "nombre.", "C:\\X\\nombre.QRT"},
      {"C:\\X", ".oculto", "C:\\X\\.QRT"},
      {"C:\\X", "", "C:\\X\\"},
      {"", "solo", "solo.QRT"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.ruta, strArchivoEscogidoGuardar(c.carpeta, c.nombre));
  }
}

// Both parts are trimmed and the extension is left alone. With folder and name empty the result is
// empty too, not a lone backslash.
TEST(ReglasDialogos, RestoreDialogJoinsFolderAndName) {
  struct {
    const char* carpeta;
    const char* nombre;
    const char* ruta;
  } casos[] = {{"C:\\COPIAS", "A.QRT", "C:\\COPIAS\\A.QRT"},
               {"C:\\", "A.QRT", "C:\\A.QRT"},
               {"C:\\COPIAS", "", "C:\\COPIAS\\"},
               {"", "", ""},
               {" C:\\COPIAS", " A.QRT ", "C:\\COPIAS\\A.QRT"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.ruta, strArchivoEscogidoElegir(c.carpeta, c.nombre));
  }
}

TEST(ReglasDialogos, TextsFollowTheLanguageLetter) {
  // Pattern, Spanish text and Basque text, in that order; the double blank must survive. The
  // letter is compared with its case, so "e" gives Spanish and "E" Basque.
  const FiltroCopia copia{"*.QRT", "Copia de seguridad", "Segurtasun  kopia"};
  EXPECT_EQ("Segurtasun  kopia (*.QRT)", EntradaFiltro(copia, "E"));
  EXPECT_EQ("Todos los archivos (*.*)", EntradaFiltro(FiltroTodos(), "e"));
  EXPECT_EQ("Artxivo Guztiak (*.*)", EntradaFiltro(FiltroTodos(), "E"));
  EXPECT_EQ("&Onartu", TextoAceptar("E"));
  EXPECT_EQ("&Cancelar", TextoCancelar(""));
  EXPECT_EQ("Indicar el nombre del fichero donde crear la copia de seguridad", TituloGuardar("c"));
  EXPECT_EQ("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia", TituloElegir("E"));
  // A letter other than "C" and "E" gives Spanish captions but the Basque question.
  EXPECT_EQ("Seleccionar el fichero de copia de seguridad para restaurar", TituloElegir("c"));
  EXPECT_EQ(0u, PreguntaPerdida("c").find("Segurtasun kopia berreskuratzen"));
  EXPECT_EQ(
      "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este "
      "momento , siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?",
      PreguntaPerdida("C"));
}

}  // namespace
}  // namespace QZCopias::interno::dialogos
