// Saving and restoring a folder of 100 MB of mixed files (20 of 5 MB, half
// text-like, half random) with the backup manager, against `zip -1`,
// `unzip -t` and `unzip` of the same files in the same run. A save is
// verified at once, so it is measured against zip -1 followed by unzip -t.
// Goals: "salvar_verificado" (save over zip -1 plus unzip -t) at most 1.3,
// "restaurar" (restore over unzip) at most 1.2, "pequenos_s" (the restore
// of 2,000 empty entries, in seconds) at most 2. The Ratio benchmark also
// prints "salvar" (save over zip -1 alone) and the times in seconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "copias/clsGestorCopiaSeguridad.h"
#include "plataforma/MsgBox.h"
#include "plataforma/pkware/tests/DatosPrueba.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFicheros = 20;
// 5 << 20 is 5,242,880 bytes, so the 20 files add up to 104,857,600.
constexpr size_t kTamano = 5u << 20;

// Always answers with the same backup file.
class DialogosFijos : public QZCopias::iDialogosCopia {
 public:
  // Takes the place of the file dialogs so that saving and restoring run unattended. As both
  // answers carry the same path, a restore reads what the last save wrote.
  explicit DialogosFijos(std::string ruta) : ruta_(std::move(ruta)) {}
  QZCopias::RespuestaDialogoCopia Elegir(const std::string&, const std::string&,
                                         const std::vector<QZCopias::FiltroCopia>&) override {
    return {true, ruta_};
  }
  QZCopias::RespuestaDialogoCopia Guardar(const std::string&, const std::string&,
                                          const std::string&) override {
    return {true, ruta_};
  }

 private:
  std::string ruta_;
};

// The folder DATOS with the files, COPIAS for the backups, TMP for the
// manager's temporary files; removed at the end.
struct Escenario {
  Escenario() {
    std::string plantilla = (fs::temp_directory_path() / "qzbench.XXXXXX").string();
    raiz = ::mkdtemp(plantilla.data());
    fs::create_directories(raiz / "DATOS");
    fs::create_directories(raiz / "COPIAS");
    fs::create_directories(raiz / "TMP");
    ::setenv("TMPDIR", (raiz / "TMP").c_str(), 1);
    gestor->strRuta((raiz / "DATOS").string());
    gestor->strClave("CLAVE");
    gestor->EstablecerDialogos(
        std::make_shared<DialogosFijos>((raiz / "COPIAS" / "COPIA.QRT").string()));
    // Even numbers get the text-like content and odd ones the random content. The names F0.DAT to
    // F19.DAT must keep matching the F*.DAT pattern used in Zip.
    for (int i = 0; i < kFicheros; ++i) {
      const std::string nombre = "F" + std::to_string(i) + ".DAT";
      std::ofstream(raiz / "DATOS" / nombre, std::ios::binary)
          << (i % 2 == 0 ? plataforma::prueba::TextoParecido(kTamano, i)
                         : plataforma::prueba::Aleatorio(kTamano, i));
      std::string sub, n = nombre;
      gestor->booAgregarFichero(sub, n);
    }
  }
  ~Escenario() {
    // With an error_code, remove_all reports failure without throwing a filesystem error, which
    // must not escape from a destructor.
    std::error_code ec;
    fs::remove_all(raiz, ec);
  }
  // Drops the former backup first, so that each save writes a new file. A cancelled save counts as
  // a failure.
  bool Salvar() {
    fs::remove(raiz / "COPIAS" / "COPIA.QRT");
    std::string fichero;
    bool cancelado = false;
    return gestor->booSalvar(fichero, cancelado) && !cancelado;
  }
  // Needs the backup left by an earlier Salvar. The _bak folder is cleared first so that safety
  // copies from one run do not weigh on the next.
  bool Restaurar() {
    fs::remove_all(raiz / "DATOS" / "_bak");
    bool cancelado = false;
    return gestor->booRestaurar(cancelado) && !cancelado;
  }
  // The old archive is deleted because zip would otherwise update it instead of building a new
  // one. Changing into DATOS stores bare file names, which Unzip can then put back with -d.
  bool Zip() {
    fs::remove(raiz / "COPIAS" / "COPIA.zip");
    const std::string orden = "cd '" + (raiz / "DATOS").string() + "' && zip -1 -q '" +
                              (raiz / "COPIAS" / "COPIA.zip").string() + "' F*.DAT";
    return std::system(orden.c_str()) == 0;
  }
  // Tests the archive without writing files, so Zip must have run before.
  bool UnzipT() {
    const std::string orden =
        "unzip -t -q '" + (raiz / "COPIAS" / "COPIA.zip").string() + "' > /dev/null";
    return std::system(orden.c_str()) == 0;
  }
  // The -o makes unzip overwrite the existing files without stopping to ask.
  bool Unzip() {
    const std::string orden = "unzip -q -o '" + (raiz / "COPIAS" / "COPIA.zip").string() +
                              "' -d '" + (raiz / "DATOS").string() + "'";
    return std::system(orden.c_str()) == 0;
  }

  fs::path raiz;
  // Created by its initializer, so it is ready when the constructor's body starts to configure it.
  std::shared_ptr<QZCopias::clsGestorCopiaSeguridad> gestor =
      std::make_shared<QZCopias::clsGestorCopiaSeguridad>();
};

// Built on first use and shared, so the 100 MB are generated once and the backup and archive made
// by one benchmark are there for the next.
Escenario& ElEscenario() {
  static Escenario e;
  return e;
}

