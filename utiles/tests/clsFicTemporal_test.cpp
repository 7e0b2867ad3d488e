/*
 * Checks temporary file creation inside the folder that TMPDIR names: new names, empty content,
 * owner-only permissions, and an empty text as the sign of failure. Each test points TMPDIR at its
 * own scratch folder, which is declared before the guard for the variable so that it outlives that
 * guard.
 */
#include "utiles/clsFicTemporal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "utiles/tests/CarpetaPrueba.h"
#include "utiles/tests/Entorno.h"

namespace QZUtiles {
namespace {

using prueba::CarpetaPrueba;
using prueba::VariableEntorno;

TEST(clsFicTemporal, NamesTheTemporaryFolder) {
  CarpetaPrueba carpeta;
  VariableEntorno tmp("TMPDIR", carpeta.Carpeta().string());
  clsFicTemporal t;
  EXPECT_EQ(plataforma::CarpetaTemporal(), t.strGetTempPath());
  EXPECT_EQ(carpeta.Carpeta().string() + "/", plataforma::RutaLocal(t.strGetTempPath()));
}

TEST(clsFicTemporal, CreatesNewEmptyOwnerOnlyFiles) {
  CarpetaPrueba carpeta;
  VariableEntorno tmp("TMPDIR", carpeta.Carpeta().string());
  clsFicTemporal t;
  const std::string a = plataforma::RutaLocal(t.strCrear());
  const std::string b = plataforma::RutaLocal(t.strCrear());
  EXPECT_NE(a, b);
  for (const auto& ruta : {a, b}) {
    SCOPED_TRACE(ruta);
    const std::filesystem::path p(ruta);
    EXPECT_EQ(carpeta.Carpeta(), p.parent_path());
    // Searching back from position 0 can match only at the start, so a result of 0 means the name
    // begins with this prefix.
    EXPECT_EQ(0u, p.filename().string().rfind("QRT", 0));
    struct stat st {};
    ASSERT_EQ(0, ::stat(ruta.c_str(), &st));
    EXPECT_EQ(0, st.st_size);
    EXPECT_EQ(0600u, st.st_mode & 0777u);
  }
}

TEST(clsFicTemporal, GivesAnEmptyTextWhenNoFileCanBeMade) {
  CarpetaPrueba carpeta;
  const std::string fichero = carpeta.Escribir("fichero", "x");
  // The parent is a regular file, so no folder can exist under it.
  VariableEntorno tmp("TMPDIR", fichero + "/debajo");
  clsFicTemporal t;
  EXPECT_EQ("", t.strCrear());
}

}  // namespace
}  // namespace QZUtiles
