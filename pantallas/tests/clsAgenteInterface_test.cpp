/*
 * Checks the shared language setting, the button pictures and the error box text. The language is
 * state shared by all agents: ItfSetIdioma changes it on one object and the tests read the effect
 * through itfBas. Each test therefore has to leave it at "CAS" for the next.
 */
#include "pantallas/clsAgenteInterface.h"

#include <gtest/gtest.h>

#include "pantallas/itfBas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Recursos.h"

namespace QZPantallas {
namespace {

class clsAgenteInterfaceTest : public ::testing::Test {
 protected:
  void TearDown() override { clsAgenteInterface::Global()->ItfSetIdioma("CAS"); }
};

TEST_F(clsAgenteInterfaceTest, OnlyExactEusSelectsBasque) {
  struct {
    const char* idioma;
    int16_t desplazamiento;
    const char* aceptar;
  } casos[] = {
      {"CAS", 0, "&Aceptar"}, {"EUS", 100, "&Onartu"}, {"eus", 0, "&Aceptar"}, {"", 0, "&Aceptar"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // "eus" runs right after "EUS", so expecting 0 there shows that an unmatched code goes back to
    // Spanish instead of keeping the offset 100.
    clsAgenteInterface::Global()->ItfSetIdioma(c.idioma);
    EXPECT_EQ(c.desplazamiento, itfBas::intDesplazamientoIdioma());
    EXPECT_EQ(c.aceptar, itfBas::Cadena(1));
  }
}

TEST_F(clsAgenteInterfaceTest, LanguageIsSharedByEveryAgent) {
  clsAgenteInterface otro;
  // Holds only if nothing run earlier left another language set, which TearDown ensures.
  EXPECT_EQ("CAS", itfBas::strIdioma());
  otro.ItfSetIdioma("EUS");
  EXPECT_EQ("Ordenatu deskripzioaren arabera", itfBas::Cadena(6));
  clsAgenteInterface::Global()->ItfSetIdioma("CAS");
  EXPECT_EQ("Ordenar por descripción", itfBas::Cadena(6));
  EXPECT_EQ("Ordenar por código", itfBas::Cadena(5));
}

TEST_F(clsAgenteInterfaceTest, HasItsButtonPictures) {
  itfBas::Main();
  using plataforma::formas::Recursos;
  auto flecha =
      Recursos::LoadResPicture(itfBas::kBiblioteca, itfBas::kBitmapFlecha, Recursos::vbResBitmap);
  auto pregunta = Recursos::LoadResPicture(itfBas::kBiblioteca, itfBas::kBitmapInterrogacion,
                                           Recursos::vbResBitmap);
  // ASSERT rather than EXPECT, since the width check below dereferences the picture.
  ASSERT_NE(nullptr, flecha);
  ASSERT_NE(nullptr, pregunta);
  EXPECT_EQ(12 * 15, pregunta->Width());
}

TEST_F(clsAgenteInterfaceTest, ErrorBoxShowsTheWholeNumber) {
  plataforma::GrabadorMensajes cajas;
  try {
    // 70000 does not fit in 16 bits; cut to them it would show as 4464.
    plataforma::Raise(70000, "pruebas", "Fallo de prueba");
  } catch (...) {
    itfBas::MostrarError("[AgenteInterface] : ConfigurarPantalla");
  }
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("[70000]:Fallo de prueba", cajas->cajas[0].texto);
  EXPECT_EQ("[AgenteInterface] : ConfigurarPantalla", cajas->cajas[0].titulo);
}

}  // namespace
}  // namespace QZPantallas
