/*
 * Tests the helpers that stand between a failing routine and the user: some show the failure in a
 * message box, some swallow it, some return a fallback value and one undoes work and lets the
 * failure go on. The failures are raised with Raise or thrown as standard exceptions, and a
 * GrabadorMensajes collects the boxes so that text, buttons and title can be compared. The
 * recorder must exist before the failure is reported. The functions that report a failure in
 * progress take no exception argument, so they are called while it is being handled.
 */
#include "plataforma/Atrapar.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "plataforma/MsgBox.h"

namespace {

TEST(Atrapar, ShowsNumberAndDescriptionUnderTitle) {
  plataforma::GrabadorMensajes grabador;
  // Starts at number 0, so the 9 checked below can only come from the returned error.
  plataforma::ErrorVB mostrado(0, "");
  try {
    plataforma::Raise(9, "Prueba");
  } catch (...) {
    mostrado = plataforma::MostrarErrorEnCurso("[Prueba]: Rutina");
  }
  EXPECT_EQ(9, mostrado.Number());
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ("[9]:" + plataforma::DescripcionError(9), grabador->cajas[0].texto);
  // The buttons used when the caller passes none; the next test passes its own.
  EXPECT_EQ(10, grabador->cajas[0].botones);
  EXPECT_EQ("[Prueba]: Rutina", grabador->cajas[0].titulo);
}

TEST(Atrapar, MapsOtherExceptionsToRuntimeNumbers) {
  struct {
    const char* nombre;
    int32_t numero;
  } casos[] = {{"logic_error", 5}, {"bad_alloc", 7}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A recorder for each case, so the count of one box below refers to this case alone.
    plataforma::GrabadorMensajes grabador;
    try {
      // The expected number selects the exception: 7 throws bad_alloc, and the other case throws
      // logic_error, which maps to 5.
      if (c.numero == 7) throw std::bad_alloc();
      throw std::logic_error("x");
    } catch (...) {
      plataforma::MostrarErrorEnCurso("T", plataforma::vbCritical);
    }
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ("[" + std::to_string(c.numero) + "]:" + plataforma::DescripcionError(c.numero),
              grabador->cajas[0].texto);
    EXPECT_EQ(plataforma::vbCritical, grabador->cajas[0].botones);
  }
}

// The caller's break is used twice: with "\n" the text is the description, "\n", "en
// Modulo.Rutina." and "\n" again.
TEST(Atrapar, ShowsWhereTheFailureHappenedWithTheCallersLineBreak) {
  struct {
    const char* salto;
  } casos[] = {{"\r\n"}, {"\n"}};
  for (const auto& c : casos) {
    plataforma::GrabadorMensajes grabador;
    try {
      plataforma::Raise(11);
    } catch (...) {
      plataforma::MostrarFalloEnCurso("Modulo.Rutina", c.salto);
    }
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(plataforma::DescripcionError(11) + c.salto + "en Modulo.Rutina." + c.salto,
              grabador->cajas[0].texto);
    EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
    EXPECT_EQ("Error", grabador->cajas[0].titulo);
  }
}

// Four steps run in order although the first three fail. Only the second and third leave a box:
// the first is ignored and the fourth does not fail. PasoConAviso shows the bare description,
// while the third step's own report calls MostrarErrorEnCurso, which puts "[9]:" in front.
TEST(Atrapar, StepsGoOnAfterAFailureWithTheirOwnReport) {
  plataforma::GrabadorMensajes grabador;
  std::vector<int> hechos;
  auto falla = [&](int n) {
    hechos.push_back(n);
    plataforma::Raise(9);
  };
  plataforma::Ignorar([&] { falla(1); });
  plataforma::PasoConAviso("Aviso", [&] { falla(2); });
  plataforma::PasoConInforme([&] { falla(3); }, [] { plataforma::MostrarErrorEnCurso("Error"); });
  plataforma::PasoConAviso("Nada", [&] { hechos.push_back(4); });
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), hechos);
  ASSERT_EQ(2u, grabador->cajas.size());
  EXPECT_EQ(plataforma::DescripcionError(9), grabador->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
  EXPECT_EQ("Aviso", grabador->cajas[0].titulo);
  EXPECT_EQ("[9]:" + plataforma::DescripcionError(9), grabador->cajas[1].texto);
  EXPECT_EQ("Error", grabador->cajas[1].titulo);
}

// The installed function receives the class and routine names and may raise. For "Leer" its
// failure is caught inside Atrapar, which gives the fallback -1 and not 5. Under Ejecutar, hecho
// stays false, so the function runs before the body does.
TEST(Atrapar, TheFaultSeamReachesSilentRoutines) {
  plataforma::GrabadorMensajes grabador;
  auto anterior =
      plataforma::EstablecerFallosRutinas([](std::string_view clase, std::string_view rutina) {
        if (clase == "clsPrueba" && rutina == "Leer") plataforma::Raise(7);
      });
  EXPECT_EQ(-1, plataforma::Atrapar("clsPrueba", "Leer", -1, [] { return 5; }));
  EXPECT_EQ(5, plataforma::Atrapar("clsPrueba", "Otra", -1, [] { return 5; }));
  bool hecho = false;
  plataforma::Ejecutar("clsPrueba", "Leer", [&] { hecho = true; });
  EXPECT_FALSE(hecho);
  // Puts the earlier function back so later tests do not fail by injection. The checks above are
  // EXPECT, which do not return early, so a failed one still reaches this line.
  plataforma::EstablecerFallosRutinas(std::move(anterior));
  EXPECT_TRUE(grabador->cajas.empty());
}

TEST(Atrapar, UndoRunsAndTheSameFailureGoesOn) {
  bool deshecho = false;
  try {
    // The explicit int return type is needed because the body has no return statement and would
    // otherwise be deduced as void.
    plataforma::DeshacerSiFalla([]() -> int { plataforma::Raise(53); }, [&] { deshecho = true; });
    FAIL() << "no failure reached the caller";
  } catch (const plataforma::ErrorVB& e) {
    EXPECT_EQ(53, e.Number());
  }
  EXPECT_TRUE(deshecho);
  // Reset to show that the undo action does not run when the body succeeds; its value, 3, passes
  // through.
  deshecho = false;
  EXPECT_EQ(3, plataforma::DeshacerSiFalla([] { return 3; }, [&] { deshecho = true; }));
  EXPECT_FALSE(deshecho);
}

}  // namespace
