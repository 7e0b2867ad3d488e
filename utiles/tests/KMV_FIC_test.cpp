/*
 * Runs a table of folder and name pairs through strComponerRuta and compares the joined paths.
 */
#include "utiles/interno/KMV_FIC.h"

#include <gtest/gtest.h>

#include "plataforma/MsgBox.h"

namespace {

TEST(KMV_FIC, JoinsFolderAndNameWithOneBackslash) {
  // With an empty folder the name keeps its leading backslash; after a folder that backslash goes,
  // with the blanks behind it. A "/" inside either part stays as written.
  struct {
    const char* carpeta;
    const char* fichero;
    const char* ruta;
  } casos[] = {
      {"C:\\DATOS", "A.TXT", "C:\\DATOS\\A.TXT"},
      {"C:\\DATOS\\", "A.TXT", "C:\\DATOS\\A.TXT"},
      {"C:\\DATOS", "\\A.TXT", "C:\\DATOS\\A.TXT"},
      {"C:\\DATOS\\", "\\A.TXT", "C:\\DATOS\\A.TXT"},
      {"  C:\\DATOS  ", "  A.TXT  ", "C:\\DATOS\\A.TXT"},
      {"C:\\DATOS", "\\  A.TXT", "C:\\DATOS\\A.TXT"},
      {"", "  A.TXT ", "A.TXT"},
      {"   ", "\\A.TXT", "\\A.TXT"},
      {"C:\\DATOS", "", "C:\\DATOS\\"},
      {"/tmp/x", "sub/b.txt", "/tmp/x\\sub/b.txt"},
  };
  plataforma::GrabadorMensajes grabador;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carpeta) + " + " + c.fichero);
    EXPECT_EQ(c.ruta, QZUtiles::KMV_FIC::strComponerRuta(c.carpeta, c.fichero));
  }
  // No row may reach the failure path, which shows a box.
  EXPECT_TRUE(grabador->cajas.empty());
}

}  // namespace
