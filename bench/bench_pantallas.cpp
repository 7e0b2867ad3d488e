// Filling a list view and a grid with 10,000 and 32,767 records through the
// screen agent (ItfListaDeMemoriaAListView, ItfListaDeMemoriaAGrid1, then the
// deferred drawing), against the same texts put straight into a QTreeWidget
// and a QTableWidget in the same run. Goal: the agent within 1.5 times plain
// Qt at both sizes. Runs offscreen; the application database is built from
// db/aplicacion.sql in a temporary folder, which is removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTableWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/MejoresTiempos.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/clsAgenteInterface.h"
#include "plataforma/Collection.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/ListView.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace {

namespace fs = std::filesystem;
using plataforma::Variant;

constexpr int kPequena = 10000;
constexpr int kGrande = 32767;

// A form with one control of each kind. The controls receive the form in their initializers, which
// run after the Form base is built.
struct FormRelleno : plataforma::formas::Form {
  FormRelleno() : Form("frmRelleno") {}
  plataforma::formas::Unico<plataforma::formas::ListView> lsv{*this, "lsv"};
  plataforma::formas::Unico<plataforma::formas::FlexGrid> grd{*this, "grd"};
};

// The server open on the shipped application database, the records of both
// sizes and the texts the agent shows for them.
class Datos {
 public:
  // The order matters: the folder must exist before CrearBase writes into it, and the database
  // object needs its path, work folder and read-only mode before booAbrir. The server is opened
  // last, once its database is open. The process id in the folder name keeps simultaneous runs
  // apart.
  Datos()
      : carpeta_(fs::temp_directory_path() / ("bench_pantallas_" + std::to_string(::getpid()))) {
    fs::create_directories(carpeta_);
    servidor_ = std::make_shared<QZDatos::clsServApp>();
    auto& bd = *servidor_->objAppBD();
    bd.strNombre("APP");
    bd.strOrigenDatos(CrearBase());
    bd.strPathDeTrabajo(carpeta_.string());
    bd.booSoloLectura(true);
    if (!bd.booAbrir().Boolean()) std::abort();
    servidor_->Abrir();
  }
  // The server is closed before its files are removed. The error_code overload reports a failed
  // removal without throwing, which a destructor must not do.
  ~Datos() {
    servidor_->Cerrar();
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }

  QZDatos::clsServApp& Servidor() { return *servidor_; }

  // The urban properties of a declaration: municipality, number, cadastral
  // reference and value.
  const std::shared_ptr<QZDatos::clsListaRegistros>& Urbanas(int n) {
    // A missing key gives a null pointer, which marks a list still to be made. The reference
    // points into the map, so the assignment below also fills the cache, and later calls with the
    // same n return the same list.
    auto& lista = urbanas_[n];
    if (lista) return lista;
    lista = servidor_->objGetDefRegistro("URBANA")->objCrearListaRegistros();
    // Record 1 is 1, BILBAO, N1000001 and 90001.5; record 2 takes the longer municipality name, so
    // the lengths of the texts vary.
    for (int i = 1; i <= n; ++i) {
      auto u = lista->objAddRegistro(0);
      u->strXValor(Variant("NUMERO"), std::to_string(i));
      u->strXValor(Variant("MUNICIPIO"), i % 2 ? "BILBAO" : "DONOSTIA-SAN SEBASTIAN");
      u->strXValor(Variant("REFCATASTRAL"), "N" + std::to_string(1000000 + i));
      u->strXValor(Variant("VALOR"), std::to_string(90000 + i) + ".5");
    }
    return lista;
  }

  // The transferors of a declaration: NIF, name and share.
  const std::shared_ptr<QZDatos::clsListaRegistros>& Transmitentes(int n) {
    // Cached by size in the same way as Urbanas: the list is filled on the first request for n and
    // shared afterwards.
    auto& lista = transmitentes_[n];
    if (lista) return lista;
    lista = servidor_->objGetDefRegistro("TRANSMITENTE")->objCrearListaRegistros();
    // Record 250, for example, gets NIF 10000250Z, the name TRANSMITENTE NUMERO 250 and share 50,
    // since the share wraps at 100.
    for (int i = 1; i <= n; ++i) {
      auto t = lista->objAddRegistro(0);
      t->strXValor(Variant("NIF"), std::to_string(10000000 + i) + "Z");
      t->strXValor(Variant("NOMBRE"), "TRANSMITENTE NUMERO " + std::to_string(i));
      t->strXValor(Variant("PARTICIPACION"), std::to_string(i % 100));
    }
    return lista;
  }