// Best of three runs in seconds: 1.9, 1.7 and 1.8 give 1.7. The first failure ends it with -1,
// which no measured time can be.
template <class F>
double MejorTiempo(F&& f) {
  double mejor = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!f()) return -1;
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    mejor = std::min(mejor, d.count());
  }
  return mejor;
}

void Medir(benchmark::State& state, bool (Escenario::*operacion)()) {
  Escenario& e = ElEscenario();
  for (auto _ : state) {
    if (!(e.*operacion)()) state.SkipWithError("la operación falló");
  }
  // Counts uncompressed bytes: two iterations give 2 x 104,857,600 = 209,715,200. The cast comes
  // first so that the product is computed in 64 bits.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFicheros * kTamano);
}
void BM_Salvar(benchmark::State& state) { Medir(state, &Escenario::Salvar); }
void BM_Restaurar(benchmark::State& state) { Medir(state, &Escenario::Restaurar); }
void BM_Zip1(benchmark::State& state) { Medir(state, &Escenario::Zip); }
void BM_Unzip(benchmark::State& state) { Medir(state, &Escenario::Unzip); }
// The order of registration matters: saving comes before restoring and zipping before unzipping,
// because the second of each pair reads the file the first one leaves.
BENCHMARK(BM_Salvar)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Restaurar)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Zip1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Unzip)->Unit(benchmark::kMillisecond)->Iterations(2);

// 2,000 empty files in one folder, saved once; each run restores them all
// over themselves (with their safety copies).
struct Pequenos {
  Pequenos() {
    // Once an Escenario exists, TMPDIR points into its TMP folder, so this folder is created
    // inside it.
    std::string plantilla = (fs::temp_directory_path() / "qzbench.XXXXXX").string();
    raiz = ::mkdtemp(plantilla.data());
    fs::create_directories(raiz / "DATOS");
    gestor->strRuta((raiz / "DATOS").string());
    gestor->strClave("CLAVE");
    gestor->EstablecerDialogos(std::make_shared<DialogosFijos>((raiz / "PEQ.QRT").string()));
    for (int i = 0; i < 2000; ++i) {
      std::string sub, nombre = "P" + std::to_string(i) + ".DAT";
      // The temporary stream creates the file and closes it at once, leaving it empty.
      std::ofstream(raiz / "DATOS" / nombre, std::ios::binary);
      gestor->booAgregarFichero(sub, nombre);
    }
    std::string fichero;
    bool cancelado = false;
    salvado = gestor->booSalvar(fichero, cancelado) && !cancelado;
  }
  ~Pequenos() {
    std::error_code ec;
    fs::remove_all(raiz, ec);
  }
  // Reports failure without trying when the constructor's save did not succeed.
  bool Restaurar() {
    fs::remove_all(raiz / "DATOS" / "_bak");
    bool cancelado = false;
    return salvado && gestor->booRestaurar(cancelado) && !cancelado;
  }
  fs::path raiz;
  std::shared_ptr<QZCopias::clsGestorCopiaSeguridad> gestor =
      std::make_shared<QZCopias::clsGestorCopiaSeguridad>();
  bool salvado = false;
};

void BM_RestaurarPequenos(benchmark::State& state) {
  // Made before the loop, so creating and saving the 2,000 files is not part of the measured time.
  Pequenos pequenos;
  for (auto _ : state) {
    if (!pequenos.Restaurar()) state.SkipWithError("la operación falló");
  }
}
BENCHMARK(BM_RestaurarPequenos)->Unit(benchmark::kMillisecond)->Iterations(2);

// Salvar has to come before Restaurar, and Zip before UnzipT and Unzip, since each reads what the
// former wrote. The iteration's own time covers everything, including the setup of Pequenos; the
// useful results are the counters.
void BM_Ratio(benchmark::State& state) {
  Escenario& e = ElEscenario();
  for (auto _ : state) {
    const double salvar = MejorTiempo([&] { return e.Salvar(); });
    const double restaurar = MejorTiempo([&] { return e.Restaurar(); });
    const double zip = MejorTiempo([&] { return e.Zip(); });
    const double unzipT = MejorTiempo([&] { return e.UnzipT(); });
    const double unzip = MejorTiempo([&] { return e.Unzip(); });
    Pequenos pequenos;
    const double restaurarPequenos = MejorTiempo([&] { return pequenos.Restaurar(); });
    if (salvar < 0 || restaurar < 0 || zip < 0 || unzipT < 0 || unzip < 0 || restaurarPequenos < 0)
      state.SkipWithError("la operación falló");
    // With a save of 2.6 s, zip at 1.5 s and the test at 0.5 s, this gives 2.6 / 2.0 = 1.3, just
    // within the goal.
    state.counters["salvar_verificado"] = salvar / (zip + unzipT);
    state.counters["pequenos_s"] = restaurarPequenos;
    state.counters["unzip_t_s"] = unzipT;
    state.counters["salvar_s"] = salvar;
    state.counters["restaurar_s"] = restaurar;
    state.counters["zip_s"] = zip;
    state.counters["unzip_s"] = unzip;
    state.counters["salvar"] = salvar / zip;
    state.counters["restaurar"] = restaurar / unzip;
    state.counters["total"] = (salvar + restaurar) / (zip + unzip);
    // Sizes are in millions of bytes, so the uncompressed files would read as about 104.9 on this
    // scale.
    state.counters["copia_MB"] =
        static_cast<double>(fs::file_size(e.raiz / "COPIAS" / "COPIA.QRT")) / 1e6;
    state.counters["zip_MB"] =
        static_cast<double>(fs::file_size(e.raiz / "COPIAS" / "COPIA.zip")) / 1e6;
  }
}
// One iteration is enough, as MejorTiempo already repeats each operation three times.
BENCHMARK(BM_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
