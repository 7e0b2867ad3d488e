#include "plataforma/dao/Database.h"

#include <algorithm>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/NombreSQL.h"
#include "plataforma/dao/Workspace.h"
#include "plataforma/dao/interno/BloqueoArchivo.h"
#include "plataforma/dao/interno/Columnas.h"
#include "plataforma/dao/interno/Conexion.h"
#include "plataforma/dao/interno/Fallo.h"
#include "plataforma/dao/interno/Filas.h"

namespace plataforma::dao {

namespace {

constexpr const char* kOrigen = "DAO.Database";
constexpr const char* kAdjunta = "qz_destino";
using interno::Identificador;
// The most rows taken beforehand for a statement that gave more last time.
constexpr size_t kMaximoPrevistas = 65536;

// Resets a cached statement when a call leaves it, so that it holds no lock.
struct Reinicio {
  sqlite3_stmt* s;
  ~Reinicio() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

// Detaches the other file of a copy on every way out.
struct Separacion {
  sqlite3* db;
  ~Separacion() {
    sqlite3_exec(db, (std::string("DETACH DATABASE ") + kAdjunta).c_str(), nullptr, nullptr,
                 nullptr);
  }
};

std::vector<std::string> ColumnasDe(sqlite3* db, const std::string& esquema,
                                    const std::string& tabla, std::string_view archivo) {
  interno::Sentencia s = interno::Preparar(
      db, "SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid", kOrigen, archivo);
  sqlite3_bind_text(s.get(), 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(s.get(), 2, esquema.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::string> nombres;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    nombres.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
  }
  if (rc != SQLITE_DONE) interno::RaiseSQLite(db, rc, kOrigen, archivo);
  return nombres;
}

// The columns of the source, quoted and joined, each matched by name with a
// column of the target. A source column that the target lacks raises 3127
// naming it, as the original engine did: the copy never drops a column.
std::string ColumnasComunes(sqlite3* db, const interno::InsercionEnArchivo& ins,
                            const std::string& nombre) {
  auto destino = ColumnasDe(db, kAdjunta, interno::NombreSinCorchetes(ins.tabla), ins.archivo);
  auto origen = ColumnasDe(db, "main", interno::NombreSinCorchetes(ins.origen), nombre);
  std::string lista;
  for (const auto& o : origen) {
    auto d = std::find_if(destino.begin(), destino.end(),
                          [&](const std::string& n) { return IgualesSinCaso(n, o); });
    if (d == destino.end()) interno::RaiseDAO(daoErrCampoDesconocido, kOrigen, o);
    if (!lista.empty()) lista += ",";
    lista += Identificador(*d);
  }
  if (lista.empty()) interno::RaiseDAO(daoErrCampoDesconocido, kOrigen, ins.origen);
  return lista;
}

// A column of the current row, read straight into the rows' storage:
// emplace_back builds the value through this conversion, with no move of a
// temporary in between.
struct Lectura {
  sqlite3_stmt* s;
  int columna;
  DataTypeEnum tipo;
  operator Variant() const { return interno::LeerValor(s, columna, tipo); }
};

// `previstas` is the number of rows the statement gave last time: storage
// for that many is taken at once, instead of growing (and moving every value
// read so far) step by step.
std::shared_ptr<interno::Filas> LeerFilas(sqlite3* db, sqlite3_stmt* s, size_t previstas,
                                          std::string_view archivo) {
  auto filas = std::make_shared<interno::Filas>();
  int columnas = sqlite3_column_count(s);
  filas->valores.reserve(std::min(previstas, kMaximoPrevistas) * static_cast<size_t>(columnas));
  for (int c = 0; c < columnas; ++c) {
    filas->nombres.emplace_back(sqlite3_column_name(s, c));
    filas->tipos.push_back(interno::TipoDeclarado(sqlite3_column_decltype(s, c)));
  }
  std::vector<Variant>& valores = filas->valores;
  const DataTypeEnum* tipos = filas->tipos.data();
  int64_t leidas = 0;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    for (int c = 0; c < columnas; ++c) valores.emplace_back(Lectura{s, c, tipos[c]});
    ++leidas;
  }
  filas->filas = leidas;
  if (rc != SQLITE_DONE) interno::RaiseSQLite(db, rc, kOrigen, archivo);
  return filas;
}

// True for a statement that creates, changes or drops a table or another
// object of the schema.
bool CambiaTablas(sqlite3_stmt* s) {
  std::string_view sql = sqlite3_sql(s);
  size_t inicio = sql.find_first_not_of(" \t\r\n(");
  if (inicio == std::string_view::npos) return false;
  std::string_view palabra = sql.substr(inicio, 6);
  return IgualesSinCaso(palabra, "CREATE") || IgualesSinCaso(palabra.substr(0, 5), "ALTER") ||
         IgualesSinCaso(palabra.substr(0, 4), "DROP");
}

}  // namespace

Database::Database(std::weak_ptr<Workspace> espacio, std::string_view ruta, bool soloLectura,
                   std::unique_ptr<interno::BloqueoArchivo> bloqueo,
                   std::shared_ptr<interno::Conexion> conexion)
    : espacio_(std::move(espacio)),
      nombre_(ruta),
      soloLectura_(soloLectura),
      bloqueo_(std::move(bloqueo)),
      conexion_(std::move(conexion)) {}

Database::~Database() = default;

interno::Conexion& Database::Abierta() const {
  if (!conexion_) interno::RaiseDAO(daoErrObjetoNoValido, kOrigen);
  return *conexion_;
}

void Database::UnirseATransaccion() {
  auto espacio = espacio_.lock();
  if (espacio && espacio->nivel_ > 0) Abierta().IniciarHasta(espacio->nivel_);
}

void Database::ReservarEscritura() {
  Abierta();
  auto espacio = espacio_.lock();
  if (!espacio || espacio->nivel_ == 0) interno::RaiseDAO(daoErrSinTransaccion, kOrigen);
  if (!soloLectura_) UnirseATransaccion();
}

void Database::Execute(std::string_view sql, int32_t opciones) {
  Execute(sql, std::vector<Variant>{}, opciones);
}

void Database::Execute(std::string_view sql, const std::vector<Variant>& parametros,
                       int32_t /*opciones*/) {
  interno::Conexion& c = Abierta();
  registrosAfectados_ = 0;
  // A test may make the statement fail here, before the file is touched.
  PuntoDeFallo("DBEngine", "Execute");
  interno::Traduccion t;
  sqlite3_stmt* s = c.SentenciaDe(sql, t);
  if (s == nullptr) {
    if (!parametros.empty()) interno::RaiseDAO(daoErrOperacionNoValida, kOrigen);
    EjecutarEnArchivo(t.insercion);
    return;
  }
  Reinicio reinicio{s};
  if (!parametros.empty()) interno::EnlazarValores(s, parametros, kOrigen);
  const bool lectura = sqlite3_stmt_readonly(s) != 0;
  if (lectura && sqlite3_column_count(s) > 0) {
    interno::RaiseDAO(daoErrEsSeleccion, kOrigen);
  }
  if (!lectura) UnirseATransaccion();
  // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE, so
  // a statement that changes no table (CREATE) must not report it.
  int64_t antes = sqlite3_total_changes64(c.db());
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) interno::RaiseSQLite(c.db(), rc, kOrigen, nombre_);
  if (!soloLectura_ && CambiaTablas(s)) c.RenovarLimites();
  if (sqlite3_total_changes64(c.db()) != antes) {
    registrosAfectados_ = static_cast<int32_t>(sqlite3_changes64(c.db()));
  }
}

void Database::EjecutarEnArchivo(const interno::InsercionEnArchivo& ins) {
  interno::Conexion& c = Abierta();
  std::string archivo = interno::RutaDisco(ins.archivo, kOrigen);
  auto bloqueo =
      interno::BloqueoArchivo::Tomar(archivo, interno::BloqueoArchivo::Modo::Compartido, false);
  if (!bloqueo) interno::RaiseDAO(daoErrArchivoEnUso, kOrigen, ins.archivo);
  {
    interno::Sentencia adjuntar = interno::Preparar(
        c.db(), std::string("ATTACH DATABASE ?1 AS ") + kAdjunta, kOrigen, ins.archivo);
    sqlite3_bind_text(adjuntar.get(), 1, archivo.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(adjuntar.get());
    if (rc != SQLITE_DONE) interno::RaiseSQLite(c.db(), rc, kOrigen, ins.archivo);
  }
  Separacion separacion{c.db()};
  interno::Ejecutar(c.db(), std::string("SELECT count(*) FROM ") + kAdjunta + ".sqlite_master",
                    kOrigen, ins.archivo);
  std::string sql = std::string("INSERT INTO ") + kAdjunta + "." +
                    Identificador(interno::NombreSinCorchetes(ins.tabla));
  if (ins.todasLasColumnas) {
    std::string columnas = ColumnasComunes(c.db(), ins, nombre_);
    sql += " (" + columnas + ") SELECT " + columnas + " FROM main." +
           Identificador(interno::NombreSinCorchetes(ins.origen)) + ins.resto;
  } else {
    sql += " " + ins.columnas + " " + ins.consulta;
  }
  interno::Sentencia s = interno::Preparar(c.db(), sql, kOrigen, nombre_);
  // Both files take part in one transaction: the copy is whole or absent.
  // Within the workspace's transaction this file joins it first, and the
  // copy is then refused by SQLite, as it always was.
  UnirseATransaccion();
  interno::Ejecutar(c.db(), "BEGIN IMMEDIATE", kOrigen, nombre_);
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_DONE) {
    s.reset();
    sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    interno::RaiseSQLite(c.db(), rc, kOrigen, ins.archivo);
  }
  int32_t filas = static_cast<int32_t>(sqlite3_changes64(c.db()));
  s.reset();
  DeshacerSiFalla([&] { interno::Ejecutar(c.db(), "COMMIT", kOrigen, ins.archivo); },
                  [&] { sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr); });
  registrosAfectados_ = filas;
}

