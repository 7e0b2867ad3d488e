// Loads a list of 10,000 records through clsConexionBD::intLoadListaRegistros
// and saves 1,000 records one by one with intSaveRegistro (insert, else
// update), each against the same work done with plain prepared SQLite
// statements on the same file, and prints the two ratios. Goals: the load
// within 1.5x of plain SQLite, the save within 1.2x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/MejoresTiempos.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/tests/LlavePruebas.h"
#include "datos/servidor/clsConexionBD.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/Workspace.h"

namespace {

using namespace QZDatos;
// The definitions are built by hand, as the loaders build them, with the tests' key.
using pruebas::kLlave;

// intLoadListaRegistros hands its count back in an int16_t, so this must stay at or below 32,767
// for the comparison in BM_CargaLista to hold.
constexpr int kFilas = 10000;
constexpr int kGuardados = 1000;
constexpr const char* kTabla =
    "CREATE TABLE CLIENTES (CODIGO TEXT(10) COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT(60) COLLATE "
    "NOCASE, "
    "EDAD LONG, SALDO CURRENCY, NOTAS MEMO TEXT)";

// Holds the temporary folder's path. main must fill it before anything asks for RutaLectura or
// RutaEscritura, which build on it at each call.
std::string& Carpeta() {
  static std::string carpeta;
  return carpeta;
}
std::string RutaLectura() { return Carpeta() + "/lectura.mdb"; }
std::string RutaEscritura() { return Carpeta() + "/escritura.mdb"; }

// Pads to six digits, so 42 gives "C000042": seven characters, within both the buffer and the
// TEXT(10) key column.
std::string Codigo(int i) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "C%06d", i);
  return texto;
}

// Lays down an empty file, then creates the table and its rows through the DAO layer. The inserts
// share one transaction, which spares a commit for each of the 10,000 rows.
void CrearArchivo(const std::string& ruta, int filas) {
  std::ofstream(ruta).flush();
  auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("bench", "admin", "");
  auto db = espacio->OpenDatabase(ruta);
  db->Execute(kTabla);
  espacio->BeginTrans();
  for (int i = 0; i < filas; ++i) {
    // Row 95 becomes 'C000095', 'Nombre del cliente 95', age 95 % 90 = 5 and balance 95.25. The
    // quarter is exact in binary, so scaling the balance later loses nothing.
    db->Execute("INSERT INTO CLIENTES VALUES ('" + Codigo(i) + "', 'Nombre del cliente " +
                std::to_string(i) + "', " + std::to_string(i % 90) + ", " + std::to_string(i) +
                ".25, 'Notas')");
  }
  espacio->CommitTrans();
  db->Close();
}

// Gives the private type and the database type inside it the same key, so one code from kCampos
// describes both sides.
std::shared_ptr<clsTipoPrivado> Tipo(const std::string& clave) {
  auto tipo = std::make_shared<clsTipoPrivado>();
  tipo->strClave(clave);
  auto tipoBD = std::make_shared<clsTipoBD>();
  tipoBD->strClave(clave);
  tipo->objTipoBD(tipoBD);
  return tipo;
}

// One column as both definitions need it. claves goes to strClaves only when it is not empty.
struct Campo {
  const char* nombre;
  const char* tipo;
  const char* claves;
};
// Both definitions are built from this table, so names and types cannot drift apart between them.
// The "1" on CODIGO goes with the intClaveActiva(1) of the save benchmark. A column added here
// must also go into kTabla and the plain SQL statements, or the two sides no longer do the same
// work.
constexpr Campo kCampos[] = {{"CODIGO", "TX", "1"},
                             {"NOMBRE", "TX", ""},
                             {"EDAD", "NE", ""},
                             {"SALDO", "ND", ""},
                             {"NOTAS", "TX", ""}};

std::shared_ptr<clsDefRegistro> DefinicionRegistro() {
  auto def = std::make_shared<clsDefRegistro>();
  def->strNombre("CLIENTE");
  for (const Campo& c : kCampos) {
    auto item = std::make_shared<clsDefRegistroItem>();
    item->strNombre(c.nombre, kLlave);
    item->objTipo(Tipo(c.tipo), kLlave);
    def->AddDefItem(item);
  }
  return def;
}

std::shared_ptr<clsDefAccesoBD> DefinicionAcceso() {
  auto def = std::make_shared<clsDefAccesoBD>();
  def->strNombre("CLIENTES");
  def->strTabla("CLIENTES");
  for (const Campo& c : kCampos) {
    auto item = std::make_shared<clsDefAccesoBDItem>();
    item->strNombre(c.nombre, kLlave);
    item->strField(c.nombre, kLlave);
    item->objTipo(Tipo(c.tipo), kLlave);
    if (*c.claves) item->strClaves(c.claves, kLlave);
    def->AddDefItem(item);
  }
  return def;
}

