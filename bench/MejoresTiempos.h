#pragma once

// What the benchmarks that compare two ways of doing the same work share:
// five repetitions unless the command line says otherwise, run interleaved,
// the best time of each benchmark (and arguments) over them (so that a busy machine disturbs
// the ratios as little as it can) and the line that prints a ratio with its
// goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qzbench {

class MejoresTiempos : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& corridas) override {
    for (const auto& c : corridas) {
      if (c.run_type != Run::RT_Iteration) continue;
      // A benchmark run with arguments is kept under "name/arguments".
      const std::string nombre =
          c.run_name.function_name + (c.run_name.args.empty() ? "" : "/" + c.run_name.args);
      const double tiempo = c.GetAdjustedRealTime();
      if (!tiempos.count(nombre) || tiempo < tiempos[nombre]) tiempos[nombre] = tiempo;
    }
    ConsoleReporter::ReportRuns(corridas);
  }
  std::map<std::string, double> tiempos;
};

// Initializes Google Benchmark with five repetitions, the benchmarks' runs
// interleaved, unless the command line says otherwise.
inline void Inicializar(int argc, char** argv) {
  static std::vector<char*> argumentos;
  static std::string repeticiones = "--benchmark_repetitions=5";
  static std::string intercaladas = "--benchmark_enable_random_interleaving=true";
  argumentos.assign(argv, argv + argc);
  auto dada = [&](const std::string& opcion) {
    const std::string nombre = opcion.substr(0, opcion.find('='));
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]).rfind(nombre, 0) == 0) return true;
    return false;
  };
  if (!dada(repeticiones)) argumentos.push_back(repeticiones.data());
  if (!dada(intercaladas)) argumentos.push_back(intercaladas.data());
  int cuenta = static_cast<int>(argumentos.size());
  benchmark::Initialize(&cuenta, argumentos.data());
}

// Prints "<texto>: <marco/plano>x (goal: <meta>x or less)".
inline void Razon(const char* texto, double marco, double plano, double meta) {
  if (plano > 0) std::printf("%s: %.2fx (goal: %.1fx or less)\n", texto, marco / plano, meta);
}

}  // namespace qzbench
