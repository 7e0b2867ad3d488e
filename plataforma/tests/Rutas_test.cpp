/*
 * Checks the translation between backslash paths with drive letters and the names on the local
 * disk. RutaLocal matches the components one by one without regard to case, so the expected
 * results depend on the files created first. RutaSistema goes the other way by changing the
 * slashes, without looking at the disk.
 */
#include "plataforma/Rutas.h"

#include <gtest/gtest.h>

#include "pruebas/CarpetaPrueba.h"

namespace {

using plataforma::RutaLocal;
using plataforma::RutaSistema;
using plataforma::pruebas::CarpetaPrueba;
using plataforma::pruebas::VariableEntorno;

TEST(Rutas, ResuelveCadaComponenteSinDistinguirMayusculas) {
  CarpetaPrueba t;
  t.Crear("Datos/Sub/fich.TXT");
  t.Crear("Datos/Sub/Otro.txt");
  t.Crear("exacto/a");
  t.Crear("exacto/A");
  // Neither name is exactly "ab", so order decides: "Ab" comes first because capitals sort before
  // small letters.
  t.Crear("orden/aB");
  t.Crear("orden/Ab");
  std::string w = RutaSistema(t());
  struct {
    std::string escrita;
    std::string local;
  } casos[] = {
      {w + "\\DATOS\\SUB\\FICH.txt", t("Datos/Sub/fich.TXT")},
      {t() + "/datos\\sub/otro.TXT", t("Datos/Sub/Otro.txt")},
      {w + "\\Datos\\Sub\\fich.TXT", t("Datos/Sub/fich.TXT")},
      // Missing components stay as written, and so does what lies below them.
      {w + "\\DATOS\\NUEVA\\SUB\\x.txt", t("Datos/NUEVA/SUB/x.txt")},
      {w + "\\DATOS\\SUB\\nuevo.TXT", t("Datos/Sub/nuevo.TXT")},
      // The exact name wins; otherwise the first match in name order.
      {w + "\\EXACTO\\A", t("exacto/A")},
      {w + "\\exacto\\a", t("exacto/a")},
      {w + "\\ORDEN\\ab", t("orden/Ab")},
      {w + "\\DATOS\\", t("Datos/")},
      {w + "\\\\DATOS\\.\\SUB", t("Datos/./Sub")},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrita);
    EXPECT_EQ(c.local, RutaLocal(c.escrita));
  }
}

TEST(Rutas, LlevaLaLetraDeUnidadALaRaizAjustada) {
  CarpetaPrueba t;
  t.Crear("Trabajo/conex0001.usr");
  // Drive letters share this root: C: and D: both lead to the test folder, and a bare "C:" still
  // gets its final slash.
  VariableEntorno raiz("QZ_RAIZ_UNIDAD", t());
  struct {
    const char* escrita;
    std::string local;
  } casos[] = {
      {"C:\\TRABAJO\\CONEX0001.USR", t("Trabajo/conex0001.usr")},
      {"c:/trabajo/", t("Trabajo/")},
      {"D:\\", t() + "/"},
      {"C:", t() + "/"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrita);
    EXPECT_EQ(c.local, RutaLocal(c.escrita));
  }
}

TEST(Rutas, SinAjusteLaUnidadEsLaRaiz) {
  // Without the setting a drive is "/", and a name that matches nothing keeps its case.
  VariableEntorno raiz("QZ_RAIZ_UNIDAD", std::nullopt);
  EXPECT_EQ("/", RutaLocal("C:\\"));
  EXPECT_EQ("/qz-no-existe/X", RutaLocal("C:\\qz-no-existe\\X"));
}

TEST(Rutas, EscribeLasRutasConBarraInvertida) {
  struct {
    const char* local;
    const char* sistema;
  } casos[] = {
      {"/tmp/qz/", "\\tmp\\qz\\"},
      {"relativa/a.ini", "relativa\\a.ini"},
      {"C:\\ya", "C:\\ya"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.local);
    EXPECT_EQ(c.sistema, RutaSistema(c.local));
  }
}

}  // namespace
