/*
 * Runs clsPDF from source file to barcode images and back: booGenerar compresses the source and
 * draws it as one or more PDF417 symbols, then the tests read each BMP, decode it, join the parts
 * and explode the bytes to compare them with the source. A private temporary folder lets them
 * count each file left by a run, by Borrar and by destruction. A hook on the file layer makes
 * image writes fail or takes a look at the folder in the middle of a run. The source must be set
 * before booGenerar, and the block names read before the next run or Borrar.
 */
#include "utiles/clsPDF.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ZXing/ReadBarcode.h>
#include <ZXing/Result.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "plataforma/pkware/Pkware.h"
#include "pruebas/FallosFicheros.h"
#include "utiles/tests/CarpetaPrueba.h"
#include "utiles/tests/LectorBmp.h"

namespace {

namespace fs = std::filesystem;
using QZUtiles::clsPDF;
using QZUtiles::prueba::CarpetaPrueba;

// A test folder whose "tmp" subfolder is the temporary folder while the
// object lives, so that every file the class makes can be counted.
class EntornoPdf {
 public:
  // Must be built before the clsPDF under test, because setting a source already creates a
  // temporary file. The old TMPDIR is copied into a string before setenv, which may invalidate the
  // pointer that getenv returned.
  EntornoPdf() {
    fs::create_directories(carpeta_.Ruta("tmp"));
    if (const char* antes = std::getenv("TMPDIR")) antes_ = antes;
    ::setenv("TMPDIR", carpeta_.Ruta("tmp").c_str(), 1);
    fs::create_directories(carpeta_.Ruta("origen"));
  }
  // An absent variable is removed again and not set to an empty text, since the two are different
  // states for whoever reads it.
  ~EntornoPdf() {
    if (antes_) {
      ::setenv("TMPDIR", antes_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  // Writes to one fixed path and returns it, so a second call with the same data yields the same
  // name and can serve as the expected value.
  std::string Origen(const std::string& datos) const {
    return carpeta_.Escribir("origen/datos.bin", datos);
  }
  // Gives bare names in whatever order the folder iteration yields them, so tests compare counts
  // or a single name.
  std::vector<std::string> Temporales() const {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta_.Ruta("tmp"))) {
      nombres.push_back(e.path().filename().string());
    }
    return nombres;
  }
  const CarpetaPrueba& Carpeta() const { return carpeta_; }

 private:
  CarpetaPrueba carpeta_;
  std::optional<std::string> antes_;
};

// Watches the writes of the file layer during a run of booGenerar: the
// compressed copy is the first file written, and every file written after it
// is the image of a block. `alEscribirImagen` is asked at each write of an
// image and answers the errno that makes it fail (0 for none). NuevaCorrida
// starts the count of another run.
class EscriturasDeImagen {
 public:
  // The hook captures this, so the object has to stay in place while it lives. Operations other
  // than writes answer 0 and never reach the callback.
  explicit EscriturasDeImagen(std::function<int(const std::string& ruta)> alEscribirImagen)
      : alEscribirImagen_(std::move(alEscribirImagen)),
        fallos_([this](plataforma::OperacionFichero operacion, const std::string& ruta) {
          if (operacion != plataforma::OperacionFichero::Escritura) return 0;
          if (!comprimido_) comprimido_ = ruta;
          return ruta == *comprimido_ ? 0 : alEscribirImagen_(ruta);
        }) {}
  void NuevaCorrida() { comprimido_.reset(); }