 private:
  // Runs the whole SQL script on a new SQLite file and returns its path. The constructor calls it
  // after creating carpeta_, and the connection is closed here before the server opens the file.
  std::string CrearBase() {
    const std::string ruta = (carpeta_ / "aplicacion.mdb").string();
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/aplicacion.sql", std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) std::abort();
    // Without synchronous writes SQLite does not wait for the disk; losing the file in a crash
    // does not matter, as it is rebuilt on each run.
    const std::string todo = "PRAGMA synchronous=OFF;" + texto.str();
    if (sqlite3_exec(db, todo.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    sqlite3_close(db);
    return ruta;
  }

  fs::path carpeta_;
  std::shared_ptr<QZDatos::clsServApp> servidor_;
  std::map<int, std::shared_ptr<QZDatos::clsListaRegistros>> urbanas_;
  std::map<int, std::shared_ptr<QZDatos::clsListaRegistros>> transmitentes_;
};

// Built on the first call and shared by all the benchmarks, so the database and the record lists
// are made once. It is destroyed at program exit, which removes the folder.
Datos& LosDatos() {
  static Datos datos;
  return datos;
}

// The texts of a control after a fill through the agent, row by row.
std::vector<std::vector<std::string>> TextosListView(const plataforma::formas::ListView& v) {
  std::vector<std::vector<std::string>> filas;
  const int32_t columnas = v.ColumnHeaders().Count();
  // Rows count from 1. The first column is the item's own text and the others are its subitems:
  // with four columns, Text and then SubItems 1 to 3.
  for (int32_t r = 1; r <= v.ListItems().Count(); ++r) {
    const auto& item = v.ListItems().Item(r);
    std::vector<std::string> fila{item.Text()};
    for (int32_t c = 1; c < columnas; ++c) fila.push_back(item.SubItems(c));
    filas.push_back(std::move(fila));
  }
  return filas;
}

// Rows and columns count from 0 here, so the heading row is included and the plain Qt table
// receives exactly as many cells as the grid holds.
std::vector<std::vector<std::string>> TextosGrid(const plataforma::formas::FlexGrid& g) {
  std::vector<std::vector<std::string>> filas;
  for (int32_t r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> fila;
    for (int32_t c = 0; c < g.Cols(); ++c) fila.push_back(g.TextMatrix(r, c));
    filas.push_back(std::move(fila));
  }
  return filas;
}

// Only the agent's fill and the event processing are timed. A new form is made for each iteration
// with the clock stopped, so every fill starts from an empty control.
void BM_AgenteListView(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  auto& datos = LosDatos();
  auto lista = datos.Urbanas(n);
  auto definicion = datos.Servidor().objGetDefListView("URBANAS", "DefListas");
  QZPantallas::clsAgenteInterface agente;
  for (auto _ : estado) {
    estado.PauseTiming();
    auto form = std::make_shared<FormRelleno>();
    form->Load();
    // One column heading for each entry of the definition; TextosListView later takes its number
    // of columns from these headings.
    for (int32_t c = 0; c < definicion->Count(); ++c) form->lsv->ColumnHeaders().Add(0, "");
    const Variant control(form->Referencia(&*form->lsv));
    estado.ResumeTiming();
    agente.ItfListaDeMemoriaAListView(control, definicion, lista);
    // Runs the pending drawing inside the timed part; otherwise the agent would be measured
    // without the work it defers.
    plataforma::formas::DoEvents();
    estado.PauseTiming();
    // A fill that lost rows would look fast, so a wrong count is reported as an error instead of a
    // time.
    if (form->lsv->ListItems().Count() != n) estado.SkipWithError("rows missing");
    // Destroying the form frees all its rows, which is kept out of the measured time.
    form.reset();
    estado.ResumeTiming();
  }
}

// Fills a list view once through the agent, outside the timing, and copies its texts out. The loop
// then puts those same texts into a bare QTreeWidget, so both benchmarks show identical content.
void BM_QtTreeWidget(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  auto& datos = LosDatos();
  std::vector<std::vector<std::string>> textos;
  {
    FormRelleno form;
    form.Load();
    auto definicion = datos.Servidor().objGetDefListView("URBANAS", "DefListas");
    for (int32_t c = 0; c < definicion->Count(); ++c) form.lsv->ColumnHeaders().Add(0, "");
    QZPantallas::clsAgenteInterface agente;
    agente.ItfListaDeMemoriaAListView(Variant(form.Referencia(&*form.lsv)), definicion,
                                      datos.Urbanas(n));
    textos = TextosListView(*form.lsv);
  }
  for (auto _ : estado) {
    estado.PauseTiming();
    auto arbol = std::make_unique<QTreeWidget>();
    // front() needs at least one row, which holds because both registered sizes are above zero.
    arbol->setColumnCount(static_cast<int>(textos.front().size()));
    estado.ResumeTiming();
    // The items are created without a parent and added in a single call, which hands their
    // ownership to the tree; resetting the tree deletes them.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(textos.size()));
    for (const auto& fila : textos) {
      auto* item = new QTreeWidgetItem();
      for (size_t c = 0; c < fila.size(); ++c)
        item->setText(static_cast<int>(c), QString::fromStdString(fila[c]));
      items.push_back(item);
    }
    arbol->addTopLevelItems(items);
    // The counterpart of DoEvents in the agent's benchmark, so that both times include the
    // handling of pending events.
    QCoreApplication::processEvents();
    estado.PauseTiming();
    arbol.reset();
    estado.ResumeTiming();
  }
}

void BM_AgenteGrid(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  auto& datos = LosDatos();
  auto lista = datos.Transmitentes(n);
  auto definicion = datos.Servidor().objGetDefGrid("TRANSMITENTES");
  QZPantallas::clsAgenteInterface agente;
  for (auto _ : estado) {
    estado.PauseTiming();
    auto form = std::make_shared<FormRelleno>();
    form->Load();
    const Variant control(form->Referencia(&*form->grd));
    // The grid is configured before the fill and with the clock stopped, so only the filling of
    // rows and the drawing are compared.
    agente.ItfConfigurarGrid(control, definicion);
    estado.ResumeTiming();
    agente.ItfListaDeMemoriaAGrid1(control, definicion, lista);
    plataforma::formas::DoEvents();
    estado.PauseTiming();
    // The grid has one row more than the records, for its headings: 10,000 records make 10,001
    // rows.
    if (form->grd->Rows() != n + 1) estado.SkipWithError("rows missing");
    form.reset();
    estado.ResumeTiming();
  }
}

// Takes the texts, headings included, from a grid filled once by the agent, and times putting them
// cell by cell into a plain QTableWidget.
void BM_QtTableWidget(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  auto& datos = LosDatos();
  std::vector<std::vector<std::string>> textos;
  {
    FormRelleno form;
    form.Load();
    auto definicion = datos.Servidor().objGetDefGrid("TRANSMITENTES");
    const Variant control(form.Referencia(&*form.grd));
    QZPantallas::clsAgenteInterface agente;
    agente.ItfConfigurarGrid(control, definicion);
    agente.ItfListaDeMemoriaAGrid1(control, definicion, datos.Transmitentes(n));
    textos = TextosGrid(*form.grd);
  }
  for (auto _ : estado) {
    estado.PauseTiming();
    auto tabla = std::make_unique<QTableWidget>();
    estado.ResumeTiming();
    // The size must be set before the cells, because setItem does nothing for a position outside
    // the table. The table takes ownership of each item it is given.
    tabla->setRowCount(static_cast<int>(textos.size()));
    tabla->setColumnCount(static_cast<int>(textos.front().size()));
    for (size_t r = 0; r < textos.size(); ++r) {
      for (size_t c = 0; c < textos[r].size(); ++c) {
        tabla->setItem(static_cast<int>(r), static_cast<int>(c),
                       new QTableWidgetItem(QString::fromStdString(textos[r][c])));
      }
    }
    QCoreApplication::processEvents();
    estado.PauseTiming();
    tabla.reset();
    estado.ResumeTiming();
  }
}

BENCHMARK(BM_AgenteListView)
    ->Arg(kPequena)
    ->Arg(kGrande)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_QtTreeWidget)
    ->Arg(kPequena)
    ->Arg(kGrande)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_AgenteGrid)->Arg(kPequena)->Arg(kGrande)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableWidget)
    ->Arg(kPequena)
    ->Arg(kGrande)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

// The platform variable must be set before the Qt application is created, which reads it. The
// final 0 keeps a value already present in the environment, so another platform can still be
// chosen from outside.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt needs its application object before the first widget is built, and the benchmarks create
  // widgets.
  plataforma::qt::AsegurarAplicacion();
  qzbench::Inicializar(argc, argv);
  qzbench::MejoresTiempos informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  for (int n : {kPequena, kGrande}) {
    // The suffix is the argument part of a benchmark's name, such as "/10000" for Arg(kPequena),
    // and it pairs each agent time with the plain Qt time of the same size.
    const std::string sufijo = "/" + std::to_string(n);
    const std::string lista = "ListView " + std::to_string(n) + " / QTreeWidget";
    const std::string grid = "Grid " + std::to_string(n) + " / QTableWidget";
    qzbench::Razon(lista.c_str(), informe.tiempos["BM_AgenteListView" + sufijo],
                   informe.tiempos["BM_QtTreeWidget" + sufijo], 1.5);
    qzbench::Razon(grid.c_str(), informe.tiempos["BM_AgenteGrid" + sufijo],
                   informe.tiempos["BM_QtTableWidget" + sufijo], 1.5);
  }
  benchmark::Shutdown();
  return 0;
}
