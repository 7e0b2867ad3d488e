// The file digest of clsMD5 against OpenSSL's MD5 over the same 8 MiB file.
// Goal: at least 0.9 of OpenSSL's throughput; BM_RatioFrenteOpenSSL gives it
// as the counter "ratio" and the program prints it with its goal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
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
  for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
    EVP_DigestUpdate(ctx, buf.data(), n);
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

// The best time of each of two routines over five rounds, run by turns so
// that a busy machine weighs on both alike.
template <class F, class G>
std::pair<double, double> MejoresTiempos(F&& f, G&& g) {
  auto tiempo = [](auto& rutina) {
    const auto t0 = std::chrono::steady_clock::now();
    rutina();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    return d.count();
  };
  double mejorF = 1e30, mejorG = 1e30;
  for (int i = 0; i < 5; ++i) {
    mejorF = std::min(mejorF, tiempo(f));
    mejorG = std::min(mejorG, tiempo(g));
  }
  return {mejorF, mejorG};
}

double& Razon() {
  static double razon = 0;
  return razon;
}

// Throughput of clsMD5 divided by OpenSSL's, best of five runs each.
void BM_RatioFrenteOpenSSL(benchmark::State& state) {
  QZUtiles::clsMD5 md5;
  for (auto _ : state) {
    const auto [nuestro, openssl] =
        MejoresTiempos([&] { benchmark::DoNotOptimize(md5.DigestFileToHexStr(Fichero(), 0)); },
                       [&] { benchmark::DoNotOptimize(DigestOpenSSL(Fichero())); });
    Razon() = openssl / nuestro;
  }
  state.counters["ratio"] = Razon();
}
BENCHMARK(BM_RatioFrenteOpenSSL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Borrar borrar;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (Razon() > 0)
    std::printf("DigestFileToHexStr / OpenSSL MD5 throughput: %.2f (goal: 0.9 or more)\n", Razon());
  benchmark::Shutdown();
  return 0;
}
