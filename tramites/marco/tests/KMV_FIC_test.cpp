/*
 * Checks how a folder and a file name are joined, including blanks at the ends, backslashes on
 * either side and empty parts.
 */
#include "tramites/marco/KMV_FIC.h"

#include <gtest/gtest.h>

namespace {

using QZTramites::KMV_FIC::strComponerRuta;

TEST(KMV_FIC, JoinsWithExactlyOneBackslash) {
  struct {
    const char* carpeta;
    const char* fichero;
    const char* ruta;
  } casos[] = {
      {"C:\\QZ", "_WJ\\WJ.MDB", "C:\\QZ\\_WJ\\WJ.MDB"},
      {"C:\\QZ\\", "_WJ\\WJ.MDB", "C:\\QZ\\_WJ\\WJ.MDB"},
      {"C:\\QZ", "\\_WJ\\WJ.MDB", "C:\\QZ\\_WJ\\WJ.MDB"},
      {" C:\\QZ\\ ", " \\_WJ ", "C:\\QZ\\_WJ"},
      {"C:\\", "\\_WJ\\WJ.MDB", "C:\\_WJ\\WJ.MDB"},
      {"", "  a.txt ", "a.txt"},
      {"C:\\QZ", "", "C:\\QZ\\"},
      {"C:\\QZ", "\\ \\x", "C:\\QZ\\\\x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carpeta) + "|" + c.fichero);
    EXPECT_EQ(c.ruta, strComponerRuta(c.carpeta, c.fichero));
  }
}

}  // namespace
