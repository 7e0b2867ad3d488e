/*
 * Tests the INI file routines against a temporary folder, and the routine that turns Enter into a
 * move of focus against a small form. The INI tests share a fixture that redirects the Windows
 * folder through an environment variable, so what they write can be read back from the test
 * folder. Message boxes are caught by a recorder, which lets the tests check their text as well as
 * their absence.
 */
#include "tramites/marco/B_Utilidades_Comun.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "pruebas/CarpetaPrueba.h"

namespace {

using namespace QZTramites::B_Utilidades_Comun;

class B_Utilidades_ComunTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process: it is overwritten for each test and removed in
  // TearDown, so that later tests don't inherit this folder.
  void SetUp() override { ::setenv("QZ_WINDIR", carpeta_("windows").c_str(), 1); }
  void TearDown() override { ::unsetenv("QZ_WINDIR"); }
  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::GrabadorMensajes cajas_;
};

TEST_F(B_Utilidades_ComunTest, BuildsIniPaths) {
  std::string windows = strDirectorioWindows();
  EXPECT_EQ(plataforma::RutaSistema(carpeta_("windows")), windows);
  // The blanks around both parts are dropped and the folder mark is recognised in lower case too.
  EXPECT_EQ(windows + "\\QRT.INI", strRutaIni(" ($windir) ", " QRT.INI "));
  EXPECT_EQ("C:\\X\\QRT.INI", strRutaIni("C:\\X", "QRT.INI"));
  EXPECT_EQ("C:\\X\\QRT.INI", strRutaIni("C:\\X\\", "QRT.INI"));
  // An empty folder stands for the current directory, not for the root.
  EXPECT_EQ(plataforma::RutaSistema(std::filesystem::current_path().string()) + "\\QRT.INI",
            strRutaIni("", "QRT.INI"));
  EXPECT_EQ("", strCortarBuffer("abc", 0));
  // The length counts characters, not bytes: "ñb" is two characters but three bytes in UTF-8.
  EXPECT_EQ("ñb", strCortarBuffer("ñbc", 2));
}

TEST_F(B_Utilidades_ComunTest, WritesAndReadsTheWindowsFolderIni) {
  EXPECT_EQ("defecto", strLeerIni("($WINDIR)", "QRT.INI", "OPCIONES IMPRESION", "LOC", "defecto"));
  EscribirIni("($WINDIR)", "QRT.INI", "OPCIONES IMPRESION", "LOC", "DONOSTIA");
  // Section and key are found whatever their case. The default is empty here, so the answer can
  // only have come from the file.
  EXPECT_EQ("DONOSTIA", strLeerIni("($WINDIR)", "QRT.INI", "opciones impresion", "loc", ""));
  EXPECT_EQ("[OPCIONES IMPRESION]\r\nLOC=DONOSTIA\r\n", carpeta_.Leer("windows/QRT.INI"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(B_Utilidades_ComunTest, ReadsAtMost1023Characters) {
  // The value is longer than the limit, so the cut to 1023 is seen when it is read back.
  EscribirIni("($WINDIR)", "QRT.INI", "S", "K", std::string(1500, 'a'));
  EXPECT_EQ(std::string(1023, 'a'), strLeerIni("($WINDIR)", "QRT.INI", "S", "K", ""));
}

// A value with a line break used to reach the file as a line of its own,
// which read back as another key or section.
TEST_F(B_Utilidades_ComunTest, RefusesLineBreaksAndKeepsTheFile) {
  EscribirIni("($WINDIR)", "QRT.INI", "S", "K", "uno");
  // Written as it stands, this value would add a section OTRA with a key K of its own.
  EscribirIni("($WINDIR)", "QRT.INI", "S", "K", "dos\r\n[OTRA]\r\nK=tres");
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("El valor no puede contener saltos de línea", cajas_->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
  EXPECT_EQ("Escribir INI", cajas_->cajas[0].titulo);
  // The refused write leaves the earlier value in the file, byte for byte.
  EXPECT_EQ("[S]\r\nK=uno\r\n", carpeta_.Leer("windows/QRT.INI"));
}

}  // namespace

namespace QZTramites {
namespace {

class FormDosCajas : public plataforma::formas::Form {
 public:
  FormDosCajas() : Form("FormDosCajas") {
    Move(0, 0, 3000, 1500);
    txt(0).Move(120, 120, 2000, 315);
    txt(1).Move(120, 600, 2000, 315);
  }
  // Indexes 0 and 1 give the two boxes of the control array, which the test expects to follow each
  // other in tab order.
  plataforma::formas::Matriz<plataforma::formas::TextBox> txt{*this, "txt", {0, 1}};
};

// Enter moves the focus on as Tab does and goes nowhere itself; with no
// active form only the key is discarded.
TEST(EnviarTecla_Tab, MovesTheFocusToTheNextTabStopAndDiscardsTheKey) {
  plataforma::GrabadorMensajes cajas;
  int16_t tecla = plataforma::formas::vbKeyReturn;
  // No form has been shown yet, so this call covers the case without an active form: the key,
  // passed by reference, still becomes 0.
  B_Utilidades_Comun::EnviarTecla_Tab(tecla);
  EXPECT_EQ(0, tecla);
  auto f = std::make_shared<FormDosCajas>();
  f->Show();
  // Showing the form gives the focus to the first box; the move checked below depends on that
  // start.
  ASSERT_EQ(&f->txt(0), f->ActiveControl());
  tecla = plataforma::formas::vbKeyReturn;
  B_Utilidades_Comun::EnviarTecla_Tab(tecla);
  EXPECT_EQ(0, tecla);
  EXPECT_EQ(&f->txt(1), f->ActiveControl());
  f->Unload();
  EXPECT_TRUE(cajas->cajas.empty());
}

}  // namespace
}  // namespace QZTramites
