/*
 * Runs a table of routines, each forced to raise the same VB error, and checks what the user and
 * the caller get from it. A case holds a lambda that calls the routine and packs its return value
 * or reference arguments into one string, plus the box it should show. The loop arms the failure
 * for that class and routine, runs the lambda, disarms it and then compares. The INI cases share a
 * temporary Windows folder, set through QZ_WINDIR, whose QRT.INI has to be written before a
 * failure is armed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/FallosRutinas.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/FInformes.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/clsImpresionDocumento.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;

// A failing routine shows its own box and gives its fallback; a failed INI
// write leaves the file as it was.
TEST(FallosRutinas, EachRoutineShowsItsBoxAndGivesItsFallback) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  ::setenv("QZ_WINDIR", carpeta("windows").c_str(), 1);
  // Done while EscribirIni still works, so that the failed write of "escrito" has an earlier value
  // to leave in place.
  B_Utilidades_Comun::EscribirIni("($WINDIR)", "QRT.INI", "S", "K", "antes");
  const std::string descripcion = plataforma::DescripcionError(plataforma::vbErrES);
  struct {
    const char* clase;
    const char* rutina;
    std::function<std::string()> llamada;
    // The fallback as text. For strLeerIni it is an empty string, not the "defecto" passed in.
    std::string resultado;
    std::string titulo;
    std::string texto;
    int32_t botones;
  } casos[] = {
      {"PRINCIPAL", "strObtenerModelo",
       [] {
         std::string concepto = " Modelo 600 ";
         // concepto goes in by reference; the blanks kept around it show that a failure leaves it
         // untrimmed.
         return PRINCIPAL::strObtenerModelo(concepto) + "|" + concepto;
       },
       "| Modelo 600 ", "Obtener modelo", descripcion, plataforma::vbInformation},
      {"PRINCIPAL", "TextoAColeccion",
       [] {
         Collection lineas;
         std::string resto;
         PRINCIPAL::TextoAColeccion(lineas, " abc def", 14, 95, resto);
         // On failure resto has lost its leading blank but carries no closing CR, and no line has
         // been added.
         return std::to_string(lineas.Count()) + "|" + resto;
       },
       "0|abc def", "Texto a colección", descripcion, plataforma::vbInformation},
      {"PRINCIPAL", "booExistePersona",
       [] { return std::to_string(PRINCIPAL::booExistePersona("12345678Z")); }, "0",
       "Existe persona", descripcion, plataforma::vbInformation},
      {"PRINCIPAL", "strDescripcionPeriodo",
       [] { return PRINCIPAL::strDescripcionPeriodo("1", "C"); }, "", "Descripción período",
       descripcion, plataforma::vbInformation},
      {"B_Utilidades_Comun", "strLeerIni",
       [] { return B_Utilidades_Comun::strLeerIni("($WINDIR)", "QRT.INI", "S", "K", "defecto"); },
       "", "Leer INI", descripcion, plataforma::vbInformation},
      {"B_Utilidades_Comun", "EscribirIni",
       [] {
         B_Utilidades_Comun::EscribirIni("($WINDIR)", "QRT.INI", "S", "K", "escrito");
         // The read works inside the same scope because only EscribirIni is armed.
         return B_Utilidades_Comun::strLeerIni("($WINDIR)", "QRT.INI", "S", "K", "defecto");
       },
       "antes", "Escribir INI", descripcion, plataforma::vbInformation},
      {"B_Utilidades_Comun", "strJustificar",
       [] { return B_Utilidades_Comun::strJustificar("abc", 31, 10, 6); }, "",
       "Imprimir Informe: strJustificar", descripcion, plataforma::vbInformation},
      {"B_Utilidades_Comun", "EnviarTecla_Tab",
       [] {
         // Goes in as Return and must come out as 0, so the key is swallowed even when the routine
         // fails.
         int16_t tecla = plataforma::formas::vbKeyReturn;
         B_Utilidades_Comun::EnviarTecla_Tab(tecla);
         return std::to_string(tecla);
       },
       "0", "Error", descripcion + "\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n",
       plataforma::vbInformation},
      {"FInformes", "AnadirColumna",
       [] {
         Collection columnas;
         FInformes::AnadirColumna("Importe", 12, 10, 34, 0, true, columnas, false);
         return std::to_string(columnas.Count());
       },
       "0", "", descripcion, plataforma::vbOKOnly},
      {"clsImpresionDocumento", "CalcularNumHojas",
       [] { return std::to_string(clsImpresionDocumento::CalcularNumHojas("Alegación")); }, "0",
       "Calcular nº Hojas", descripcion, plataforma::vbInformation},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    // A new recorder per case keeps the count below at one box.
    plataforma::GrabadorMensajes cajas;
    std::string resultado;
    {
      // Lives only in this inner block, so the checks run with the routine working again.
      plataforma::pruebas::FallosRutinas fallo(c.clase, c.rutina, plataforma::vbErrES);
      resultado = c.llamada();
    }
    EXPECT_EQ(c.resultado, resultado);
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ(c.texto, cajas->cajas[0].texto);
    EXPECT_EQ(c.titulo, cajas->cajas[0].titulo);
    EXPECT_EQ(c.botones, cajas->cajas[0].botones);
  }
  ::unsetenv("QZ_WINDIR");
}

}  // namespace
