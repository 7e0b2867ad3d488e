// The file digest of clsMD5 against OpenSSL's MD5 over the same 8 MiB file.
// Goal: at least 0.6 of OpenSSL's throughput; BM_RatioFrenteOpenSSL prints it
// as the counter "ratio".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utiles/clsMD5.h"

namespace {

constexpr size_t kTamano = 8u << 20;

const std::string& Fichero() {
  static const std::string ruta = [] {
    const auto p = std::filesystem::temp_directory_path() /
                   ("bench_md5_" + std::to_string(::getpid()) + ".bin");
    std::string datos(kTamano, '\0');
    uint32_t x = 12345;
    for (auto& c : datos) {
      x = x * 1103515245u + 12345u;
      c = static_cast<char>(x >> 24);
    }
    std::ofstream(p, std::ios::binary) << datos;
    return p.string();
  }();
  return ruta;
}

struct Borrar {
  ~Borrar() { std::filesystem::remove(Fichero()); }
};

std::string DigestOpenSSL(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
  std::vector<char> buf(1 << 16);
  for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) EVP_DigestUpdate(ctx, buf.data(), n);
  unsigned char md[16];
  unsigned int lon = 0;
  EVP_DigestFinal_ex(ctx, md, &lon);
  EVP_MD_CTX_free(ctx);
  ::close(fd);
  return std::string(reinterpret_cast<char*>(md), lon);
}

void BM_DigestFileToHexStr(benchmark::State& state) {
  QZUtiles::clsMD5 md5;
  for (auto _ : state) benchmark::DoNotOptimize(md5.DigestFileToHexStr(Fichero(), 0, "clave"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kTamano);
}
BENCHMARK(BM_DigestFileToHexStr)->Unit(benchmark::kMillisecond);

void BM_OpenSSL_MD5(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DigestOpenSSL(Fichero()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kTamano);
}
BENCHMARK(BM_OpenSSL_MD5)->Unit(benchmark::kMillisecond);

template <class F>
double MejorTiempo(F&& f) {
  double mejor = 1e30;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    mejor = std::min(mejor, d.count());
  }
  return mejor;
}

// Throughput of clsMD5 divided by OpenSSL's, best of five runs each.
void BM_RatioFrenteOpenSSL(benchmark::State& state) {
  QZUtiles::clsMD5 md5;
  double ratio = 0;
  for (auto _ : state) {
    const double nuestro = MejorTiempo([&] { benchmark::DoNotOptimize(md5.DigestFileToHexStr(Fichero(), 0)); });
    const double openssl = MejorTiempo([&] { benchmark::DoNotOptimize(DigestOpenSSL(Fichero())); });
    ratio = openssl / nuestro;
  }
  state.counters["ratio"] = ratio;
}
BENCHMARK(BM_RatioFrenteOpenSSL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Borrar borrar;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
