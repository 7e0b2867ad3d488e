#pragma once

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plataforma/dao/interno/Dialecto.h"

namespace plataforma::dao::interno {

struct CerrarSQLite {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizarSentencia {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using SQLite = std::unique_ptr<sqlite3, CerrarSQLite>;
using Sentencia = std::unique_ptr<sqlite3_stmt, FinalizarSentencia>;

// Resolves a path as the system writes it (Rutas.h) and checks that it names
// an existing file: 3044 for a path that is not absolute, 3024 for a missing
// file. Never a URI: every path reaching SQLite begins with "/".
std::string RutaDisco(std::string_view ruta, const char* origen);

// Opens the SQLite file at `ruta` (never created) and reads its schema, so
// that a damaged file (3343), a file that is not a database (3049) and a file
// busy beyond `esperaMs` (3045) fail here. Installs the original engine's
// LIKE. A writable open of a file that is read-only on disk raises 3051.
// With `sinEnlaces` a path whose last name is a symbolic link is refused
// (3051) instead of followed.
SQLite AbrirSQLite(const std::string& ruta, bool soloLectura, int esperaMs, const char* origen,
                   bool sinEnlaces = false);

// Prepares one statement of SQLite's dialect; raises on failure, naming the
// file `archivo` in the description.
Sentencia Preparar(sqlite3* db, std::string_view sql, const char* origen,
                   std::string_view archivo = "");

// Runs a statement of SQLite's dialect that returns no rows; raises. Control statements (BEGIN,
// ATTACH...) go here, never through the dialect.
void Ejecutar(sqlite3* db, const std::string& sql, const char* origen,
              std::string_view archivo = "");

// True when PRAGMA integrity_check finds nothing wrong; false when it finds
// damage or cannot read the file for damage. Any other failure is raised
// (3049 for a file that is not a database, 3045 for a busy one...).
bool EsIntegra(sqlite3* db, const char* origen);

// An open database file: its SQLite connection, the levels of its
// workspace's transaction begun on it, and the cache of its prepared
// statements (keyed by the statement as the caller wrote it, so that a
// repeated statement is neither translated nor prepared again). The
// databases of one workspace on one file share it, so that they write in
// that workspace's one transaction. `nombre` is the path as the first opener
// gave it; failures name it.
class Conexion {
 public:
  Conexion(const std::string& ruta, std::string nombre, bool soloLectura, int esperaMs,
           bool sinEnlaces);
  ~Conexion();

  sqlite3* db() const { return db_.get(); }
  // Installs again the checks of what the columns can hold (Limites.h), for
  // tables created or changed since the file was opened.
  void RenovarLimites();
  const std::string& Nombre() const { return nombre_; }

  // Begins on this file the levels of the workspace's transaction up to
  // `nivel` that it has not begun yet (1 = the transaction, above 1 =
  // savepoints): a file takes its write lock at its first write within the
  // transaction, not before. Raises 3045 when another writer holds the file
  // beyond the wait.
  void IniciarHasta(int32_t nivel);
  // Commit or undo level `nivel` when this file has begun it; nothing
  // otherwise.
  void ConfirmarNivel(int32_t nivel);
  void DeshacerNivel(int32_t nivel);
  int32_t NivelesIniciados() const { return niveles_; }
  // The prepared statement of `sql`, reset and ready; null for a copy into
  // another file, which `t` then describes and which is never cached.
  sqlite3_stmt* SentenciaDe(std::string_view sql, Traduccion& t);
  bool EnTransaccion() const { return sqlite3_get_autocommit(db_.get()) == 0; }
  // The number of rows a cached statement gave the last time it was read
  // whole (0 when never), and its update; a reader sizes its storage by it.
  size_t FilasLeidas(sqlite3_stmt* s) const;
  void FilasLeidas(sqlite3_stmt* s, size_t filas);

 private:
  static int EsperarOcupado(void* conexion, int veces);

  std::string nombre_;
  int esperaMs_;
  std::chrono::steady_clock::time_point inicioEspera_;
  SQLite db_;
  int32_t niveles_ = 0;
  std::unordered_map<std::string, Sentencia> cache_;
  std::unordered_map<sqlite3_stmt*, size_t> filasLeidas_;
};

}  // namespace plataforma::dao::interno
