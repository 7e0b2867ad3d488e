// Reads 10,000 rows of four columns through Database::OpenRecordset and
// through a plain prepared SQLite statement, and prints the ratio of the
// best times; the engine's goal is to stay within 1.3x of plain SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/MejoresTiempos.h"
#include "plataforma/Variant.h"
#include "plataforma/dao/DBEngine.h"

namespace {

constexpr int kFilas = 10000;
constexpr const char* kConsulta = "SELECT ID, NOMBRE, IMPORTE, FECHA FROM Filas";

// The path is empty until CrearBase sets it, so CrearBase must run before either benchmark opens
// the database.
std::string& RutaBase() {
  static std::string ruta;
  return ruta;
}

// Makes a fresh directory with mkdtemp, which replaces the XXXXXX in place, and builds the table
// there through the engine itself. Both benchmarks then read the same file.
void CrearBase() {
  std::string plantilla = (std::filesystem::temp_directory_path() / "qzbenchXXXXXX").string();
  if (::mkdtemp(plantilla.data()) == nullptr) std::abort();
  RutaBase() = plantilla + "/bench.mdb";
  std::ofstream(RutaBase()).flush();
  auto espacio = plataforma::dao::DBEngine::Instancia()->Workspaces(0);
  auto db = espacio->OpenDatabase(RutaBase());
  db->Execute(
      "CREATE TABLE Filas (ID LONG PRIMARY KEY, NOMBRE TEXT(40), IMPORTE CURRENCY, FECHA "
      "DATETIME)");
  // One transaction around the whole loop spares a commit for each of the 10,000 inserts.
  espacio->BeginTrans();
  for (int i = 0; i < kFilas; ++i) {
    // Row 12, for example, holds 12, 'Nombre de la fila 12', 12.25 and 38000.2.
    db->Execute("INSERT INTO Filas VALUES (" + std::to_string(i) + ", 'Nombre de la fila " +
                std::to_string(i) + "', " + std::to_string(i) + ".25, 38000." +
                std::to_string(i % 10) + ")");
  }
  espacio->CommitTrans();
  db->Close();
}

void BM_OpenRecordset(benchmark::State& estado) {
  auto db = plataforma::dao::DBEngine::Instancia()->Workspaces(0)->OpenDatabase(RutaBase());
  for (auto _ : estado) {
    // The recordset is opened inside the loop, so its opening counts in the measured time, while
    // opening the database does not.
    auto r = db->OpenRecordset(kConsulta, plataforma::dao::dbOpenForwardOnly);
    int64_t suma = 0;
    for (; !r->Eof(); r->MoveNext()) {
      suma += r->Fields(0)->Value().Long();
      suma += static_cast<int64_t>(r->Fields(1)->Value().Texto().size());
      suma += r->Fields(2)->Value().Moneda().valor;
      suma += static_cast<int64_t>(r->Fields(3)->Value().Date().serial);
    }
    benchmark::DoNotOptimize(suma);
  }
  db->Close();
}

void BM_SQLitePlano(benchmark::State& estado) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(RutaBase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, kConsulta, -1, &s, nullptr);
  for (auto _ : estado) {
    int64_t suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      suma += sqlite3_column_int(s, 0);
      // The name is copied into a string, so that this side also pays for building one per row.
      std::string nombre(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                         static_cast<size_t>(sqlite3_column_bytes(s, 1)));
      suma += static_cast<int64_t>(nombre.size());
      // Scales the amount to four decimals as an integer: 12.25 adds 122500.
      suma += static_cast<int64_t>(sqlite3_column_double(s, 2) * 10000);
      suma += static_cast<int64_t>(sqlite3_column_double(s, 3));
    }
    // Returns the statement to its start; the next iteration then steps through the rows again
    // without preparing it anew.
    sqlite3_reset(s);
    benchmark::DoNotOptimize(suma);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

BENCHMARK(BM_OpenRecordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLitePlano)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qzbench::Inicializar(argc, argv);
  CrearBase();
  qzbench::MejoresTiempos informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  // The keys must match the names of the functions registered with BENCHMARK.
  qzbench::Razon("OpenRecordset / SQLite", informe.tiempos["BM_OpenRecordset"],
                 informe.tiempos["BM_SQLitePlano"], 1.3);
  // The parent path is the directory made by mkdtemp, so everything created beside the database
  // goes with it.
  std::filesystem::remove_all(std::filesystem::path(RutaBase()).parent_path());
  benchmark::Shutdown();
  return 0;
}
