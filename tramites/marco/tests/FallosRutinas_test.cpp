/*
 * Forces an error inside each listed routine and checks how it is reported. Every row names the
 * routine to fail, the title its box must carry, a call with valid input and the answer expected
 * after the failure. The loop arms the fault, makes the call and compares the answer and the one
 * box recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"
#include "tramites/marco/KMV_FIC.h"
#include "tramites/marco/KMV_FOR.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using namespace QZTramites;

// A failure inside each conversion and file routine shows its description in
// an information box titled with the routine and gives its empty answer.
TEST(FallosRutinas, ConversionAndFileRoutinesShowTheirBoxAndGiveTheirEmptyAnswer) {
  const std::string kFormatos = "Funciones generales de conversión de formatos:";
  struct {
    const char* clase;
    const char* rutina;
    std::string titulo;
    std::function<std::string()> llamada;
    const char* respuesta;
  } casos[] = {
      {"KMV_FOR", "voidTrocearNumero", kFormatos + "voidTrocearNumero",
       [] {
         // The outputs start as "x", so the expected "||" shows that the routine emptied all three
         // and didn't just leave them alone.
         std::string signo = "x", entero = "x", decimal = "x";
         KMV_FOR::voidTrocearNumero("-1,5", signo, entero, decimal);
         return signo + "|" + entero + "|" + decimal;
       },
       "||"},
      {"KMV_FOR", "lngBAS_VAL", kFormatos + "lngBAS_VAL",
       [] { return std::to_string(KMV_FOR::lngBAS_VAL("42")); }, "0"},
      {"KMV_FOR", "lngPAN_VAL", kFormatos + "lngPAN_VAL",
       [] { return std::to_string(static_cast<int>(KMV_FOR::lngPAN_VAL("42"))); }, "0"},
      {"KMV_FOR", "strLongVAL_PAN", kFormatos + "strLongVAL_PAN",
       [] { return KMV_FOR::strLongVAL_PAN(7); }, ""},
      {"KMV_FOR", "strLongBAS_PAN", kFormatos + "strLongBAS_PAN",
       [] { return KMV_FOR::strLongBAS_PAN("42"); }, ""},
      {"KMV_FIC", "strComponerRuta", "Funciones generales de ficheros:strComponerRuta",
       [] { return KMV_FIC::strComponerRuta("C:\\QZ", "a.txt"); }, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    // Recorder and fault are made anew for each row, so the counts below start from zero and one
    // routine's fault does not reach the next.
    plataforma::GrabadorMensajes cajas;
    FalloProvocado fallo(c.clase, c.rutina, plataforma::vbErrDesbordamiento);
    EXPECT_EQ(c.respuesta, c.llamada());
    // Proves that the fault was reached. Without it, a "0" or an empty text could pass for an
    // ordinary result, although inputs such as "42" would normally give 42.
    EXPECT_EQ(1, fallo.disparos());
    // An ASSERT, because the lines below index the first box; if it fails, the remaining rows are
    // not run.
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ("Desbordamiento", cajas->cajas[0].texto);
    EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
    EXPECT_EQ(c.titulo, cajas->cajas[0].titulo);
  }
}

}  // namespace
