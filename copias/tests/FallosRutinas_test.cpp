#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "copias/interno/KMV_FIC.h"
#include "copias/interno/KMV_STR.h"
#include "copias/tests/EntornoCopias.h"
#include "plataforma/ErrorVB.h"
#include "pruebas/FallosRutinas.h"

namespace QZCopias {
namespace {

namespace pf = plataforma;

class FallosRutinas : public prueba::EntornoCopias {
 protected:
  void SetUp() override { Fichero("", "A.DAT", "Datos de la notaría"); }

  static std::string Logico(bool valor) { return valor ? "True" : "False"; }
  // The result of a save, and whether a backup file stands in C:\COPIAS.
  std::string SalvarYMirar() {
    return Logico(Salvar()) + (Nombres("COPIAS").empty() ? "" : ", backup written");
  }
};

// A failure anywhere in a trapped routine of the backup library shows the
// routine's information box (or none) and gives its empty result; a save
// that fails leaves no backup behind and a restore that fails changes no
// file.
TEST_F(FallosRutinas, AFailingRoutineShowsItsBoxAndGivesItsEmptyResult) {
  struct {
    const char* clase;
    const char* rutina;
    std::function<std::string()> llamada;
    const char* resultado;
    const char* titulo;  // "" for no box
  } casos[] = {
      {"clsGestorCopiaSeguridad", "booAgregarFichero",
       [&] {
         std::string sub, nombre = "B.DAT";
         return Logico(gestor->booAgregarFichero(sub, nombre));
       },
       "False", "Agregar fichero"},
      {"clsGestorCopiaSeguridad", "RellenarCabeceras", [&] { return SalvarYMirar(); }, "False",
       "Rellenar cabeceras"},
      {"clsGestorCopiaSeguridad", "CrearFichero", [&] { return SalvarYMirar(); }, "False",
       "Crear fichero"},
      {"clsGestorCopiaSeguridad", "ComprobarCopiaSeguridad", [&] { return SalvarYMirar(); },
       "False", "Comprobar Copia Seguridad"},
      {"clsGestorCopiaSeguridad", "CompararBD", [&] { return SalvarYMirar(); }, "False",
       "CompararBD"},
      {"KMV_STR", "strBurcarCaracterDesdeElFinal",
       [] { return std::to_string(KMV_STR::strBurcarCaracterDesdeElFinal("C:\\A", "\\")); }, "0",
       "Funciones generales de cadenas de caracteres:strBurcarCaracterDesdeElFinal"},
      {"KMV_FIC", "strExtraerRuta", [] { return KMV_FIC::strExtraerRuta("C:\\DATOS\\A.DAT"); }, "",
       "Funciones generales de ficheros:strExtraerRuta"},
      {"KMV_FIC", "strNombreSinExtension",
       [] { return KMV_FIC::strNombreSinExtension("C:\\DATOS\\A.DAT"); }, "",
       "Funciones generales de ficheros:strNombreSinExtension"},
      {"KMV_FIC", "booCompararFicheros",
       [&] {
         return Logico(KMV_FIC::booCompararFicheros(Ruta("DATOS/A.DAT"), Ruta("DATOS/A.DAT")));
       },
       "False", "Comparar Ficheros"},
      {"KMV_FIC", "booExisteFichero",
       [&] { return Logico(KMV_FIC::booExisteFichero(Ruta("DATOS/A.DAT"))); }, "False", ""},
      // The save before the restore runs no expansion onto a target.
      {"clsGestorCopiaSeguridad", "DescomprimirFichero",
       [&] {
         if (!Salvar()) return std::string("save failed");
         Escribir("DATOS/A.DAT", "Cambiado");
         return Logico(Restaurar()) + ", " + Leer("DATOS/A.DAT");
       },
       "False, Cambiado", "Descomprimir fichero"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + "." + c.rutina);
    cajas->cajas.clear();
    const pf::pruebas::FallosRutinas fallo(c.clase, c.rutina);
    EXPECT_EQ(c.resultado, c.llamada());
    if (*c.titulo == '\0') {
      EXPECT_TRUE(cajas->cajas.empty());
      continue;
    }
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ(c.titulo, cajas->cajas[0].titulo);
    EXPECT_EQ(pf::DescripcionError(pf::vbErrLlamadaNoValida), cajas->cajas[0].texto);
    EXPECT_EQ(pf::vbInformation, cajas->cajas[0].botones);
  }
}

}  // namespace
}  // namespace QZCopias
