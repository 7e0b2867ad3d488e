#include "tramites/marco/clsImpresion.h"

#include <gtest/gtest.h>

#include <set>

#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;

class clsImpresionTest : public pruebas::ConexionAbierta {};

TEST_F(clsImpresionTest, LoadsEveryLayoutWithThePrintKeysOfItsKind) {
  clsImpresion impresion;
  ASSERT_TRUE(impresion.booCargarDefiniciones(carpeta_("_WJ/_PRN/DEF_IMP_WJ.TXT")));
  clsMemoria memoria;
  ASSERT_TRUE(memoria.booConectar(conexion_));
  struct {
    const char* entidad;
    std::vector<const char*> hojas;
    std::vector<const char*> filas;
  } tipos[] = {{"CONTESTACION", {"1", "11"}, {"K_58", "K_59"}},
               {"RECTIFICACION", {"2", "12"}, {"K_26", "K_27"}},
               {"RECURSO", {"3", "13", "4", "14"}, {"K_103", "K_111"}}};
  for (const auto& t : tipos) {
    SCOPED_TRACE(t.entidad);
    std::set<std::string> claves;
    for (const char* h : t.hojas) {
      for (const auto& c : impresion.DefHoja(h).colCampos) claves.insert(c.strClave);
      for (const auto& f : impresion.DefHoja(h).colFilas) claves.insert(f.strClave);
    }
    for (const auto& campo : memoria.Campos(t.entidad)) {
      if (campo.lngClaveImpresion > 0) {
        EXPECT_EQ(1u, claves.count("K_" + std::to_string(campo.lngClaveImpresion))) << campo.strNombre;
      }
    }
    for (const char* f : t.filas) EXPECT_EQ(1u, claves.count(f)) << f;
  }
  EXPECT_EQ(5, NumeroError([&] { impresion.DefHoja("5"); }));
}

TEST_F(clsImpresionTest, RefusesWhatItCannotUse) {
  clsImpresion impresion;
  EXPECT_FALSE(impresion.booCargarDefiniciones(carpeta_("no.txt")));
  carpeta_.Crear("mal.txt", "; nota\r\nHOJA 1 -\r\nCAMPO 1 K_1 10 20 abc 9 I\r\n");
  std::string texto;
  EXPECT_EQ(5, NumeroError([&] { impresion.booCargarDefiniciones(carpeta_("mal.txt")); }, &texto));
  EXPECT_EQ("Línea 3 no válida en " + carpeta_("mal.txt") + ": CAMPO 1 K_1 10 20 abc 9 I", texto);
  carpeta_.Crear("vacio.txt", "; nada\r\n");
  EXPECT_FALSE(impresion.booCargarDefiniciones(carpeta_("vacio.txt")));
  EXPECT_EQ(53, NumeroError([&] { impresion.AsignarFondo(carpeta_("no.bmp")); }));
  EXPECT_EQ(76, NumeroError([&] { impresion.AsignarCarpetaImagenes(carpeta_("no")); }));
  impresion.AsignarFondo(carpeta_("_WJ/_WMF/BOR.BMP"));
  EXPECT_EQ(carpeta_("_WJ/_WMF/BOR.BMP"), impresion.strFondo());
}

}  // namespace
