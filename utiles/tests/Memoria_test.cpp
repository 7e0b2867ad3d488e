// The compressor classes keep their memory bounded whatever the size of the
// data or of its expansion (small sizes here; bench_memoria measures the
// large ones).
#include <gtest/gtest.h>

#include <filesystem>

#include "plataforma/tests/ContadorMemoria.h"
#include "utiles/clsCompresorPkware.h"
#include "utiles/clsCompresorZip.h"
#include "utiles/tests/CarpetaPrueba.h"

namespace QZUtiles {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaPrueba;

constexpr uintmax_t kMiB = uintmax_t{1} << 20;
constexpr size_t kLimite = 6 * kMiB;

// The bytes held at the peak of `f` beyond what was held before it.
template <class F>
size_t PicoDe(F&& f) {
  plataforma::prueba::ReiniciarPico();
  const size_t antes = plataforma::prueba::MemoriaActual();
  f();
  return plataforma::prueba::PicoMemoria() - antes;
}

std::string Ceros(const CarpetaPrueba& carpeta, const char* nombre, uintmax_t n) {
  const std::string ruta = carpeta.Escribir(nombre, "");
  fs::resize_file(ruta, n);
  return ruta;
}

// Regression: a zip entry was expanded whole in memory before it was
// written (1 GiB of zeros in a 1 MB archive took 1 GiB).
TEST(Memoria, ZipExtractionStaysBounded) {
  CarpetaPrueba carpeta;
  clsCompresorZip zip;
  zip.AddFile(Ceros(carpeta, "ceros.bin", 32 * kMiB));
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("ceros.zip")));
  bool extraido = false;
  EXPECT_LT(PicoDe([&] {
              extraido = zip.booDescomprimir(carpeta.Ruta("ceros.zip"), carpeta.Ruta("destino"));
            }),
            kLimite);
  EXPECT_TRUE(extraido);
  EXPECT_EQ(32 * kMiB, fs::file_size(carpeta.Ruta("destino/ceros.bin")));
}

// Regression: compressing read the whole file and sized the output for
// twice its length; expanding held the whole expansion.
TEST(Memoria, PkwareCompressionAndExpansionStayBounded) {
  CarpetaPrueba carpeta;
  const std::string origen = Ceros(carpeta, "ceros.bin", 32 * kMiB);
  clsCompresorPkware c;
  bool comprimido = false;
  bool expandido = false;
  EXPECT_LT(PicoDe([&] { comprimido = c.bPKWCompress(origen, carpeta.Ruta("ceros.imp")); }),
            kLimite);
  EXPECT_LT(PicoDe([&] {
              expandido = c.bPKWExtract(carpeta.Ruta("ceros.imp"), carpeta.Ruta("vuelta.bin"));
            }),
            kLimite);
  EXPECT_TRUE(comprimido);
  EXPECT_TRUE(expandido);
  EXPECT_EQ(32 * kMiB, fs::file_size(carpeta.Ruta("vuelta.bin")));
}

}  // namespace
}  // namespace QZUtiles
