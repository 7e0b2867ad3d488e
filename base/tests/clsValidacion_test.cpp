/*
 * Checks that clsValidacion keeps its text, flags and error number in step, and what it does when
 * one of its own routines fails. The first two tests drive one object through a chain of setters,
 * so each expectation depends on the calls before it. The last test takes the routines one by one
 * from a table, makes the named one fail through FalloProvocado and reads the message box caught
 * by the recorder.
 */
#include "base/interno/clsValidacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using plataforma::pruebas::TextoCaja;
using QZBase::interno::clsValidacion;

// Marking the value correct turns error 7 back into 0. A format that goes to false and back to
// true does not bring the value's correctness back with it.
TEST(clsValidacion, KeepsTheFlagsConsistent) {
  clsValidacion e;
  EXPECT_EQ("", e.strValor());
  e.strValor("x");
  EXPECT_TRUE(e.booValor_Iniciado());
  EXPECT_TRUE(e.booValor_Cambiado());
  e.booFormato_Correcto(true);
  e.intError(7);
  e.booValor_Correcto(true);
  EXPECT_EQ(0, e.intError());
  EXPECT_TRUE(e.booValor_Correcto());
  e.booFormato_Correcto(false);
  e.booFormato_Correcto(true);
  EXPECT_FALSE(e.booValor_Correcto());
  e.strValor("");
  EXPECT_EQ("", e.strValor());
  EXPECT_FALSE(e.booValor_Iniciado());
  EXPECT_FALSE(e.booFormato_Correcto());
  EXPECT_TRUE(e.booValor_Cambiado());
}

// With the changed flag off, giving "x" again leaves the format and error 3 alone; with it on, the
// same "x" resets both.
TEST(clsValidacion, IgnoresTheTextHeldUnlessAnAnalysisIsDue) {
  clsValidacion e;
  e.strValor("x");
  e.booValor_Cambiado(false);
  e.booFormato_Correcto(true);
  e.intError(3);
  e.strValor("x");
  EXPECT_TRUE(e.booFormato_Correcto());
  EXPECT_EQ(3, e.intError());
  e.booValor_Cambiado(true);
  e.strValor("x");
  EXPECT_FALSE(e.booFormato_Correcto());
  EXPECT_EQ(0, e.intError());
}

TEST(clsValidacion, ReportsItsFailuresWithoutACode) {
  using Accion = std::function<void(clsValidacion&)>;
  struct {
    const char* rutina;
    Accion accion;
  } casos[] = {
      {"Let_strValor", [](clsValidacion& e) { e.strValor("y"); }},
      {"Get_strValor", [](clsValidacion& e) { EXPECT_EQ("", e.strValor()); }},
      {"Let_booValor_Iniciado", [](clsValidacion& e) { e.booValor_Iniciado(false); }},
      {"Get_booValor_Iniciado", [](clsValidacion& e) { EXPECT_FALSE(e.booValor_Iniciado()); }},
      {"Let_booValor_Cambiado", [](clsValidacion& e) { e.booValor_Cambiado(true); }},
      {"Get_booValor_Cambiado", [](clsValidacion& e) { e.booValor_Cambiado(); }},
      {"Let_booFormato_Correcto", [](clsValidacion& e) { e.booFormato_Correcto(false); }},
      {"Get_booFormato_Correcto", [](clsValidacion& e) { EXPECT_FALSE(e.booFormato_Correcto()); }},
      {"Let_booValor_Correcto", [](clsValidacion& e) { e.booValor_Correcto(false); }},
      {"Get_booValor_Correcto", [](clsValidacion& e) { EXPECT_FALSE(e.booValor_Correcto()); }},
      {"Let_intError", [](clsValidacion& e) { e.intError(9); }},
      {"Get_intError", [](clsValidacion& e) { EXPECT_EQ(0, e.intError()); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes grabador;
    clsValidacion e;
    e.strValor("x");
    e.booValor_Cambiado(false);
    e.booFormato_Correcto(true);
    e.booValor_Correcto(true);
    // Set last, because booValor_Correcto(true) puts the error back to 0.
    e.intError(4);
    // Armed after the setup so that the setters above run normally. It fires once: for
    // Get_strValor the action reads "" while the later check reads "x".
    FalloProvocado fallo("clsValidacion", c.rutina);
    c.accion(e);
    EXPECT_EQ(1, fallo.disparos());
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(TextoCaja(plataforma::vbErrLlamadaNoValida), grabador->cajas[0].texto);
    EXPECT_EQ(10, grabador->cajas[0].botones);
    EXPECT_EQ(c.rutina, grabador->cajas[0].titulo);
    // Nothing of the state changed.
    EXPECT_EQ("x", e.strValor());
    EXPECT_TRUE(e.booValor_Correcto());
    EXPECT_FALSE(e.booValor_Cambiado());
    EXPECT_EQ(4, e.intError());
  }
}

}  // namespace