 private:
  std::function<int(const std::string& ruta)> alEscribirImagen_;
  std::optional<std::string> comprimido_;
  // Declared last because its hook uses the two members above: they exist before it is installed
  // and are destroyed after it.
  plataforma::pruebas::FallosFicheros fallos_;
};

// The seed is fixed, and the standard defines the output of mt19937, so each run gets the same
// bytes. Random bytes hardly compress, which makes the size of the source govern how many symbols
// are needed.
std::string Aleatorios(size_t n) {
  std::mt19937 g(417);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g() & 0xFF);
  return s;
}

// Repeats a sentence and cuts it at exactly n characters: for 100, three copies of 41 are cut from
// 123. Such text compresses well, so a few hundred bytes fit in one symbol.
std::string Texto(size_t n) {
  const std::string frase = "Modelo 600, transmisiones patrimoniales. ";
  std::string s;
  while (s.size() < n) s += frase;
  return s.substr(0, n);
}

std::string Local(const plataforma::Variant& v) { return plataforma::RutaLocal(v.Texto()); }

std::string NombreDe(const std::string& local) { return fs::path(local).filename().string(); }

ZXing::Result Decodificar(const QZUtiles::prueba::ImagenLeida& img) {
  ZXing::DecodeHints pistas;
  pistas.setFormats(ZXing::BarcodeFormat::PDF417);
  // The images have to be readable without the decoder's slower, more thorough search.
  pistas.setTryHarder(false);
  return ZXing::ReadBarcode(
      ZXing::ImageView(img.luminancia.data(), img.ancho, img.alto, ZXing::ImageFormat::Lum),
      pistas);
}

QZUtiles::prueba::ImagenLeida LeerImagen(const std::string& local) {
  return QZUtiles::prueba::LeerBmp1Bit(CarpetaPrueba::Leer(local));
}

// Uses EXPECT because ASSERT can only be used in functions returning void. After a failure the
// data is still returned, and the caller's comparison reports it as well.
std::string Explotar(const ZXing::ByteArray& bytes) {
  std::string datos;
  const std::string comprimido(bytes.begin(), bytes.end());
  EXPECT_EQ(plataforma::ResultadoPkware::Correcto, plataforma::Explode(comprimido, datos));
  return datos;
}

TEST(clsPDF, StartsWithItsDefaults) {
  clsPDF pdf;
  EXPECT_TRUE(pdf.booBorrarBMPsCreados());
  EXPECT_EQ(58, pdf.intFormato());
  EXPECT_EQ(1, pdf.intNum_Maximo_Bloques());
  EXPECT_EQ(0, pdf.intNum_Bloques());
  EXPECT_EQ(0, pdf.intError());
  EXPECT_EQ(0, pdf.intContador());
  EXPECT_FALSE(pdf.booGenerado());
  EXPECT_FALSE(pdf.booIniciado());
  EXPECT_EQ("", pdf.strNF_Origen());
  EXPECT_TRUE(pdf.strNF_Bloque(1).IsEmpty());
}

// With no source the only sign of failure is the False result, as intError stays 0. The counter
// still goes from 7 to 0.
TEST(clsPDF, GenerarWithoutSourceFailsWithoutCode) {
  EntornoPdf entorno;
  clsPDF pdf;
  pdf.intContador(7);
  EXPECT_FALSE(pdf.booGenerar());
  EXPECT_EQ(0, pdf.intError());
  EXPECT_EQ(0, pdf.intContador());
  EXPECT_TRUE(entorno.Temporales().empty());
}

TEST(clsPDF, EncodesSmallFileAsOnePlainSymbol) {
  EntornoPdf entorno;
  plataforma::GrabadorMensajes grabador;
  const std::string datos = Texto(300);
  clsPDF pdf;
  pdf.strNF_Origen("  " + entorno.Origen(datos) + " ");
  // The blanks around the name are dropped on assignment. Origen rewrites the same file here, so
  // this compares paths.
  EXPECT_EQ(entorno.Origen(datos), pdf.strNF_Origen());
  EXPECT_TRUE(pdf.booIniciado());
  pdf.intContador(3);

  ASSERT_TRUE(pdf.booGenerar());
  EXPECT_TRUE(pdf.booGenerado());
  EXPECT_EQ(0, pdf.intContador());
  ASSERT_EQ(1, pdf.intNum_Bloques());
  const std::string imagen = Local(pdf.strNF_Bloque(1));
  EXPECT_EQ(0u, NombreDe(imagen).rfind("QRT", 0));
  EXPECT_EQ(fs::path(entorno.Carpeta().Ruta("tmp")), fs::path(imagen).parent_path());
  // Only the image is left: the compressed copy went once encoded.
  EXPECT_EQ(std::vector<std::string>{NombreDe(imagen)}, entorno.Temporales());

  const auto img = LeerImagen(imagen);
  ASSERT_TRUE(img.valido);
  EXPECT_EQ(58 * 6 + 2 * 4, img.alto);  // 58 rows of 6 pixels, quiet zone of 4
  // 7874 pixels per metre times 0.0254 is 200 pixels per inch.
  EXPECT_EQ(7874, img.pixelesPorMetro);
  const ZXing::Result r = Decodificar(img);
  ASSERT_TRUE(r.isValid());
  EXPECT_FALSE(r.isPartOfSequence());
  // The symbol holds the compressed bytes, so they must be exploded before they can match the
  // source.
  EXPECT_EQ(datos, Explotar(r.bytes()));
  EXPECT_TRUE(grabador->cajas.empty());
}

TEST(clsPDF, EncodesLargeFileAsMacroSequenceThatMergesBack) {
  EntornoPdf entorno;
  const std::string datos = Aleatorios(3000);
  clsPDF pdf;
  pdf.intNum_Maximo_Bloques(20);
  pdf.strNF_Origen(entorno.Origen(datos));
  ASSERT_TRUE(pdf.booGenerar());
  const int16_t n = pdf.intNum_Bloques();
  // With a single symbol the sequence checks below would mean nothing, so the test stops here
  // unless the data was really split.
  ASSERT_GE(n, 2);

  ZXing::Results resultados;
  std::set<std::string> nombres;
  for (int16_t i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    const std::string imagen = Local(pdf.strNF_Bloque(i));
    nombres.insert(NombreDe(imagen));
    const auto img = LeerImagen(imagen);
    ASSERT_TRUE(img.valido);
    EXPECT_EQ(58 * 6 + 2 * 4, img.alto);
    ZXing::Result r = Decodificar(img);
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(n, r.sequenceSize());
    // Blocks are numbered from 1 in clsPDF, but the decoder counts positions in the sequence from
    // 0.
    EXPECT_EQ(i - 1, r.sequenceIndex());
    EXPECT_EQ(9u, r.sequenceId().size());
    resultados.push_back(std::move(r));
  }
  // A name used for two blocks would shrink the set below n. The next line shows that nothing but
  // the n images remains, so the compressed copy is gone.
  EXPECT_EQ(static_cast<size_t>(n), nombres.size());
  EXPECT_EQ(static_cast<size_t>(n), entorno.Temporales().size());
  const ZXing::Result unido = ZXing::MergeStructuredAppendSequence(resultados);
  ASSERT_TRUE(unido.isValid());
  EXPECT_EQ(datos, Explotar(unido.bytes()));
}

TEST(clsPDF, RowsFollowTheFormat) {
  EntornoPdf entorno;
  const std::string datos = Texto(200);
  clsPDF pdf;
  // Twenty rows must give an image 20 * 6 + 8 = 128 pixels high, and the content must still
  // decode.
  pdf.intFormato(20);
  pdf.strNF_Origen(entorno.Origen(datos));
  ASSERT_TRUE(pdf.booGenerar());
  const auto img = LeerImagen(Local(pdf.strNF_Bloque(1)));
  ASSERT_TRUE(img.valido);
  EXPECT_EQ(20 * 6 + 2 * 4, img.alto);
  const ZXing::Result r = Decodificar(img);
  ASSERT_TRUE(r.isValid());
  EXPECT_EQ(datos, Explotar(r.bytes()));
}

// The limit stays at its default of one block, which 3000 random bytes exceed. The refusal leaves
// no images and no compressed copy behind, and shows no message box.
TEST(clsPDF, FileNeedingMoreBlocksThanTheLimitGivesCode30AndNoImage) {
  EntornoPdf entorno;
  plataforma::GrabadorMensajes grabador;
  clsPDF pdf;
  pdf.strNF_Origen(entorno.Origen(Aleatorios(3000)));
  EXPECT_FALSE(pdf.booGenerar());
  EXPECT_EQ(30, pdf.intError());
  EXPECT_EQ(0, pdf.intNum_Bloques());
  EXPECT_TRUE(pdf.strNF_Bloque(1).IsEmpty());
  EXPECT_TRUE(entorno.Temporales().empty());
  EXPECT_TRUE(grabador->cajas.empty());

  // The code is never cleared: a later success still reads 30.
  pdf.intNum_Maximo_Bloques(20);
  EXPECT_TRUE(pdf.booGenerar());
  EXPECT_EQ(30, pdf.intError());
}

// Regression: the symbol count was cut to 16 bits, so a file needing more
// symbols than a 16-bit number holds read as a small (or negative) count and
// was encoded wrongly. The count overflows instead: False with code 200.
TEST(clsPDF, SymbolCountBeyond16BitsFailsAsAnOverflow) {
  EntornoPdf entorno;
  plataforma::GrabadorMensajes grabador;
  clsPDF pdf;
  pdf.intFormato(3);  // three rows: some 80 bytes a symbol, 40,000 symbols
  // This is the largest limit an int16_t can hold, so the limit itself can't be what stops the
  // run.
  pdf.intNum_Maximo_Bloques(32767);
  pdf.strNF_Origen(entorno.Origen(Aleatorios(2400000)));
  EXPECT_FALSE(pdf.booGenerar());
  EXPECT_EQ(200, pdf.intError());
  EXPECT_EQ(0, pdf.intNum_Bloques());
  EXPECT_TRUE(entorno.Temporales().empty());
  EXPECT_TRUE(grabador->cajas.empty());
}

// The accepted formats run from 3 to 90: 2 and 91 are the nearest refused values, 3 and 90 the
// ends that work. The limit of 100 keeps the small three-row symbol from failing for lack of
// blocks. Each case has a new object, as an error code survives later runs.
TEST(clsPDF, RefusedSettingsGiveTheirCode) {
  struct {
    int16_t formato;
    int16_t error;
  } casos[] = {{2, 20}, {91, 20}, {-1, 20}, {3, 0}, {90, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formato);
    EntornoPdf entorno;
    clsPDF pdf;
    pdf.intFormato(c.formato);
    pdf.intNum_Maximo_Bloques(100);
    pdf.strNF_Origen(entorno.Origen(Texto(100)));
    EXPECT_EQ(c.error == 0, pdf.booGenerar());
    EXPECT_EQ(c.error, pdf.intError());
  }
}

TEST(clsPDF, StrNF_BloqueOutsideTheBlocksIsEmpty) {
  EntornoPdf entorno;
  clsPDF pdf;
  pdf.strNF_Origen(entorno.Origen(Texto(100)));
  ASSERT_TRUE(pdf.booGenerar());
  // With one block only index 1 is valid. The values below it and the one just after answer an
  // empty Variant and raise no error.
  for (int16_t i : {int16_t{-1}, int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pdf.strNF_Bloque(i).IsEmpty());
  }
  EXPECT_TRUE(pdf.strNF_Bloque(1).EsTexto());
}

// A blank source clears only the name: the object still counts as started and the image of the
// last run stays on disk. The next booGenerar then fails just as if no source had been given, with
// code 0.
TEST(clsPDF, BlankSourceKeepsTheRestAndGenerarFails) {
  EntornoPdf entorno;
  plataforma::GrabadorMensajes grabador;
  clsPDF pdf;
  pdf.strNF_Origen(entorno.Origen(Texto(100)));
  ASSERT_TRUE(pdf.booGenerar());
  const std::string imagen = Local(pdf.strNF_Bloque(1));
  pdf.strNF_Origen("   ");
  EXPECT_EQ("", pdf.strNF_Origen());
  EXPECT_TRUE(pdf.booIniciado());
  EXPECT_TRUE(fs::exists(imagen));
  EXPECT_FALSE(pdf.booGenerar());
  EXPECT_EQ(0, pdf.intError());
  EXPECT_TRUE(grabador->cajas.empty());
}

// After a second run strNF_Bloque gives only the new name, while the first image stays on disk. A
// caller who still needs the earlier image must keep its name before running again.
TEST(clsPDF, SecondRunForgetsTheFirstImagesWithoutDeletingThem) {
  EntornoPdf entorno;
  clsPDF pdf;
  pdf.strNF_Origen(entorno.Origen(Texto(100)));
  ASSERT_TRUE(pdf.booGenerar());
  const std::string primera = Local(pdf.strNF_Bloque(1));
  ASSERT_TRUE(pdf.booGenerar());
  const std::string segunda = Local(pdf.strNF_Bloque(1));
  EXPECT_NE(primera, segunda);
  EXPECT_TRUE(fs::exists(primera));
  EXPECT_TRUE(fs::exists(segunda));
}

// booBorrarBMPsCreados decides only whether the image file goes: the temporary folder ends with 0
// files or with 1. Either way the object forgets its blocks and is no longer marked as generated.
TEST(clsPDF, BorrarDeletesWhatTheObjectMade) {
  for (bool borrarImagenes : {true, false}) {
    SCOPED_TRACE(borrarImagenes);
    EntornoPdf entorno;
    clsPDF pdf;
    pdf.booBorrarBMPsCreados(borrarImagenes);
    pdf.strNF_Origen(entorno.Origen(Texto(100)));
    ASSERT_TRUE(pdf.booGenerar());
    const std::string imagen = Local(pdf.strNF_Bloque(1));
    pdf.Borrar();
    EXPECT_EQ(borrarImagenes, !fs::exists(imagen));
    EXPECT_EQ(borrarImagenes ? 0u : 1u, entorno.Temporales().size());
    EXPECT_EQ(0, pdf.intNum_Bloques());
    EXPECT_TRUE(pdf.strNF_Bloque(1).IsEmpty());
    EXPECT_FALSE(pdf.booGenerado());
    // The source stays, so the run can be made again.
    EXPECT_TRUE(pdf.booGenerar());
  }
}

TEST(clsPDF, ReleaseAfterSuccessDeletesItsFiles) {
  // The inner block destroys the object while the temporary folder still exists and can be listed.
  EntornoPdf entorno;
  {
    auto pdf = std::make_shared<clsPDF>();
    pdf->intNum_Maximo_Bloques(20);
    pdf->strNF_Origen(entorno.Origen(Aleatorios(3000)));
    ASSERT_TRUE(pdf->booGenerar());
    EXPECT_FALSE(entorno.Temporales().empty());
  }
  EXPECT_TRUE(entorno.Temporales().empty());
}

TEST(clsPDF, ReleaseWithoutRunLeavesNoTemporaryFile) {
  EntornoPdf entorno;
  {
    clsPDF pdf;
    pdf.strNF_Origen(entorno.Origen(Texto(100)));
    // Setting the source is enough to create a temporary file, so the destructor has something to
    // remove even when booGenerar was never called.
    EXPECT_EQ(1u, entorno.Temporales().size());
  }
  EXPECT_TRUE(entorno.Temporales().empty());
}

// Regression: only the last block's image decided the result, so a run whose
// first image could not be written still answered True.
TEST(clsPDF, FailedEarlierBlockMakesTheRunFail) {
  EntornoPdf entorno;
  int escrituras = 0;
  // Only the first image write fails, as if the disk were full; any later one would succeed. The
  // final count of 1 shows that the run stops at that failure and doesn't go on to the next block.
  EscriturasDeImagen imagenes([&](const std::string&) { return ++escrituras == 1 ? ENOSPC : 0; });
  clsPDF pdf;
  pdf.intNum_Maximo_Bloques(20);
  pdf.strNF_Origen(entorno.Origen(Aleatorios(3000)));
  EXPECT_FALSE(pdf.booGenerar());
  EXPECT_FALSE(pdf.booGenerado());
  EXPECT_EQ(1, escrituras);
}

// Regression: every run after the first compressed into the name of a
// temporary file it had already deleted, which anyone could have taken
// meanwhile.
TEST(clsPDF, EachRunCompressesIntoAFreshPrivateFile) {
  EntornoPdf entorno;
  // The non-empty temporary files, with their permissions, seen while the
  // image of each run is written: the compressed copy in use.
  std::vector<std::vector<std::pair<std::string, unsigned>>> vistos;
  EscriturasDeImagen imagenes([&](const std::string& ruta) {
    vistos.emplace_back();
    for (const std::string& nombre : entorno.Temporales()) {
      const std::string local = entorno.Carpeta().Ruta("tmp/" + nombre);
      struct stat st;
      // The image being written is left out, with its path converted to local form so that the two
      // can be compared. Files that can't be examined, and below those still empty, are left out
      // too.
      if (local == plataforma::RutaLocal(ruta) || ::stat(local.c_str(), &st) != 0) continue;
      if (st.st_size > 0) vistos.back().emplace_back(nombre, st.st_mode & 0777u);
    }
    return 0;
  });
  clsPDF pdf;
  pdf.strNF_Origen(entorno.Origen(Texto(100)));
  ASSERT_TRUE(pdf.booGenerar());
  pdf.Borrar();
  // One image means one write seen by the hook, and in it exactly one non-empty file: the
  // compressed copy.
  ASSERT_EQ(1u, vistos.size());
  ASSERT_EQ(1u, vistos[0].size());
  const std::string primero = vistos[0][0].first;
  EXPECT_EQ(0600u, vistos[0][0].second);
  EXPECT_FALSE(fs::exists(entorno.Carpeta().Ruta("tmp/" + primero)));
  // Puts somebody else's content under the name that the first run used and deleted, so that
  // reusing the name would overwrite it.
  entorno.Carpeta().Escribir("tmp/" + primero, "ajeno");

  // Without this the hook would still hold the first run's compressed file, and would take the new
  // one for an image.
  imagenes.NuevaCorrida();
  ASSERT_TRUE(pdf.booGenerar());
  pdf.Borrar();
  ASSERT_EQ(2u, vistos.size());
  std::vector<std::pair<std::string, unsigned>> nuevos;
  // The planted file isn't empty, so the second look may list it too; it is filtered out by name.
  // Had the run compressed into the old name, nothing would be left in this list.
  for (const auto& v : vistos[1]) {
    if (v.first != primero) nuevos.push_back(v);
  }
  ASSERT_EQ(1u, nuevos.size());
  EXPECT_EQ(0600u, nuevos[0].second);
  // Neither the second run nor the Borrar after it may write to or delete a file that the object
  // did not create.
  EXPECT_EQ("ajeno", CarpetaPrueba::Leer(entorno.Carpeta().Ruta("tmp/" + primero)));
}

}  // namespace