// Opens the file for reading only; the mode and path are set before booAbrir. The caller closes
// the connection with booCerrar.
std::shared_ptr<clsConexionBD> Abrir(const std::string& ruta) {
  auto conexion = std::make_shared<clsConexionBD>();
  conexion->strNombre("BENCH");
  conexion->strOrigenDatos(ruta);
  conexion->booSoloLectura(true);
  conexion->booAbrir();
  return conexion;
}

// The connection and the definitions are made once, outside the timing. The list and the access
// object are made anew each round and count towards the time.
void BM_CargaLista(benchmark::State& estado) {
  auto conexion = Abrir(RutaLectura());
  auto registro = DefinicionRegistro();
  auto acceso = DefinicionAcceso();
  for (auto _ : estado) {
    auto lista = registro->objCrearListaRegistros();
    auto q = acceso->objCrearAccesoBD();
    int16_t filas = conexion->intLoadListaRegistros(lista, q);
    if (filas != kFilas) estado.SkipWithError("rows missing");
    benchmark::DoNotOptimize(lista);
  }
  conexion->booCerrar();
}

struct Fila {
  std::string codigo, nombre, notas;
  int32_t edad = 0;
  int64_t saldo = 0;
};

// Copies the text, because SQLite's pointer is valid only until the next step, reset or finalize.
// The text is asked for before its length, so that the byte count belongs to the UTF-8 form. NULL
// becomes an empty string.
std::string Columna(sqlite3_stmt* s, int c) {
  const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
  return texto ? std::string(texto, static_cast<size_t>(sqlite3_column_bytes(s, c)))
               : std::string();
}

