/*
 * Starts and ends the global objects of VARGLOBAL against a temporary installation folder, and
 * checks what is left in them. The tests call PRINCIPAL::booInicializar, then look at the globals
 * and the recorded message boxes; several first break one piece of the folder or database. A
 * missing database, table or layout file makes the start answer false with the globals empty,
 * while a missing background or image folder only shows a box.
 */
#include "tramites/nucleo/PRINCIPAL.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "plataforma/Rutas.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tests/CarpetaTramites.h"

namespace {

using namespace QZTramites;
namespace V = QZTramites::VARGLOBAL;

class PRINCIPALTest : public pruebas::CarpetaTramites {
 protected:
  // Ends the globals before the base fixture takes its folder down; Finalizar may be repeated, so
  // tests that already called it are fine.
  void TearDown() override {
    PRINCIPAL::Finalizar();
    CarpetaTramites::TearDown();
  }
  // True only when none of the six pointers is set; a false answer means at least one is.
  static bool Vacio() {
    return !V::objConexion && !V::objTextos && !V::objPantallas && !V::objMemoria &&
           !V::objAccesos && !V::objImpresion;
  }
};

TEST_F(PRINCIPALTest, StartsEveryFrameworkObjectAndEndsThemAll) {
  ASSERT_TRUE(PRINCIPAL::booInicializar(false));
  EXPECT_TRUE(cajas_->cajas.empty());
  ASSERT_FALSE(Vacio());
  EXPECT_EQ("Nahitaezko datu bat falta da", V::objTextos->strLiteral("GRV", 1, "E"));
  EXPECT_EQ("", V::objImpresion->strFondo());
  EXPECT_EQ(plataforma::RutaSistema(carpeta_("_WJ")) + "\\_WMF",
            V::objImpresion->strCarpetaImagenes());
  // A weak pointer does not keep the connection alive, so its expiry proves that nothing else
  // still holds it.
  std::weak_ptr<clsConexion> conexion = V::objConexion;
  PRINCIPAL::Finalizar();
  EXPECT_TRUE(Vacio());
  EXPECT_TRUE(conexion.expired());
  // A second call on empty globals must do nothing and show no box.
  PRINCIPAL::Finalizar();
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(PRINCIPALTest, TestModeTakesTheBackground) {
  ASSERT_TRUE(PRINCIPAL::booInicializar(true, "600"));
  EXPECT_EQ(plataforma::RutaSistema(carpeta_("_WJ")) + "\\_WMF\\BOR.BMP",
            V::objImpresion->strFondo());
}

TEST_F(PRINCIPALTest, TwoRunsEachMakeTheirOwnObjects) {
  ASSERT_TRUE(PRINCIPAL::booInicializar(false));
  std::weak_ptr<clsMemoria> primera = V::objMemoria;
  PRINCIPAL::Finalizar();
  ASSERT_TRUE(PRINCIPAL::booInicializar(false));
  EXPECT_TRUE(primera.expired());
  EXPECT_TRUE(V::objMemoria != nullptr);
}

TEST_F(PRINCIPALTest, MissingDatabaseFailsWithoutBoxAndKeepsNothing) {
  std::filesystem::remove(RutaBase());
  EXPECT_FALSE(PRINCIPAL::booInicializar(false));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(Vacio());
}

// A failed start used to keep the objects it had made, with the database
// still open, until some later start replaced them.
TEST_F(PRINCIPALTest, FailedStepShowsItsBoxAndReleasesWhatWasMade) {
  // The database still opens, so the start fails at a later step, with objects already made that
  // have to be released.
  Ejecutar("DROP TABLE DEF_CAMPOS");
  EXPECT_FALSE(PRINCIPAL::booInicializar(false));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Inicializar", cajas_->cajas[0].titulo);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
  EXPECT_NE(std::string::npos, cajas_->cajas[0].texto.find("DEF_CAMPOS"));
  EXPECT_TRUE(Vacio());
}

TEST_F(PRINCIPALTest, LayoutLoadThatAnswersFalseStopsTheStart) {
  // This step reports failure by its return value instead of an error, hence no box.
  std::filesystem::remove(carpeta_("_WJ/_PRN/DEF_IMP_WJ.TXT"));
  EXPECT_FALSE(PRINCIPAL::booInicializar(true));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(Vacio());
}

TEST_F(PRINCIPALTest, MissingBackgroundOrImageFolderIsShownButStarts) {
  std::filesystem::remove(carpeta_("_WJ/_WMF/BOR.BMP"));
  ASSERT_TRUE(PRINCIPAL::booInicializar(true));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Inicializar", cajas_->cajas[0].titulo);
  EXPECT_EQ("No se ha encontrado el archivo", cajas_->cajas[0].texto);
  PRINCIPAL::Finalizar();
  std::filesystem::remove_all(carpeta_("_WJ/_WMF"));
  EXPECT_TRUE(PRINCIPAL::booInicializar(false));
  // The recorder was not cleared, so this counts the background's box plus the one for the folder.
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("Inicializar", cajas_->cajas[1].titulo);
}

}  // namespace
