/*
 * Checks the compressor and decompressor against fixed byte streams, against each other and
 * against damaged input. Comprimir produces the streams for the round-trip, size, truncation and
 * damage tests, which loop over the modes and dictionaries where those matter. The in-memory calls
 * Implode and Explode carry most tests; the streaming forms are driven with differently split
 * sources and must give the same bytes. A rule runs through the failure cases: a refused stream
 * leaves the output string empty, whatever it held before.
 */
#include "plataforma/pkware/Pkware.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "plataforma/pkware/tests/DatosPrueba.h"

namespace plataforma {
namespace {

using prueba::Aleatorio;
using prueba::Bytes;
using prueba::TextoParecido;

constexpr LiteralesPkware kModos[] = {LiteralesPkware::Binarios, LiteralesPkware::Codificados};
constexpr uint32_t kDiccionarios[] = {1024, 2048, 4096};

// Uses EXPECT and not ASSERT because the ASSERT macros return without a value and so cannot be
// used in a function that returns a string. After a failure the caller goes on with whatever c
// holds.
std::string Comprimir(std::string_view datos, LiteralesPkware modo, uint32_t diccionario) {
  std::string c;
  EXPECT_EQ(ResultadoPkware::Correcto, Implode(datos, modo, diccionario, c));
  return c;
}

// Each stream starts with the literal mode and a dictionary code, 4 for 1024 and 6 for 4096. The
// end code takes 1 + 7 + 8 = 16 bits, so an empty input gives exactly four bytes. In the last case
// "A" and "I" are literals and one copy of 11 bytes from distance 2 completes the 13 characters;
// the copy overlaps its own output, so the decoder must copy byte by byte in order.
TEST(Pkware, WritesKnownStreams) {
  struct {
    const char* nombre;
    std::string datos;
    LiteralesPkware modo;
    uint32_t diccionario;
    std::string flujo;
  } casos[] = {
      // The end code alone: a copy flag, the all-zero code of the last length
      // symbol and its eight extra bits set.
      {"empty coded", "", LiteralesPkware::Codificados, 4096, Bytes({0x01, 0x06, 0x01, 0xFF})},
      {"empty binary", "", LiteralesPkware::Binarios, 4096, Bytes({0x00, 0x06, 0x01, 0xFF})},
      {"empty binary 1024", "", LiteralesPkware::Binarios, 1024, Bytes({0x00, 0x04, 0x01, 0xFF})},
      {"two literals and a copy", "AIAIAIAIAIAIA", LiteralesPkware::Binarios, 1024,
       Bytes({0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.flujo, Comprimir(c.datos, c.modo, c.diccionario));
    // Starts non-empty to prove that Explode replaces the contents and does not append, also when
    // the result is empty.
    std::string datos = "previous contents";
    EXPECT_EQ(ResultadoPkware::Correcto, Explode(c.flujo, datos));
    EXPECT_EQ(c.datos, datos);
  }
}

// 512 and 8192 are the powers of two just outside the accepted 1024 to 4096, and 2 is the first
// value after the two literal modes.
TEST(Pkware, RejectsBadParameters) {
  std::string c = "kept";
  EXPECT_EQ(ResultadoPkware::DiccionarioNoValido, Implode("x", LiteralesPkware::Binarios, 512, c));
  EXPECT_EQ(ResultadoPkware::DiccionarioNoValido, Implode("x", LiteralesPkware::Binarios, 8192, c));
  EXPECT_EQ(ResultadoPkware::ModoNoValido, Implode("x", static_cast<LiteralesPkware>(2), 4096, c));
}

TEST(Pkware, RoundTripsEveryModeAndDictionary) {
  const std::pair<const char*, std::string> entradas[] = {
      {"empty", ""},
      {"one byte", "Z"},
      {"text", TextoParecido(200000)},
      {"random", Aleatorio(70000)},
      {"long run", std::string(100000, 'a')},
      {"every byte",
       [] {
         // Three passes over the 256 values make 768 bytes. The second and third passes repeat
         // data at distance 256, within reach of even the 1024 dictionary, so both literals and
         // copies are possible.
         std::string s;
         for (int r = 0; r < 3; ++r)
           for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
         return s;
       }()},
  };
  for (const auto& [nombre, datos] : entradas) {
    for (auto modo : kModos) {
      for (auto diccionario : kDiccionarios) {
        SCOPED_TRACE(std::string(nombre) + " mode " + std::to_string(static_cast<int>(modo)) +
                     " dictionary " + std::to_string(diccionario));
        const std::string c = Comprimir(datos, modo, diccionario);
        // Four bytes is the header plus the end code, the size of an empty stream. The ASSERT also
        // protects the read of c[0] below.
        ASSERT_GE(c.size(), 4u);
        EXPECT_EQ(static_cast<char>(modo), c[0]);
        std::string vuelta;
        ASSERT_EQ(ResultadoPkware::Correcto, Explode(c, vuelta));
        EXPECT_EQ(datos, vuelta);
      }
    }
  }
}

// Inputs several times the codec's buffer: the window slides and the input
// is refilled mid-code; the stream does not depend on how the source splits
// its data, and it expands to the same bytes.
TEST(Pkware, StreamsAcrossItsBuffers) {
  // A little over four buffers, changing from text to random bytes to a run and back to text, so
  // buffer edges fall in differently behaved data.
  std::string datos = TextoParecido(2 * kBufferPkware + 12345);
  datos += Aleatorio(kBufferPkware / 2);
  datos += std::string(kBufferPkware / 2 + 7, 'z');
  datos += TextoParecido(kBufferPkware, 3);
  const std::string entero = Comprimir(datos, LiteralesPkware::Codificados, 4096);
  // The pieces are the whole input at once, a size that does not line up with the buffers, and
  // single bytes, which force the most refills. The single-byte split is tried on expansion alone.
  for (size_t pieza : {size_t{1} << 30, size_t{7777}, size_t{1}}) {
    SCOPED_TRACE(pieza);
    std::string c;
    if (pieza > 1) {
      ASSERT_EQ(ResultadoPkware::Correcto,
                ImplodeFlujo(FuenteEnMemoria(datos, pieza), LiteralesPkware::Codificados, 4096,
                             [&c](std::string_view p) { c.append(p); }));
      EXPECT_EQ(entero, c);
    }
    std::string vuelta;
    ASSERT_EQ(ResultadoPkware::Correcto,
              ExplodeFlujo(FuenteEnMemoria(entero, pieza),
                           [&vuelta](std::string_view p) { vuelta.append(p); }));
    EXPECT_TRUE(vuelta == datos);
  }
}

// The text must shrink below 25000 bytes. The longest copy in this format is 518 bytes, so the run
// of 100000 needs at least 194 copies, which leaves room under the limit of 1000.
TEST(Pkware, CompressesTextAndRuns) {
  const std::string texto = TextoParecido(100000);
  EXPECT_LT(Comprimir(texto, LiteralesPkware::Codificados, 4096).size(), texto.size() / 4);
  EXPECT_LT(Comprimir(std::string(100000, 'a'), LiteralesPkware::Binarios, 4096).size(), 1000u);
}

// Dictionary codes 3 and 7 sit on either side of the valid 4 to 6. In the cut end code, 0x7F in
// place of 0xFF leaves the last of the eight extra bits clear, so the end is not recognised and
// the input runs out.
TEST(Pkware, RejectsMalformedStreams) {
  struct {
    const char* nombre;
    std::string flujo;
    ResultadoPkware resultado;
  } casos[] = {
      {"empty input", "", ResultadoPkware::DatosIncorrectos},
      {"half a header", Bytes({0x00}), ResultadoPkware::DatosIncorrectos},
      {"literal mode 2", Bytes({0x02, 0x06, 0x01, 0xFF}), ResultadoPkware::ModoNoValido},
      {"dictionary code 3", Bytes({0x00, 0x03, 0x01, 0xFF}), ResultadoPkware::DiccionarioNoValido},
      {"dictionary code 7", Bytes({0x00, 0x07, 0x01, 0xFF}), ResultadoPkware::DiccionarioNoValido},
      {"header only", Bytes({0x00, 0x06}), ResultadoPkware::DatosIncorrectos},
      // A literal "A", then the input ends without the end code.
      {"missing end code", Bytes({0x00, 0x06, 0x82, 0x00}), ResultadoPkware::DatosIncorrectos},
      // A copy of three bytes from distance 1 before anything was written.
      {"copy before the start", Bytes({0x00, 0x06, 0x1F, 0x00, 0x00, 0x00}),
       ResultadoPkware::DatosIncorrectos},
      {"end code cut short", Bytes({0x01, 0x06, 0x01, 0x7F}), ResultadoPkware::DatosIncorrectos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string datos = "previous contents";
    EXPECT_EQ(c.resultado, Explode(c.flujo, datos));
    EXPECT_EQ("", datos);
  }
}

// The first four bytes are a complete empty stream; decoding stops at its end code, so 0x55 is
// neither output nor an error.
TEST(Pkware, IgnoresBytesAfterTheEndCode) {
  std::string datos;
  EXPECT_EQ(ResultadoPkware::Correcto, Explode(Bytes({0x00, 0x06, 0x01, 0xFF, 0x55}), datos));
  EXPECT_EQ("", datos);
}

// The end code is the last thing written, so each proper prefix, from no bytes to all but one,
// lacks part of it and must be refused.
TEST(Pkware, RejectsEveryTruncation) {
  for (auto modo : kModos) {
    const std::string c = Comprimir(TextoParecido(3000), modo, 2048);
    for (size_t n = 0; n < c.size(); ++n) {
      SCOPED_TRACE(n);
      std::string datos;
      EXPECT_NE(ResultadoPkware::Correcto, Explode(std::string_view(c).substr(0, n), datos));
    }
  }
}

// Random and damaged streams never crash or reach outside the buffers (the
// sanitizers watch the reads and writes); a bounded share of the fuzz target.
TEST(Pkware, SurvivesRandomInput) {
  std::mt19937 g(2024);
  const std::string buena = Comprimir(TextoParecido(5000), LiteralesPkware::Codificados, 4096);
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    std::string flujo;
    if (vuelta % 2 == 0) {
      flujo = Aleatorio(g() % 400, g());
      // A valid header, mode 0 or 1 and dictionary code 4 to 6, gets the random body past the
      // header checks and into the decoding loop.
      if (flujo.size() >= 2) {
        flujo[0] = static_cast<char>(g() % 2);
        flujo[1] = static_cast<char>(4 + g() % 3);
      }
    } else {
      flujo = buena;
      // Flips three bits, which may coincide, in a good stream. Indexes start at 2 so the header
      // stays valid.
      for (int k = 0; k < 3; ++k) {
        flujo[2 + g() % (flujo.size() - 2)] ^= static_cast<char>(1 << (g() % 8));
      }
    }
    std::string datos;
    const ResultadoPkware r = Explode(flujo, datos);
    // Damaged data can still decode to something, so success is accepted without checking the
    // bytes; the requirement is on failure.
    if (r != ResultadoPkware::Correcto) {
      EXPECT_EQ("", datos);
    }
  }
}

}  // namespace
}  // namespace plataforma
