/*
 * Exercises the file and handle functions of the library on real files in a test folder. One test
 * compresses between handles, expands by path and compares the result with the original; the
 * others check that bad handles, paths, data and parameters come back as numeric results. The
 * expected numbers match the values of ResultadoPkware.
 */
#include "plataforma/pkware/BibliotecaPkware.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plataforma/pkware/tests/DatosPrueba.h"
#include "pruebas/CarpetaPrueba.h"

namespace plataforma {
namespace {

namespace fs = std::filesystem;

class BibliotecaPkware : public ::testing::Test {
 protected:
  std::string Ruta(const char* nombre) const { return carpeta_(nombre); }
  static void Escribir(const std::string& ruta, const std::string& datos) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next call opens it.
    std::ofstream(ruta, std::ios::binary) << datos;
  }
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  pruebas::CarpetaPrueba carpeta_;
};

TEST_F(BibliotecaPkware, CompressesHandleToHandleAndExpandsFileToFile) {
  const std::string datos = prueba::TextoParecido(50000);
  Escribir(Ruta("origen"), datos);
  const int32_t destino = PKCreateFile(Ruta("comprimido"));
  const int32_t origen = PKOpenFile(Ruta("origen"));
  ASSERT_GT(destino, 0);
  ASSERT_GT(origen, 0);
  // Nonzero starting values show that the call itself sets both outputs to 0.
  int32_t a = 5, b = 6;
  EXPECT_EQ(0, PKCompressH2H(origen, destino, 4096, 1, a, b));
  EXPECT_EQ(0, a);
  EXPECT_EQ(0, b);
  // Closed before the file is read back by path, so the check does not depend on data still held
  // behind the handle.
  PKCloseFile(destino);
  PKCloseFile(origen);
  const std::string comprimido = Leer(Ruta("comprimido"));
  ASSERT_GE(comprimido.size(), 2u);
  EXPECT_EQ(1, comprimido[0]);
  EXPECT_EQ(6, comprimido[1]);
  int32_t r = 7;
  EXPECT_EQ(0, PKExtractFile2File(Ruta("comprimido"), Ruta("vuelta"), r));
  EXPECT_EQ(datos, Leer(Ruta("vuelta")));
}

TEST_F(BibliotecaPkware, ReportsFailuresThroughResults) {
  EXPECT_EQ(-1, PKOpenFile(Ruta("no existe")));
  EXPECT_EQ(-1, PKCreateFile(Ruta("no existe/destino")));
  int32_t a = 0, b = 0;
  EXPECT_EQ(4, PKCompressH2H(-1, -1, 4096, 1, a, b));
  PKCloseFile(-1);
  PKCloseFile(0);

  Escribir(Ruta("basura"), "esto no es un fichero comprimido");
  Escribir(Ruta("destino"), "sin tocar");
  // The first byte, 'e' (101), is no valid literal mode. The destination must keep its old
  // contents after the failure.
  EXPECT_NE(0, PKExtractFile2File(Ruta("basura"), Ruta("destino"), a));
  EXPECT_EQ("sin tocar", Leer(Ruta("destino")));
  EXPECT_EQ(4, PKExtractFile2File(Ruta("no existe"), Ruta("destino"), a));
}

TEST_F(BibliotecaPkware, RefusesBadDictionaryAndMode) {
  Escribir(Ruta("origen"), "abc");
  const int32_t destino = PKCreateFile(Ruta("comprimido"));
  const int32_t origen = PKOpenFile(Ruta("origen"));
  int32_t a = 0, b = 0;
  EXPECT_EQ(1, PKCompressH2H(origen, destino, 3000, 1, a, b));
  // The dictionary size is valid here, so only the mode can cause the refusal.
  EXPECT_EQ(2, PKCompressH2H(origen, destino, 4096, 2, a, b));
  PKCloseFile(destino);
  PKCloseFile(origen);
}

}  // namespace
}  // namespace plataforma
