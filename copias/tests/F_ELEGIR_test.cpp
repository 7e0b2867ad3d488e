/*
 * Checks the window that picks the backup to restore by opening it modally on a test folder and
 * working its controls. Preparar sets language, folder and one filter before the window is shown;
 * a second function acts while it is open, and the outcome is read from the returned object once
 * it has closed. The cajas recorder answers the data-loss question and keeps the boxes shown, so
 * loops that count boxes clear it on each round.
 */
#include "copias/interno/F_ELEGIR.h"

#include <string>
#include <vector>

#include "copias/tests/EntornoDialogos.h"

namespace QZCopias::prueba {
namespace {

using interno::F_ELEGIR;

// The expected texts are spelt out here instead of being taken from the code under test, so a
// change of wording there makes a check fail. The space before the comma belongs to the text.
constexpr const char* kPreguntaCas =
    "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en "
    "este momento , siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?";
constexpr const char* kPreguntaEus =
    "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta "
    "haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?";
constexpr const char* kTituloCas = "Seleccionar el fichero de copia de seguridad para restaurar";
constexpr const char* kTituloEus =
    "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia";

class F_ELEGIRTest : public EntornoDialogos {
 protected:
  // The window as the backup manager prepares it, in C:\DATOS.
  static std::function<void(F_ELEGIR&)> Preparar(const std::string& idioma = "C",
                                                 const std::string& ruta = "C:\\DATOS") {
    // Copies both strings, so the returned function does not depend on how long the caller's
    // arguments live.
    return [=](F_ELEGIR& f) {
      f.strIdioma(idioma);
      f.strPathDefecto(ruta);
      // The double space in the Basque description is deliberate test data: the filter box has to
      // list it unchanged.
      f.AddExtension("*.QRT", "Copia de seguridad", "Segurtasun  kopia");
    };
  }
  static std::vector<std::string> Ficheros(const F_ELEGIR& f) {
    std::vector<std::string> nombres;
    for (int32_t i = 0; i < f.Archivo->ListCount(); ++i) nombres.push_back(f.Archivo->List(i));
    return nombres;
  }
  // Clicks the file of that name in the file list.
  static void ClicFichero(F_ELEGIR& f, const std::string& nombre) {
    // The name must match exactly, case included; when it is not listed, nothing is clicked and
    // the check below fails.
    for (int32_t i = 0; i < f.Archivo->ListCount(); ++i) {
      if (f.Archivo->List(i) == nombre) f.Archivo->ClicEntrada(i);
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed, but the calling
    // function goes on.
    ASSERT_EQ(nombre, f.Archivo->FileName());
  }
};

TEST_F(F_ELEGIRTest, OpensInTheFolderWithTheFiltersInItsLanguage) {
  struct Caso {
    std::string idioma, titulo, aceptar, cancelar, filtro, todos;
  };
  // The lower-case "e" row shows that the language letter is compared exactly, as it gets the
  // Spanish texts.
  for (const Caso& c :
       std::vector<Caso>{{"C", kTituloCas, "&Aceptar", "&Cancelar", "Copia de seguridad (*.QRT)",
                          "Todos los archivos (*.*)"},
                         {"E", kTituloEus, "&Onartu", "&Ezeztatu", "Segurtasun  kopia (*.QRT)",
                          "Artxivo Guztiak (*.*)"},
                         {"e", kTituloCas, "&Aceptar", "&Cancelar", "Copia de seguridad (*.QRT)",
                          "Todos los archivos (*.*)"}}) {
    SCOPED_TRACE(c.idioma);
    Mostrar<F_ELEGIR>(Preparar(c.idioma), [&](F_ELEGIR& f) {
      EXPECT_EQ(c.titulo, f.Caption());
      EXPECT_EQ(c.aceptar, f.cmd(0).Caption());
      EXPECT_EQ(c.cancelar, f.cmd(1).Caption());
      ASSERT_EQ(2, f.cboExtension->ListCount());
      EXPECT_EQ(c.filtro, f.cboExtension->List(0));
      // The filter for every file comes after the caller's one, which stays the chosen entry.
      EXPECT_EQ(c.todos, f.cboExtension->List(1));
      EXPECT_EQ(0, f.cboExtension->ListIndex());
      EXPECT_EQ("c:", f.Unidad->Drive());
      EXPECT_EQ("C:\\DATOS", f.Carpeta->Path());
      EXPECT_EQ("C:\\DATOS", f.Archivo->Path());
      // The pattern ignores case, so "b.qrt" matches "*.QRT", while C.MDB and the folders are left
      // out.
      EXPECT_EQ((std::vector<std::string>{"A.QRT", "b.qrt"}), Ficheros(f));
      // No file has been clicked yet, so there is nothing to accept.
      EXPECT_FALSE(f.cmd(0).Enabled());
      EXPECT_EQ(6705, f.Width());
      EXPECT_EQ(3795, f.Height());
    });
  }
  EXPECT_TRUE(cajas->cajas.empty());
}

TEST_F(F_ELEGIRTest, FilterBoxChangesTheFileList) {
  Mostrar<F_ELEGIR>(Preparar(), [&](F_ELEGIR& f) {
    // Setting the index from code has the same effect as a user's choice: the file list takes the
    // new pattern at once.
    f.cboExtension->ListIndex(1);
    EXPECT_EQ("*.*", f.Archivo->Pattern());
    EXPECT_EQ((std::vector<std::string>{"A.QRT", "b.qrt", "C.MDB"}), Ficheros(f));
    f.cboExtension->ListIndex(0);
    EXPECT_EQ((std::vector<std::string>{"A.QRT", "b.qrt"}), Ficheros(f));
  });
  // Without any filter from the caller the all-files filter is listed and chosen.
  Mostrar<F_ELEGIR>([](F_ELEGIR& f) { f.strPathDefecto("C:\\DATOS"); },
                    [&](F_ELEGIR& f) {
                      ASSERT_EQ(1, f.cboExtension->ListCount());
                      EXPECT_EQ("Todos los archivos (*.*)", f.cboExtension->Text());
                      // A.QRT, b.qrt and C.MDB; the Z.QRT inside SUB is not counted, as the list
                      // does not go into subfolders.
                      EXPECT_EQ(3u, Ficheros(f).size());
                    });
}

TEST_F(F_ELEGIRTest, ChoosingAFolderAndAFileAndAnsweringYesAccepts) {
  // The answer has to be queued before the window is shown, because the question comes up during
  // the click on the accept button, while Mostrar is still running.
  cajas->respuestas.push_back(plataforma::vbYes);
  auto f = Mostrar<F_ELEGIR>(Preparar(), [&](F_ELEGIR& f) {
    f.Carpeta->DobleClicEntrada(0);  // SUB, before VACIA
    EXPECT_EQ("C:\\DATOS\\SUB", f.Archivo->Path());
    // Entering a folder chooses no file, so the button waits for the click on Z.QRT.
    EXPECT_FALSE(f.cmd(0).Enabled());
    ClicFichero(f, "Z.QRT");
    EXPECT_TRUE(f.cmd(0).Enabled());
    f.cmd(0).Clic();
  });
  // Read after the window has closed: the shared pointer from Mostrar keeps the object and its
  // results alive.
  EXPECT_TRUE(f->booAceptar());
  EXPECT_EQ("C:\\DATOS\\SUB\\Z.QRT", f->strArchivoEscogido());
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ(kPreguntaCas, cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbYesNo + plataforma::vbInformation, cajas->cajas[0].botones);
  EXPECT_EQ(kTituloCas, cajas->cajas[0].titulo);
}

TEST_F(F_ELEGIRTest, NoCancelAndCloseBoxChooseNothing) {
  // The field preguntas is the number of boxes expected: 1 when the accept button is pressed, 0
  // for the ways out that ask nothing.
  struct Caso {
    std::string nombre;
    std::function<void(F_ELEGIR&)> accion;
    size_t preguntas;
  };
  // Every case selects a file first, so an empty result proves that the choice was dropped and not
  // that none was made.
  auto elegirA = [](F_ELEGIR& f) { ClicFichero(f, "A.QRT"); };
  for (const Caso& c : std::vector<Caso>{{"No",
                                          [&](F_ELEGIR& f) {
                                            elegirA(f);
                                            f.cmd(0).Clic();
                                          },
                                          1},
                                         {"Cancel",
                                          [&](F_ELEGIR& f) {
                                            elegirA(f);
                                            f.cmd(1).Clic();
                                          },
                                          0},
                                         {"close box",
                                          [&](F_ELEGIR& f) {
                                            elegirA(f);
                                            f.CerrarConAspa();
                                          },
                                          0},
                                         {"left open", elegirA, 0}}) {
    SCOPED_TRACE(c.nombre);
    cajas->cajas.clear();
    // Replaces the queue instead of adding to it, since the cases that ask nothing leave their
    // answer unused for the next round.
    cajas->respuestas.assign({plataforma::vbNo});
    auto f = Mostrar<F_ELEGIR>(Preparar(), c.accion);
    EXPECT_FALSE(f->booAceptar());
    EXPECT_EQ("", f->strArchivoEscogido());
    EXPECT_EQ(c.preguntas, cajas->cajas.size());
  }
}

TEST_F(F_ELEGIRTest, QuestionIsBasqueForAnyLetterOtherThanC) {
  // With "c" and the empty text the two language rules part: the question is Spanish only for "C",
  // the title Basque only for "E". These rounds therefore expect a Basque question under a Spanish
  // title.
  for (const std::string idioma : {"E", "c", ""}) {
    SCOPED_TRACE(idioma);
    cajas->cajas.clear();
    Mostrar<F_ELEGIR>(Preparar(idioma), [&](F_ELEGIR& f) {
      ClicFichero(f, "b.qrt");
      f.cmd(0).Clic();
    });
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ(kPreguntaEus, cajas->cajas[0].texto);
    EXPECT_EQ(idioma == "E" ? kTituloEus : kTituloCas, cajas->cajas[0].titulo);
  }
}

TEST_F(F_ELEGIRTest, OkStaysEnabledAfterAFolderChangeAndGivesTheFolderAlone) {
  struct Caso {
    std::string destino, esperado;
  };
  // VACIA gets a final separator, while "C:\" already has one and stays as it is.
  for (const Caso& c :
       std::vector<Caso>{{"C:\\DATOS\\VACIA", "C:\\DATOS\\VACIA\\"}, {"C:\\", "C:\\"}}) {
    SCOPED_TRACE(c.destino);
    cajas->respuestas.assign({plataforma::vbYes});
    auto f = Mostrar<F_ELEGIR>(Preparar(), [&](F_ELEGIR& f) {
      ClicFichero(f, "A.QRT");
      // Moving to another folder empties the file name but leaves the button enabled, so the path
      // reported is made from the folder alone.
      f.Carpeta->Path(c.destino);
      EXPECT_TRUE(f.cmd(0).Enabled());
      EXPECT_EQ("", f.Archivo->FileName());
      f.cmd(0).Clic();
    });
    EXPECT_TRUE(f->booAceptar());
    EXPECT_EQ(c.esperado, f->strArchivoEscogido());
  }
}

TEST_F(F_ELEGIRTest, MissingFolderShowsFormLoadBoxAndStaysOnTheDrive) {
  Mostrar<F_ELEGIR>(Preparar("C", "C:\\NOEXISTE"), [&](F_ELEGIR& f) {
    EXPECT_EQ("c:", f.Unidad->Drive());
    // The drive was set before the folder failed, so the folder list is left at the root of C:.
    EXPECT_EQ("C:\\", f.Carpeta->Path());
    EXPECT_EQ(kTituloCas, f.Caption());  // the opening goes on
    EXPECT_FALSE(f.cmd(0).Enabled());
  });
  // The failure gives exactly one box, with the platform's text for a missing path, and does not
  // stop the window from opening.
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("No se ha encontrado la ruta de acceso", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  EXPECT_EQ("Form Load", cajas->cajas[0].titulo);
}

TEST_F(F_ELEGIRTest, SavesPicturesInBothLanguages) {
  // Both languages are drawn because their texts differ in length, and Retratar also fails when a
  // text is cut off in the window.
  for (const std::string idioma : {"C", "E"}) {
    Mostrar<F_ELEGIR>(Preparar(idioma), [&](F_ELEGIR& f) {
      // A file is selected first so that the picture shows the window with its accept button
      // enabled.
      ClicFichero(f, "b.qrt");
      Retratar(f, "F_ELEGIR_" + idioma);
    });
  }
}

}  // namespace
}  // namespace QZCopias::prueba
