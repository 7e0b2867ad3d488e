// The codec's memory does not grow with the data: hostile streams and large
// files go through its bounded buffers (sizes kept small for the test run;
// bench_memoria measures the large cases).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "plataforma/pkware/BibliotecaPkware.h"
#include "plataforma/pkware/Pkware.h"
#include "plataforma/pkware/tests/DatosPrueba.h"
#include "plataforma/tests/ContadorMemoria.h"
#include "pruebas/CarpetaPrueba.h"

namespace plataforma {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMiB = size_t{1} << 20;
// The codec's buffers and tables take a few MiB; the data is far larger.
constexpr size_t kLimite = 6 * kMiB;

class PkwareMemoria : public ::testing::Test {
 protected:
  std::string Ruta(const char* nombre) const { return carpeta_(nombre); }
  pruebas::CarpetaPrueba carpeta_;
};

// A stream of a few KiB that expands to `n` zero bytes.
std::string FlujoDeCeros(size_t n) {
  std::string c;
  EXPECT_EQ(ResultadoPkware::Correcto,
            Implode(std::string(n, '\0'), LiteralesPkware::Codificados, 4096, c));
  return c;
}

// Regression: expanding a small hostile file held the whole expansion (and
// twice that while growing) in memory.
TEST_F(PkwareMemoria, ExpandsAFileThroughBoundedBuffers) {
  const size_t expandido = 40 * kMiB;
  std::ofstream(Ruta("ceros.imp"), std::ios::binary) << FlujoDeCeros(expandido);
  prueba::ReiniciarPico();
  const size_t antes = prueba::MemoriaActual();
  int32_t reservado = 0;
  EXPECT_EQ(0, PKExtractFile2File(Ruta("ceros.imp"), Ruta("ceros"), reservado));
  EXPECT_LT(prueba::PicoMemoria() - antes, kLimite);
  EXPECT_EQ(expandido, fs::file_size(Ruta("ceros")));
}

// Regression: compressing a file read it whole and sized its output for
// twice its length.
TEST_F(PkwareMemoria, CompressesAFileThroughBoundedBuffers) {
  {
    std::ofstream f(Ruta("origen"), std::ios::binary);
    for (uint32_t k = 0; k < 16; ++k) f << prueba::TextoParecido(kMiB, k);
  }
  prueba::ReiniciarPico();
  const size_t antes = prueba::MemoriaActual();
  const int32_t destino = PKCreateFile(Ruta("comprimido"));
  const int32_t origen = PKOpenFile(Ruta("origen"));
  int32_t a = 0, b = 0;
  EXPECT_EQ(0, PKCompressH2H(origen, destino, 4096, 1, a, b));
  PKCloseFile(destino);
  PKCloseFile(origen);
  EXPECT_LT(prueba::PicoMemoria() - antes, kLimite);
  int32_t r = 0;
  EXPECT_EQ(0, PKExtractFile2File(Ruta("comprimido"), Ruta("vuelta"), r));
  EXPECT_EQ(16 * kMiB, fs::file_size(Ruta("vuelta")));
}

// Whatever the expansion, no piece handed to the sink exceeds the buffer.
TEST_F(PkwareMemoria, HandsOutPiecesNoLargerThanItsBuffer) {
  const std::string c = FlujoDeCeros(8 * kMiB);
  size_t mayor = 0;
  uint64_t total = 0;
  EXPECT_EQ(ResultadoPkware::Correcto,
            ExplodeFlujo(FuenteEnMemoria(c), [&](std::string_view pieza) {
              mayor = std::max(mayor, pieza.size());
              total += pieza.size();
            }));
  EXPECT_EQ(8 * kMiB, total);
  EXPECT_LE(mayor, kBufferPkware);
}

}  // namespace
}  // namespace plataforma
