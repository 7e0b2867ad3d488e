// Peak resident size of the compressor classes on large data: compressing a
// 256 MiB file (clsCompresorPkware), expanding an implode stream to 1 GiB
// (clsCompresorPkware) and extracting a zip entry of 1 GiB (clsCompresorZip).
// Goal: under 64 MiB whatever the size. Each case runs in a child process
// whose peak resident size ("pico_MiB") is read when it ends; "base_MiB" is
// the peak of a child that does nothing. The inputs are made in a temporary
// folder, which is removed at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "plataforma/pkware/tests/DatosPrueba.h"
#include "utiles/clsCompresorPkware.h"
#include "utiles/clsCompresorZip.h"

namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kMiB = uintmax_t{1} << 20;

class Carpeta {
 public:
  Carpeta() : ruta_(fs::temp_directory_path() / ("bench_memoria_" + std::to_string(::getpid()))) {
    fs::create_directories(ruta_);
  }
  ~Carpeta() {
    std::error_code ec;
    fs::remove_all(ruta_, ec);
  }
  std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }

 private:
  fs::path ruta_;
};

const Carpeta& Temporal() {
  static const Carpeta carpeta;
  return carpeta;
}

// Runs `f` in a child process; returns its peak resident size in MiB, or -1
// when it failed.
double PicoEnHijo(const std::function<bool()>& f) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(f() ? 0 : 1);
  int estado = 0;
  struct rusage uso {};
  if (pid < 0 || ::wait4(pid, &estado, 0, &uso) != pid) return -1;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
  return static_cast<double>(uso.ru_maxrss) / 1024.0;  // KiB
}

// A text-like file of `n` bytes, written piece by piece.
std::string FicheroDeTexto(const std::string& nombre, uintmax_t n) {
  const std::string ruta = Temporal().Ruta(nombre);
  std::ofstream f(ruta, std::ios::binary);
  for (uint32_t k = 0; k * kMiB < n; ++k) f << plataforma::prueba::TextoParecido(kMiB, k);
  return ruta;
}

// A file of `n` zero bytes, without writing them (sparse).
std::string FicheroDeCeros(const std::string& nombre, uintmax_t n) {
  const std::string ruta = Temporal().Ruta(nombre);
  std::ofstream(ruta, std::ios::binary).close();
  fs::resize_file(ruta, n);
  return ruta;
}

void Informar(benchmark::State& state, double pico) {
  state.counters["pico_MiB"] = pico;
  state.counters["base_MiB"] = PicoEnHijo([] { return true; });
  state.counters["limite_MiB"] = 64;
  if (pico < 0) state.SkipWithError("the operation failed");
}

void BM_ComprimirFichero256MiB(benchmark::State& state) {
  const std::string origen = FicheroDeTexto("texto.bin", 256 * kMiB);
  double pico = 0;
  for (auto _ : state) {
    pico = PicoEnHijo([&] {
      return QZUtiles::clsCompresorPkware().bPKWCompress(origen, Temporal().Ruta("texto.imp"));
    });
  }
  Informar(state, pico);
  fs::remove(origen);
  fs::remove(Temporal().Ruta("texto.imp"));
}

// Compresses 1 GiB of zeros into `comprimido` with `comprimir`, then
// measures `expandir`, which must give the 1 GiB file `salida` back.
void MedirExpansion(benchmark::State& state, const std::string& comprimido,
                    const std::function<bool(const std::string&)>& comprimir,
                    const std::function<bool()>& expandir, const std::string& salida) {
  const std::string ceros = FicheroDeCeros("ceros.bin", 1024 * kMiB);
  const bool hecho = comprimir(ceros);
  fs::remove(ceros);
  if (!hecho) {
    state.SkipWithError("the input could not be made");
    return;
  }
  double pico = 0;
  for (auto _ : state) {
    pico = PicoEnHijo([&] { return expandir() && fs::file_size(salida) == 1024 * kMiB; });
  }
  Informar(state, pico);
  state.counters["comprimido_MiB"] = static_cast<double>(fs::file_size(comprimido)) / kMiB;
  fs::remove(comprimido);
  fs::remove(salida);
}

void BM_ExpandirPkware1GiB(benchmark::State& state) {
  const std::string comprimido = Temporal().Ruta("ceros.imp");
  const std::string salida = Temporal().Ruta("vuelta.bin");
  MedirExpansion(
      state, comprimido,
      [&](const std::string& ceros) {
        return QZUtiles::clsCompresorPkware().bPKWCompress(ceros, comprimido);
      },
      [&] { return QZUtiles::clsCompresorPkware().bPKWExtract(comprimido, salida); }, salida);
}

void BM_ExtraerZip1GiB(benchmark::State& state) {
  const std::string archivo = Temporal().Ruta("ceros.zip");
  MedirExpansion(
      state, archivo,
      [&](const std::string& ceros) {
        QZUtiles::clsCompresorZip zip;
        zip.AddFile(ceros);
        return zip.booComprimir(archivo);
      },
      [&] {
        return QZUtiles::clsCompresorZip().booDescomprimir(archivo, Temporal().Ruta("destino"));
      },
      Temporal().Ruta("destino/ceros.bin"));
}

BENCHMARK(BM_ComprimirFichero256MiB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandirPkware1GiB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtraerZip1GiB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