void Database::CopiarFilasSinDuplicados(std::string_view tabla, std::string_view archivo) {
  const std::string nombre = NombreSQL(tabla);
  std::vector<int64_t> filas;
  auto lectura = OpenRecordset("SELECT rowid FROM " + nombre, dbOpenForwardOnly);
  for (; !lectura->Eof(); lectura->MoveNext()) {
    filas.push_back(static_cast<int64_t>(CDbl(lectura->Fields(0)->Value())));
  }
  lectura->Close();
  interno::InsercionEnArchivo copia;
  copia.archivo = archivo;
  copia.tabla = nombre;
  copia.todasLasColumnas = true;
  copia.origen = nombre;
  for (int64_t fila : filas) {
    copia.resto = " WHERE rowid = " + std::to_string(fila);
    registrosAfectados_ = 0;
    try {
      PuntoDeFallo("DBEngine", "Execute");
      EjecutarEnArchivo(copia);
    } catch (const ErrorVB& e) {
      if (e.Number() != daoErrClaveDuplicada) throw;
    }
  }
}

std::shared_ptr<Recordset> Database::OpenRecordset(std::string_view sql, int32_t tipo,
                                                   int32_t opciones) {
  return OpenRecordset(sql, std::vector<Variant>{}, tipo, opciones);
}

