/*
 * Injects allocation failures into chosen routines and checks the message box each one shows. A
 * callback given to the fault hook receives a class and routine name and throws; the recorder
 * keeps the boxes, so their text, buttons and title can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"
#include "utiles/clsCompresorPkware.h"
#include "utiles/clsCompresorZip.h"
#include "utiles/clsPDF.h"
#include "utiles/interno/KMV_FIC.h"

namespace {

// A routine that runs out of memory shows the runtime's error 7 in its box,
// as every other library does, and not the text of the C++ library.
TEST(QZUtiles, AFailedAllocationShowsErrorSevenInTheRoutinesBox) {
  // Each row names the routine that is to fail, the call that reaches it, and the buttons and
  // title of its own box. A call that returns a value also checks the failure answer, "" or false.
  struct {
    const char* clase;
    const char* rutina;
    std::function<void()> llamada;
    int32_t botones;
    const char* titulo;
  } casos[] = {
      {"clsCompresorZip", "strArchivo",
       [] { EXPECT_EQ("", QZUtiles::clsCompresorZip().strArchivo(1)); }, plataforma::vbInformation,
       "Descomprimir Archivo"},
      {"KMV_FIC", "strComponerRuta",
       [] { EXPECT_EQ("", QZUtiles::KMV_FIC::strComponerRuta("C:\\DATOS", "A.TXT")); },
       plataforma::vbInformation, "Funciones generales de ficheros:strComponerRuta"},
      {"clsPDF", "Let_strNF_Origen", [] { QZUtiles::clsPDF().strNF_Origen("A.TXT"); },
       plataforma::vbInformation, "NF_ORIGEN"},
      {"clsCompresorPkware", "bPKWExtract",
       [] { EXPECT_FALSE(QZUtiles::clsCompresorPkware().bPKWExtract("A.PKW", "A.TXT")); },
       plataforma::vbOKOnly, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + "." + c.rutina);
    plataforma::GrabadorMensajes grabador;
    // Throws for the row's routine alone, so other routines the call passes through run normally.
    plataforma::pruebas::FallosRutinas fallos([&](std::string_view clase, std::string_view rutina) {
      if (clase == c.clase && rutina == c.rutina) throw std::bad_alloc();
    });
    c.llamada();
    // Must stop the test here, since the next lines read the first box.
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ("Memoria insuficiente", grabador->cajas[0].texto);
    EXPECT_EQ(c.botones, grabador->cajas[0].botones);
    EXPECT_EQ(c.titulo, grabador->cajas[0].titulo);
  }
}

// A text that cannot grow is the same failure for the runtime.
TEST(QZUtiles, AFullTextShowsErrorSeven) {
  plataforma::GrabadorMensajes grabador;
  // Matches on the class alone, so whichever F_COMPRESOR routine is reached first fails.
  plataforma::pruebas::FallosRutinas fallos([](std::string_view clase, std::string_view) {
    if (clase == "F_COMPRESOR") throw std::length_error("basic_string::_M_create");
  });
  QZUtiles::clsCompresorZip zip;
  zip.AddFile("A.TXT");
  EXPECT_FALSE(zip.booComprimir("A.ZIP"));
  // More than one box is allowed; only the first must come from AddFile.
  ASSERT_FALSE(grabador->cajas.empty());
  EXPECT_EQ("Memoria insuficiente", grabador->cajas[0].texto);
  EXPECT_EQ("AddFile", grabador->cajas[0].titulo);
}

}  // namespace