// Prepares the statement once and keeps all the rows in memory, so that the comparison is with
// building a full list and not just with stepping through a cursor.
void BM_CargaSQLite(benchmark::State& estado) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(RutaLectura().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT [CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS] FROM [CLIENTES]", -1, &s,
                     nullptr);
  for (auto _ : estado) {
    std::vector<Fila> filas;
    while (sqlite3_step(s) == SQLITE_ROW) {
      Fila f;
      f.codigo = Columna(s, 0);
      f.nombre = Columna(s, 1);
      f.edad = sqlite3_column_int(s, 2);
      f.saldo = static_cast<int64_t>(sqlite3_column_double(s, 3) * 10000);
      f.notas = Columna(s, 4);
      filas.push_back(std::move(f));
    }
    // Rewinds the statement; the next round then starts again at the first row.
    sqlite3_reset(s);
    if (filas.size() != kFilas) estado.SkipWithError("rows missing");
    benchmark::DoNotOptimize(filas);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// Each round saves records 0 to 999 into a file that holds the even ones
// already: half the saves insert, half find the key and update.
void PrepararEscritura() {
  // The previous round's database has to go, or CREATE TABLE would meet an existing table.
  // Removing a path that does not exist is not an error, so the first round passes too.
  std::filesystem::remove(RutaEscritura());
  std::filesystem::remove(RutaEscritura() + ".lck");
  std::ofstream(RutaEscritura()).flush();
  auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("bench", "admin", "");
  auto db = espacio->OpenDatabase(RutaEscritura());
  db->Execute(kTabla);
  espacio->BeginTrans();
  for (int i = 0; i < kGuardados; i += 2) {
    // Only even numbers are written, 500 rows in all, with values that differ from those saved
    // later, so the updates have something to change.
    db->Execute("INSERT INTO CLIENTES VALUES ('" + Codigo(i) + "', 'Antes', 1, 1, NULL)");
  }
  espacio->CommitTrans();
  db->Close();
}

// The 1,000 records are built once and saved again in each round. SALDO is given no value here;
// the plain version binds 0 to it.
void BM_GuardarRegistros(benchmark::State& estado) {
  auto registro = DefinicionRegistro();
  auto acceso = DefinicionAcceso();
  std::vector<std::shared_ptr<clsRegistro>> registros;
  for (int i = 0; i < kGuardados; ++i) {
    auto r = registro->objCrearRegistro();
    r->strValor("CODIGO", Codigo(i));
    r->strValor("NOMBRE", "Nombre del cliente " + std::to_string(i));
    r->lngValor("EDAD", i % 90);
    r->strValor("NOTAS", "Notas");
    registros.push_back(r);
  }
  for (auto _ : estado) {
    // Rebuilding the file and opening the connection stay off the clock, as does closing it after
    // the saves.
    estado.PauseTiming();
    PrepararEscritura();
    auto conexion = std::make_shared<clsConexionBD>();
    conexion->strNombre("BENCH");
    conexion->strOrigenDatos(RutaEscritura());
    conexion->booSoloLectura(false);
    conexion->booAbrir();
    auto q = acceso->objCrearAccesoBD();
    q->intClaveActiva(1);
    estado.ResumeTiming();
    for (const auto& r : registros) {
      // Whether it inserted or updated, a save has to report exactly one record.
      if (conexion->intSaveRegistro(r, q, accbdInsertSinoUpdate) != 1)
        estado.SkipWithError("not saved");
    }
    estado.PauseTiming();
    conexion->booCerrar();
    estado.ResumeTiming();
  }
}

// Issues no BEGIN, so each successful statement commits by itself. Grouping the saves in one
// transaction would make this side far faster and the ratio would no longer compare
// record-by-record saving.
void BM_GuardarSQLite(benchmark::State& estado) {
  for (auto _ : estado) {
    estado.PauseTiming();
    PrepararEscritura();
    sqlite3* db = nullptr;
    sqlite3_open_v2(RutaEscritura().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* insercion = nullptr;
    sqlite3_stmt* actualizacion = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO [CLIENTES] ([CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS]) VALUES (?,?,?,?,?)",
        -1, &insercion, nullptr);
    sqlite3_prepare_v2(
        db, "UPDATE [CLIENTES] SET [NOMBRE]=?,[EDAD]=?,[SALDO]=?,[NOTAS]=? WHERE [CODIGO] = ?", -1,
        &actualizacion, nullptr);
    estado.ResumeTiming();
    for (int i = 0; i < kGuardados; ++i) {
      const std::string codigo = Codigo(i);
      const std::string nombre = "Nombre del cliente " + std::to_string(i);
      // SQLITE_TRANSIENT makes SQLite copy the local strings, while the literal "Notas" lives for
      // the whole program and can be bound as SQLITE_STATIC.
      sqlite3_bind_text(insercion, 1, codigo.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insercion, 2, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insercion, 3, i % 90);
      sqlite3_bind_int(insercion, 4, 0);
      sqlite3_bind_text(insercion, 5, "Notas", -1, SQLITE_STATIC);
      int rc = sqlite3_step(insercion);
      // The result is kept first, then the statement is reset whatever it was, since it must be
      // reset before its parameters can be bound again. Record 1 is new and ends here; record 0
      // breaks the primary key and goes on to the update.
      sqlite3_reset(insercion);
      if (rc == SQLITE_DONE) continue;
      sqlite3_bind_text(actualizacion, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(actualizacion, 2, i % 90);
      sqlite3_bind_int(actualizacion, 3, 0);
      sqlite3_bind_text(actualizacion, 4, "Notas", -1, SQLITE_STATIC);
      sqlite3_bind_text(actualizacion, 5, codigo.c_str(), -1, SQLITE_TRANSIENT);
      // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what proves
      // that the key was found.
      if (sqlite3_step(actualizacion) != SQLITE_DONE || sqlite3_changes(db) != 1)
        estado.SkipWithError("not saved");
      sqlite3_reset(actualizacion);
    }
    estado.PauseTiming();
    sqlite3_finalize(insercion);
    sqlite3_finalize(actualizacion);
    sqlite3_close(db);
    estado.ResumeTiming();
  }
}

// main looks the times up by these function names, so a renamed benchmark must be renamed there
// too. Each pair needs the same unit, because the reported times are divided as they stand.
BENCHMARK(BM_CargaLista)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargaSQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarRegistros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarSQLite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qzbench::Inicializar(argc, argv);
  std::string plantilla =
      (std::filesystem::temp_directory_path() / "qzbenchconexionXXXXXX").string();
  // mkdtemp writes the final name over the X's in place, which is why it gets the string's own
  // buffer.
  if (::mkdtemp(plantilla.data()) == nullptr) return 1;
  Carpeta() = plantilla;
  CrearArchivo(RutaLectura(), kFilas);
  qzbench::MejoresTiempos informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  // If a command-line filter left the plain benchmark out, the lookup yields 0 and Razon prints
  // nothing.
  qzbench::Razon("intLoadListaRegistros / SQLite", informe.tiempos["BM_CargaLista"],
                 informe.tiempos["BM_CargaSQLite"], 1.5);
  qzbench::Razon("intSaveRegistro / SQLite", informe.tiempos["BM_GuardarRegistros"],
                 informe.tiempos["BM_GuardarSQLite"], 1.2);
  std::filesystem::remove_all(Carpeta());
  benchmark::Shutdown();
  return 0;
}