std::shared_ptr<Recordset> Database::OpenRecordset(std::string_view sql,
                                                   const std::vector<Variant>& parametros,
                                                   int32_t tipo, int32_t /*opciones*/) {
  interno::Conexion& c = Abierta();
  PuntoDeFallo("DBEngine", "OpenRecordset");
  interno::Traduccion t;
  sqlite3_stmt* s = c.SentenciaDe(sql, t);
  if (s == nullptr) interno::RaiseDAO(daoErrOperacionNoValida, kOrigen);
  Reinicio reinicio{s};
  if (!parametros.empty()) interno::EnlazarValores(s, parametros, kOrigen);
  if (!sqlite3_stmt_readonly(s) || sqlite3_column_count(s) == 0) {
    interno::RaiseDAO(daoErrOperacionNoValida, kOrigen);
  }
  auto filas = LeerFilas(c.db(), s, c.FilasLeidas(s), nombre_);
  c.FilasLeidas(s, static_cast<size_t>(filas->filas));
  return std::make_shared<Recordset>(
      std::move(filas), tipo == dbOpenForwardOnly ? dbOpenForwardOnly : dbOpenSnapshot);
}

std::vector<std::shared_ptr<TableDef>> Database::TableDefs() {
  interno::Conexion& c = Abierta();
  interno::Sentencia s = interno::Preparar(
      c.db(),
      "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
      "ORDER BY name COLLATE NOCASE",
      kOrigen, nombre_);
  std::vector<std::shared_ptr<TableDef>> tablas;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    tablas.push_back(
        std::make_shared<TableDef>(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0))));
  }
  if (rc != SQLITE_DONE) interno::RaiseSQLite(c.db(), rc, kOrigen, nombre_);
  return tablas;
}

void Database::Close() {
  if (!conexion_) return;
  conexion_.reset();
  bloqueo_.reset();
  if (auto espacio = espacio_.lock()) espacio->Quitar(this);
}

}  // namespace plataforma::dao
