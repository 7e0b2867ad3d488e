/*
 * Forces a failure in one routine after another and checks what its caller sees: the empty result
 * and the recorded box, or no box. A table pairs each routine with a call to it and the expected
 * outcome, and one loop arms the failure, makes the call and compares.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/clsValNIF.h"
#include "declaracion/Modelo600.h"
#include "declaracion/cls600Presentacion.h"
#include "declaracion/cls600Transmitente.h"
#include "declaracion/controlModelo600.h"
#include "declaracion/interno/BDModelo600.h"
#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/ErrorVB.h"
#include "pruebas/FallosRutinas.h"

namespace QZDeclaracion::pruebas {
namespace {

namespace pf = plataforma;

class FallosRutinas : public EntornoModelo600 {
 protected:
  // Callers pass the negated pointer, so a null result arrives as true and gives "null".
  static std::string Nulo(bool nulo) { return nulo ? "null" : "object"; }
  static std::string Logico(bool valor) { return valor ? "True" : "False"; }
};

// A failure anywhere in a trapped routine of the domain shows the box of
// that routine (or none) and gives its empty result.
TEST_F(FallosRutinas, AFailingRoutineShowsItsBoxAndGivesItsEmptyResult) {
  interno::BDModelo600 bd;
  controlModelo600 control;
  cls600Presentacion presentacion;
  cls600Transmitente transmitente;
  QZBase::clsValNIF nif;
  // The control letter is right (12345678 modulo 23 is 14, which is Z), so the False expected
  // below comes from the forced failure and not from the number.
  nif.strValor("12345678Z");
  const std::string caja = "[5]:" + pf::DescripcionError(pf::vbErrLlamadaNoValida);
  // Titles are written out in full because they need not follow the routine's name: strNuevoCodExp
  // shows strNuevoCodigo.
  struct {
    const char* clase;
    const char* rutina;
    std::function<std::string()> llamada;
    const char* resultado;
    const char* titulo;  // "" for no box
    std::string texto;
  } casos[] = {
      {"BDModelo600", "regLeerListaEnvio", [&] { return Nulo(!bd.regLeerListaEnvio("", false)); },
       "null", "[BDModelo600]::regLeerEnvio", caja},
      {"BDModelo600", "regLeerEnviosGestoria", [&] { return Nulo(!bd.regLeerEnviosGestoria()); },
       "null", "[BDModelo600]::regLeerEnviosGestoria", caja},
      {"BDModelo600", "booGuardarPresenta",
       [&] { return Logico(bd.booGuardarPresenta(Registro("PRESENTA"), false)); }, "False",
       "[BDModelo600]:booGuardarPresenta", caja},
      {"BDModelo600", "booBorrarBloqueo", [&] { return Logico(bd.booBorrarBloqueo("U1")); },
       "False", "", ""},
      {"controlModelo600", "strNuevoCodExp", [&] { return control.strNuevoCodExp(""); }, "",
       "[clsModelo600]:strNuevoCodigo", caja},
      {"cls600Presentacion", "booCalcular",
       [&] { return Logico(presentacion.booCalcular(nullptr, "CODDESTINO")); }, "False",
       "[cls600Presentacion]:booCalcular", caja},
      {"cls600Transmitente", "booCalcular",
       [&] { return Logico(transmitente.booCalcular(nullptr, "SIGLAS")); }, "False",
       "[cls600Transmitente]:Calcular", caja},
      {"Modelo600", "booNIFCorrecto", [&] { return Logico(Modelo600::booNIFCorrecto(nif, true)); },
       "False", "Error",
       pf::DescripcionError(pf::vbErrLlamadaNoValida) + "\r\nen booNIFCorrecto.\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + "." + c.rutina);
    // Boxes pile up in the recorder, so without this the second case would find two.
    Cajas().clear();
    // Lives for one turn of the loop, so each case fails only its own routine. The qualified name
    // is needed, as the fixture has the same one.
    const pf::pruebas::FallosRutinas fallo(c.clase, c.rutina);
    EXPECT_EQ(c.resultado, c.llamada());
    // No box is expected, and the checks below would index an empty list.
    if (*c.titulo == '\0') {
      EXPECT_TRUE(Cajas().empty());
      continue;
    }
    ASSERT_EQ(1u, Cajas().size());
    EXPECT_EQ(c.titulo, Cajas()[0].titulo);
    EXPECT_EQ(c.texto, Cajas()[0].texto);
  }
  // The failed strNuevoCodExp must not have moved the counter.
  EXPECT_EQ(std::vector<std::string>{"00001|0"},
            Filas("trabajo", "SELECT CLAVE, CODEXP FROM CONTROL"));
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
