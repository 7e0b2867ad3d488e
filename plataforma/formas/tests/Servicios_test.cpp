/*
 * Checks the services around the forms: resource strings and pictures, the screen, the program's
 * folder, links, message boxes and drawn pictures. Much of this state is shared by the whole
 * process, so the tests use a library name of their own, reset the pointer, and try the
 * unreachable display in a child process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "plataforma/App.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Escritorio.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/PresentadorQt.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/formas/Screen.h"

namespace plataforma::formas {
namespace {

TEST(Recursos, StringsAndPicturesOfEachLibrary) {
  Recursos::RegistrarCadenas("Prueba", {{1, "&Aceptar"}, {101, "&Onartu"}});
  Recursos::RegistrarImagen("Prueba", 1001, Dibujo::Pregunta);
  EXPECT_EQ("&Onartu", Recursos::LoadResString("Prueba", 100 + 1));
  auto icono = Recursos::LoadResPicture("Prueba", 1001);
  // Sizes are in twips, 15 to the pixel, so 480 means 32 pixels.
  EXPECT_EQ(480, icono->Width());
  EXPECT_EQ(icono, Recursos::LoadResPicture("Prueba", 1001, Recursos::vbResBitmap));
  // The lambdas have different types, so the list needs std::function as a common one. An unknown
  // number and an unknown library give the same error.
  for (auto accion : std::initializer_list<std::function<void()>>{
           [] { Recursos::LoadResString("Prueba", 2); }, [] { Recursos::LoadResString("Otra", 1); },
           [] { Recursos::LoadResPicture("Prueba", 1002); }}) {
    try {
      accion();
      ADD_FAILURE();
    } catch (const ErrorVB& e) {
      EXPECT_EQ(326, e.Number());
    }
  }
}

TEST(Screen, SizeInTwipsAndBusyPointer) {
  EXPECT_GT(Screen::Width(), 0);
  EXPECT_EQ(0, Screen::Width() % 15);
  Screen::MousePointer(vbHourglass);
  EXPECT_EQ(vbHourglass, Screen::MousePointer());
  // The pointer is global, so it goes back to the default for the tests that follow.
  Screen::MousePointer(vbDefault);
  EXPECT_EQ(vbDefault, Screen::MousePointer());
  EXPECT_THROW(Screen::MousePointer(42), ErrorVB);
}

TEST(PantallaInalcanzable, TheFirstWindowEndsTheProgramNamingTheDisplay) {
  // In this style the child process starts the test program afresh instead of going on from a
  // fork, and the changes to the environment below stay inside that child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DISPLAY", ":97", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        Form f("FormPrimera");
        f.Show();
      },
      ::testing::ExitedWithCode(1), "No se puede abrir la pantalla \":97\"");
}

TEST(App, PathIsTheFolderOfTheCallingProgram) {
  const std::filesystem::path programa = std::filesystem::canonical("/proc/self/exe");
  EXPECT_EQ(programa.parent_path().string(), App::Path());
}

TEST(Escritorio, OpensOnlyMailAndWebLinks) {
  struct {
    const char* enlace;
    // The scheme decides, whatever its case and despite a leading space; a bare path has none and
    // is refused.
    bool permitido;
  } casos[] = {{"mailto:info@example.org", true}, {"https://example.org", true},
               {" HTTP://example.org", true},     {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},    {"/usr/bin/xterm", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enlace);
    EXPECT_EQ(c.permitido, Escritorio::EnlacePermitido(c.enlace));
  }
  // Without a display nothing opens, and nothing is run.
  EXPECT_FALSE(EscritorioActual().AbrirEnlace("file:///etc/passwd"));
}

TEST(PresentadorQt, AnswersWithTheDefaultButtonWithoutADisplay) {
  PresentadorQt p;
  // The second button of a Yes/No box is No, so that is the answer.
  EXPECT_EQ(vbNo, p.Mostrar("¿Seguro?", vbYesNo | vbDefaultButton2 | vbQuestion, "Prueba"));
}

TEST(Picture, DrawnPicturesHaveTheirSize) {
  for (Dibujo d : {Dibujo::Pregunta, Dibujo::Informacion, Dibujo::Aviso, Dibujo::Error,
                   Dibujo::Impresora, Dibujo::BotonLista, Dibujo::Euro, Dibujo::Listado}) {
    // 16 pixels at 15 twips each give the 240 checked below.
    auto p = Picture::Dibujar(d, 16);
    EXPECT_EQ(240, p->Height());
    EXPECT_NE(0, p->Handle());
  }
  EXPECT_THROW(Picture::LoadPicture("/no/existe.png"), ErrorVB);
}

}  // namespace
}  // namespace plataforma::formas
