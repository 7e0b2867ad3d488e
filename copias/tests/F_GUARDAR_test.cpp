/*
 * Works the save dialog as a user would and checks the window and the path it hands back. Each
 * test gives Mostrar a function from Preparar, which sets language, folder and proposed name, and
 * a second one that works the controls. The answer is read from the returned form through
 * booAceptar and strArchivoEscogido, so it has to outlast the time the window is on screen. The
 * tests that change folder rely on SUB and VACIA below C:\DATOS.
 */
#include "copias/interno/F_GUARDAR.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

#include "copias/tests/EntornoDialogos.h"

namespace QZCopias::prueba {
namespace {

using interno::F_GUARDAR;

constexpr const char* kTituloCas =
    "Indicar el nombre del fichero donde crear la copia de seguridad";
constexpr const char* kTituloEus = "Adierazi segurtasun kopia gordeko den fitxategiaren izena";

class F_GUARDARTest : public EntornoDialogos {
 protected:
  // The window as the backup manager prepares it, in C:\DATOS.
  static std::function<void(F_GUARDAR&)> Preparar(const std::string& idioma = "C",
                                                  const std::string& ruta = "C:\\DATOS") {
    // Captures by value, so the returned function carries its own copies of language and folder
    // and does not depend on the arguments, often temporaries, staying alive.
    return [=](F_GUARDAR& f) {
      f.strIdioma(idioma);
      f.strPathDefecto(ruta);
      f.strArchivoDefecto("Copia Seguridad 600 2004");
    };
  }
};

TEST_F(F_GUARDARTest, OpensWithTheProposedNameInItsLanguage) {
  struct Caso {
    std::string idioma, titulo, aceptar, cancelar;
  };
  // An empty language letter has to give the same Spanish texts as "C"; of these three letters
  // just "E" gives Basque.
  for (const Caso& c : std::vector<Caso>{{"C", kTituloCas, "&Aceptar", "&Cancelar"},
                                         {"E", kTituloEus, "&Onartu", "&Ezeztatu"},
                                         {"", kTituloCas, "&Aceptar", "&Cancelar"}}) {
    SCOPED_TRACE(c.idioma);
    Mostrar<F_GUARDAR>(Preparar(c.idioma), [&](F_GUARDAR& f) {
      EXPECT_EQ(c.titulo, f.Caption());
      EXPECT_EQ(c.aceptar, f.cmd(0).Caption());
      EXPECT_EQ(c.cancelar, f.cmd(1).Caption());
      EXPECT_EQ("Copia Seguridad 600 2004", f.txtArchivo->Text());
      EXPECT_EQ("c:", f.Unidad->Drive());
      EXPECT_EQ("C:\\DATOS", f.Carpeta->Path());
      EXPECT_TRUE(f.cmd(0).Enabled());
      EXPECT_EQ(5565, f.Width());
      EXPECT_EQ(3720, f.Height());
    });
  }
}

TEST_F(F_GUARDARTest, NameBoxGivesTheBackupPathWithItsExtension) {
  struct Caso {
    std::string escrito, esperado;
  };
  // The name is trimmed, cut at its first dot and given .QRT: "a.b.c" is cut to "a" and becomes
  // a.QRT, while ".zip" has nothing before the dot and leaves just .QRT.
  for (const Caso& c : std::vector<Caso>{{"  COPIA  ", "C:\\DATOS\\SUB\\COPIA.QRT"},
                                         {"copia.zip", "C:\\DATOS\\SUB\\copia.QRT"},
                                         {"Copia.qrt", "C:\\DATOS\\SUB\\Copia.QRT"},
                                         {"a.b.c", "C:\\DATOS\\SUB\\a.QRT"},
                                         {"x.", "C:\\DATOS\\SUB\\x.QRT"},
                                         {".zip", "C:\\DATOS\\SUB\\.QRT"}}) {
    SCOPED_TRACE(c.escrito);
    auto f = Mostrar<F_GUARDAR>(Preparar(), [&](F_GUARDAR& f) {
      // Moves the list from C:\DATOS into SUB, so the expected paths show that the folder is taken
      // from the list and not from the one set with strPathDefecto.
      f.Carpeta->DobleClicEntrada(0);  // SUB
      f.txtArchivo->Text(c.escrito);
      EXPECT_TRUE(f.cmd(0).Enabled());
      f.cmd(0).Clic();
    });
    EXPECT_TRUE(f->booAceptar());
    EXPECT_EQ(c.esperado, f->strArchivoEscogido());
  }
  EXPECT_TRUE(cajas->cajas.empty());
}

// The name box through the keyboard: what is typed or pasted (Ctrl+V) is the
// name chosen, and a box emptied with Ctrl+A and Delete disables Ok.
TEST_F(F_GUARDARTest, TypedAndPastedNamesAreTheNameChosen) {
  struct Caso {
    const char* que;
    std::function<void(F_GUARDAR&)> escribir;
    const char* esperado;
  } casos[] = {
      {"typed", [](F_GUARDAR& f) { f.txtArchivo->Teclear("MIA"); }, "C:\\DATOS\\MIA.QRT"},
      {"pasted",
       [](F_GUARDAR& f) {
         // The blanks and the other extension make this case run the trimming and the change of
         // extension as well.
         QGuiApplication::clipboard()->setText("  PEGADA.zip ");
         f.txtArchivo->PulsarTecla('V', plataforma::formas::vbCtrlMask);
       },
       "C:\\DATOS\\PEGADA.QRT"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto f = Mostrar<F_GUARDAR>(Preparar(), [&](F_GUARDAR& f) {
      f.txtArchivo->SetFocus();
      f.txtArchivo->PulsarTecla('A', plataforma::formas::vbCtrlMask);
      f.txtArchivo->PulsarTecla(plataforma::formas::vbKeyDelete);
      EXPECT_EQ("", f.txtArchivo->Text());
      EXPECT_FALSE(f.cmd(0).Enabled());
      c.escribir(f);
      EXPECT_TRUE(f.cmd(0).Enabled());
      f.cmd(0).Clic();
    });
    EXPECT_TRUE(f->booAceptar());
    EXPECT_EQ(c.esperado, f->strArchivoEscogido());
  }
}

// Ok follows the trimmed text at each change: three blanks count as empty, " n " does not. Since
// Ok is never accepted here, the path stays empty even though a valid name stood in the box for a
// moment.
TEST_F(F_GUARDARTest, BlankNameDisablesOk) {
  auto f = Mostrar<F_GUARDAR>(Preparar(), [&](F_GUARDAR& f) {
    f.txtArchivo->Text("   ");
    EXPECT_FALSE(f.cmd(0).Enabled());
    f.cmd(0).Clic();  // a disabled button does nothing
    EXPECT_TRUE(f.Visible());
    f.txtArchivo->Text(" n ");
    EXPECT_TRUE(f.cmd(0).Enabled());
    f.txtArchivo->Text("");
    EXPECT_FALSE(f.cmd(0).Enabled());
  });
  EXPECT_FALSE(f->booAceptar());
  EXPECT_EQ("", f->strArchivoEscogido());
}

TEST_F(F_GUARDARTest, CancelAndCloseBoxChooseNothing) {
  for (bool aspa : {false, true}) {
    SCOPED_TRACE(aspa);
    auto f = Mostrar<F_GUARDAR>(Preparar(), [&](F_GUARDAR& f) {
      if (aspa) {
        f.CerrarConAspa();
      } else {
        f.cmd(1).Clic();
      }
    });
    EXPECT_FALSE(f->booAceptar());
    EXPECT_EQ("", f->strArchivoEscogido());
    EXPECT_FALSE(f->Visible());
  }
}

TEST_F(F_GUARDARTest, MissingFolderShowsFormLoadBoxAndGoesOn) {
  // With the folder missing, the list falls back to the root of C:, and title and proposed name
  // are set all the same. Ok then joins root and name without doubling the backslash that "C:\"
  // already has.
  auto f = Mostrar<F_GUARDAR>(Preparar("C", "C:\\NOEXISTE"), [&](F_GUARDAR& f) {
    EXPECT_EQ("C:\\", f.Carpeta->Path());
    EXPECT_EQ("Copia Seguridad 600 2004", f.txtArchivo->Text());
    EXPECT_EQ(kTituloCas, f.Caption());
    f.cmd(0).Clic();
  });
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("No se ha encontrado la ruta de acceso", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  EXPECT_EQ("Form Load", cajas->cajas[0].titulo);
  EXPECT_EQ("C:\\Copia Seguridad 600 2004.QRT", f->strArchivoEscogido());
}

TEST_F(F_GUARDARTest, KeyboardMovesThroughTheFolderList) {
  auto f = Mostrar<F_GUARDAR>(Preparar(), [&](F_GUARDAR& f) {
    f.Carpeta->PulsarTecla(plataforma::formas::vbKeyDown);  // from DATOS to SUB
    f.Carpeta->PulsarTecla(plataforma::formas::vbKeyDown);  // VACIA
    // Return opens the highlighted folder, and Ok then joins the proposed name to that folder.
    f.Carpeta->PulsarTecla(plataforma::formas::vbKeyReturn);
    EXPECT_EQ("C:\\DATOS\\VACIA", f.Carpeta->Path());
    f.cmd(0).Clic();
  });
  EXPECT_EQ("C:\\DATOS\\VACIA\\Copia Seguridad 600 2004.QRT", f->strArchivoEscogido());
}

TEST_F(F_GUARDARTest, SavesPicturesInBothLanguages) {
  // Each literal becomes a std::string here because the picture name is built with +, which cannot
  // join two char pointers.
  for (const std::string idioma : {"C", "E"}) {
    Mostrar<F_GUARDAR>(Preparar(idioma), [&](F_GUARDAR& f) { Retratar(f, "F_GUARDAR_" + idioma); });
  }
}

}  // namespace
}  // namespace QZCopias::prueba
