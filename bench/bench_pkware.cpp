// Implode and explode of the platform's codec against libstorm's pklib on the
// same 8 MiB text-like and random inputs (dictionary 4096, coded literals, as
// the compressor class uses them). Goal: at least 0.8 of libstorm's speed at
// no more than 1.05 of its compressed size; the Ratio benchmarks print
// "velocidad" (our speed over libstorm's) and "tamano" (our size over its).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "plataforma/pkware/Pkware.h"
#include "plataforma/pkware/tests/DatosPrueba.h"

extern "C" {
// Declared by hand with C linkage so that the names match the library's symbols. The linker does
// not check the parameter types, so these signatures must agree with the library's own.
unsigned int implode(unsigned int (*leer)(char*, unsigned int*, void*),
                     void (*escribir)(char*, unsigned int*, void*), char* trabajo, void* param,
                     unsigned int* tipo, unsigned int* diccionario);
unsigned int explode(unsigned int (*leer)(char*, unsigned int*, void*),
                     void (*escribir)(char*, unsigned int*, void*), char* trabajo, void* param);
}

namespace {

constexpr size_t kTamano = 8u << 20;
constexpr uint32_t kDiccionario = 4096;

// Both inputs are made on the first call, whichever is asked for, and live until the program ends,
// so the references stay valid. Argument 0 selects the text and any other value the random bytes.
const std::string& Entrada(int64_t cual) {
  static const std::string texto = plataforma::prueba::TextoParecido(kTamano);
  static const std::string aleatorio = plataforma::prueba::Aleatorio(kTamano);
  return cual == 0 ? texto : aleatorio;
}

// The state passed to both callbacks through their void pointer. The input is borrowed and must
// outlive the call; pos counts the bytes already read and never passes its size.
struct Flujo {
  const std::string* entrada;
  size_t pos;
  std::string salida;
};
// Copies at most the requested bytes and returns how many it gave. With 100 bytes left and 4096
// requested it returns 100, and then 0 on the next call, which marks the end of the input.
unsigned int Leer(char* buf, unsigned int* tam, void* p) {
  auto* f = static_cast<Flujo*>(p);
  const size_t n = std::min<size_t>(*tam, f->entrada->size() - f->pos);
  std::memcpy(buf, f->entrada->data() + f->pos, n);
  f->pos += n;
  return static_cast<unsigned int>(n);
}
void Escribir(char* buf, unsigned int* tam, void* p) {
  static_cast<Flujo*>(p)->salida.append(buf, *tam);
}

// Takes tipo by value because the library wants the address of a variable. Half as much again as
// the input is reserved for the output, so that growing the string does not weigh on the library's
// time.
std::string ImplodeStorm(const std::string& datos, unsigned tipo) {
  Flujo f{&datos, 0, {}};
  f.salida.reserve(datos.size() + datos.size() / 2);
  std::vector<char> trabajo(1 << 17);
  unsigned diccionario = kDiccionario;
  implode(Leer, Escribir, trabajo.data(), &f, &tipo, &diccionario);
  // salida is a member, not a local variable, so without the move the return would copy the whole
  // output.
  return std::move(f.salida);
}
std::string ExplodeStorm(const std::string& c) {
  Flujo f{&c, 0, {}};
  // The expanded size is known to be kTamano, so one allocation is enough.
  f.salida.reserve(kTamano);
  std::vector<char> trabajo(1 << 17);
  explode(Leer, Escribir, trabajo.data(), &f);
  return std::move(f.salida);
}
std::string ImplodeNuestro(const std::string& datos) {
  std::string c;
  plataforma::Implode(datos, plataforma::LiteralesPkware::Codificados, kDiccionario, c);
  return c;
}
std::string ExplodeNuestro(const std::string& c) {
  std::string d;
  plataforma::Explode(c, d);
  return d;
}

// Must be called after the loop, when iterations() holds the final count. Throughput is given in
// uncompressed bytes for both directions, so implode and explode can be read on the same scale.
void Etiquetar(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "texto" : "aleatorio");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kTamano);
}

void BM_Implode(benchmark::State& state) {
  std::string c;
  for (auto _ : state) c = ImplodeNuestro(Entrada(state.range(0)));
  state.counters["comprimido"] = static_cast<double>(c.size());
  Etiquetar(state);
}
void BM_ImplodeLibstorm(benchmark::State& state) {
  std::string c;
  // Type 1 asks for coded literals, matching Codificados in ImplodeNuestro.
  for (auto _ : state) c = ImplodeStorm(Entrada(state.range(0)), 1);
  state.counters["comprimido"] = static_cast<double>(c.size());
  Etiquetar(state);
}
void BM_Explode(benchmark::State& state) {
  const std::string c = ImplodeNuestro(Entrada(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ExplodeNuestro(c));
  Etiquetar(state);
}
// Expands a stream made by the library's own implode, whereas BM_Explode reads one made by the
// platform's codec; BM_RatioExplode gives both the same stream.
void BM_ExplodeLibstorm(benchmark::State& state) {
  const std::string c = ImplodeStorm(Entrada(state.range(0)), 1);
  for (auto _ : state) benchmark::DoNotOptimize(ExplodeStorm(c));
  Etiquetar(state);
}
BENCHMARK(BM_Implode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeLibstorm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeLibstorm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Returns the shortest of three runs in seconds, since interruptions can only lengthen a run. The
// huge starting value is replaced by the first one.
template <class F>
double MejorTiempo(F&& f) {
  double mejor = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    mejor = std::min(mejor, d.count());
  }
  return mejor;
}

void BM_RatioImplode(benchmark::State& state) {
  const std::string& datos = Entrada(state.range(0));
  std::string nuestro, suyo;
  double velocidad = 0;
  for (auto _ : state) {
    const double t1 = MejorTiempo([&] { nuestro = ImplodeNuestro(datos); });
    const double t2 = MejorTiempo([&] { suyo = ImplodeStorm(datos, 1); });
    // Time is the inverse of speed, so theirs goes on top: 0.08 s against our 0.10 s gives 0.8,
    // just at the goal.
    velocidad = t2 / t1;
  }
  state.counters["velocidad"] = velocidad;
  // Uses the outputs left by the last run of each codec; a value below 1 means that ours is
  // smaller.
  state.counters["tamano"] = static_cast<double>(nuestro.size()) / static_cast<double>(suyo.size());
  state.SetLabel(state.range(0) == 0 ? "texto" : "aleatorio");
}
void BM_RatioExplode(benchmark::State& state) {
  const std::string c = ImplodeNuestro(Entrada(state.range(0)));
  double velocidad = 0;
  for (auto _ : state) {
    const double t1 = MejorTiempo([&] { benchmark::DoNotOptimize(ExplodeNuestro(c)); });
    const double t2 = MejorTiempo([&] { benchmark::DoNotOptimize(ExplodeStorm(c)); });
    velocidad = t2 / t1;
  }
  state.counters["velocidad"] = velocidad;
  state.SetLabel(state.range(0) == 0 ? "texto" : "aleatorio");
}
// One iteration is enough, because MejorTiempo already repeats each codec three times.
BENCHMARK(BM_RatioImplode)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioExplode)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
