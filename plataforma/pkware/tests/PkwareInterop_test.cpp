// Our streams read by two independent decoders from Debian's packages, and
// libstorm's own streams read by ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "plataforma/pkware/Pkware.h"
#include "plataforma/pkware/tests/DatosPrueba.h"

extern "C" {
#include <libdynamite.h>

// The PKWARE-compatible pair that libstorm exports (its pklib interface).
unsigned int implode(unsigned int (*leer)(char*, unsigned int*, void*),
                     void (*escribir)(char*, unsigned int*, void*), char* trabajo, void* param,
                     unsigned int* tipo, unsigned int* diccionario);
// A return of zero means success, which ExplodeStorm turns into a bool.
unsigned int explode(unsigned int (*leer)(char*, unsigned int*, void*),
                     void (*escribir)(char*, unsigned int*, void*), char* trabajo, void* param);
}

namespace plataforma {
namespace {

using prueba::Aleatorio;
using prueba::TextoParecido;

// State handed to both libraries through their void* parameter. The input is a view, so the bytes
// behind it must outlive the call. The read callbacks clamp each step to what is left, so pos
// stays at or below entrada.size() and the subtraction in them cannot wrap.
struct Flujo {
  std::string_view entrada;
  size_t pos = 0;
  std::string salida;
};

// On entry *tam is the room in buf. A return of 0, once the input is used up, is how the end of
// the data is signalled.
unsigned int LeerStorm(char* buf, unsigned int* tam, void* p) {
  auto* f = static_cast<Flujo*>(p);
  const size_t n = std::min<size_t>(*tam, f->entrada.size() - f->pos);
  std::memcpy(buf, f->entrada.data() + f->pos, n);
  f->pos += n;
  return static_cast<unsigned int>(n);
}
void EscribirStorm(char* buf, unsigned int* tam, void* p) {
  static_cast<Flujo*>(p)->salida.append(buf, *tam);
}

// Same clamped read as LeerStorm, but with libdynamite's signature: the size comes by value and
// the count goes back as size_t.
size_t LeerDynamite(void* buf, size_t tam, void* p) {
  auto* f = static_cast<Flujo*>(p);
  const size_t n = std::min(tam, f->entrada.size() - f->pos);
  std::memcpy(buf, f->entrada.data() + f->pos, n);
  f->pos += n;
  return n;
}
// Returns the whole size because append takes all of it; the count tells the library how much was
// accepted.
size_t EscribirDynamite(void* buf, size_t tam, void* p) {
  static_cast<Flujo*>(p)->salida.append(static_cast<const char*>(buf), tam);
  return tam;
}

// The work areas of pklib are a few tens of KiB; a generous one is used.
constexpr size_t kTrabajo = 1 << 17;

// Fills datos even when explode reports an error, so callers check both the result and the
// contents.
bool ExplodeStorm(std::string_view c, std::string& datos) {
  Flujo f{c, 0, {}};
  std::vector<char> trabajo(kTrabajo);
  const unsigned r = explode(LeerStorm, EscribirStorm, trabajo.data(), &f);
  datos = f.salida;
  return r == 0;
}

// The library takes mode and dictionary by pointer, hence the addresses of the local copies. The
// status of implode is not passed on; the tests judge the stream by whether Explode restores the
// data.
std::string ImplodeStorm(std::string_view datos, unsigned tipo, unsigned diccionario) {
  Flujo f{datos, 0, {}};
  std::vector<char> trabajo(kTrabajo);
  implode(LeerStorm, EscribirStorm, trabajo.data(), &f, &tipo, &diccionario);
  return f.salida;
}

bool ExplodeDynamite(std::string_view c, std::string& datos) {
  Flujo f{c, 0, {}};
  const DynamiteResult r = dynamite_explode(LeerDynamite, EscribirDynamite, &f);
  datos = f.salida;
  return r == DYNAMITE_SUCCESS;
}

// Index 0 is the empty input and 1 to 3 hold data; i must stay in that range. The array is static,
// so it is built on the first call and the references stay valid between tests.
const std::pair<const char*, std::string>& Entrada(int i) {
  static const std::pair<const char*, std::string> entradas[] = {
      {"empty", ""},
      {"text", TextoParecido(150000)},
      {"random", Aleatorio(40000)},
      {"long run", std::string(20000, 'x')}};
  return entradas[i];
}

// libstorm's explode refuses any stream of four bytes or fewer, its own
// stream of the empty input included, so the empty input is left out here
// (the known-answer tests cover it).
TEST(PkwareInterop, LibstormReadsOurStreams) {
  for (int i = 1; i < 4; ++i) {
    const auto& [nombre, datos] = Entrada(i);
    for (auto modo : {LiteralesPkware::Binarios, LiteralesPkware::Codificados}) {
      for (uint32_t diccionario : {1024u, 2048u, 4096u}) {
        SCOPED_TRACE(std::string(nombre) + " " + std::to_string(static_cast<int>(modo)) + " " +
                     std::to_string(diccionario));
        std::string c, vuelta;
        ASSERT_EQ(ResultadoPkware::Correcto, Implode(datos, modo, diccionario, c));
        EXPECT_TRUE(ExplodeStorm(c, vuelta));
        EXPECT_EQ(datos, vuelta);
      }
    }
  }
}

// Streams longer than the codec's buffers, where its window slides.
TEST(PkwareInterop, LibstormReadsOurLongStreams) {
  // Three and a half buffers in total: text that yields many copies, then random bytes that yield
  // mostly literals.
  const std::string datos = TextoParecido(3 * kBufferPkware) + Aleatorio(kBufferPkware / 2);
  std::string c, vuelta;
  ASSERT_EQ(ResultadoPkware::Correcto, Implode(datos, LiteralesPkware::Codificados, 4096, c));
  EXPECT_TRUE(ExplodeStorm(c, vuelta));
  // Compared inside EXPECT_TRUE so that a mismatch does not print both long strings.
  EXPECT_TRUE(vuelta == datos);
  std::string nuestra;
  // The opposite direction on the same data: a long libstorm stream (mode 1, coded literals) read
  // by our decoder.
  ASSERT_EQ(ResultadoPkware::Correcto, Explode(ImplodeStorm(datos, 1, 4096), nuestra));
  EXPECT_TRUE(nuestra == datos);
}

// Starts at index 0, unlike the libstorm test, so a stream holding nothing but the end code must
// be accepted too. The mode is fixed to binary literals.
TEST(PkwareInterop, LibdynamiteReadsOurBinaryStreams) {
  for (int i = 0; i < 4; ++i) {
    const auto& [nombre, datos] = Entrada(i);
    for (uint32_t diccionario : {1024u, 2048u, 4096u}) {
      SCOPED_TRACE(std::string(nombre) + " " + std::to_string(diccionario));
      std::string c, vuelta;
      ASSERT_EQ(ResultadoPkware::Correcto,
                Implode(datos, LiteralesPkware::Binarios, diccionario, c));
      EXPECT_TRUE(ExplodeDynamite(c, vuelta));
      EXPECT_EQ(datos, vuelta);
    }
  }
}

// The raw modes 0 and 1 are the same values our own header byte uses for binary and coded
// literals. The empty input can take part because here libstorm only writes the stream and our
// Explode reads it.
TEST(PkwareInterop, ReadsLibstormStreams) {
  for (int i = 0; i < 4; ++i) {
    const auto& [nombre, datos] = Entrada(i);
    for (unsigned tipo : {0u, 1u}) {
      for (unsigned diccionario : {1024u, 2048u, 4096u}) {
        SCOPED_TRACE(std::string(nombre) + " " + std::to_string(tipo) + " " +
                     std::to_string(diccionario));
        std::string vuelta;
        ASSERT_EQ(ResultadoPkware::Correcto,
                  Explode(ImplodeStorm(datos, tipo, diccionario), vuelta));
        EXPECT_EQ(datos, vuelta);
      }
    }
  }
}

}  // namespace
}  // namespace plataforma
