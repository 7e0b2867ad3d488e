#include "plataforma/dao/interno/Conexion.h"

#include <sys/stat.h>

#include <thread>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Rutas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"
#include "plataforma/dao/interno/Limites.h"
#include "plataforma/dao/interno/PatronLike.h"

namespace plataforma::dao::interno {

namespace {

constexpr const char* kOrigen = "DAO.Database";
// Beyond this many statements the cache starts again; a process sends a
// bounded set of statement texts, so this is reached only by literals that
// change from call to call.
constexpr size_t kMaximoCache = 256;

// The ESPANOL collation: the runtime's text comparison (Spanish letters, no
// case), the order the grids sort their texts in too.
int ColacionEspanol(void*, int largoA, const void* a, int largoB, const void* b) {
  return StrComp(std::string_view(static_cast<const char*>(a), static_cast<size_t>(largoA)),
                 std::string_view(static_cast<const char*>(b), static_cast<size_t>(largoB)),
                 VbCompareMethod::vbTextCompare);
}

void FuncionLike(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL ||
      sqlite3_value_type(argumentos[1]) == SQLITE_NULL) {
    sqlite3_result_null(contexto);
    return;
  }
  auto texto = [](sqlite3_value* v) {
    auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v)));
  };
  // SQLite calls like(pattern, text) for "text LIKE pattern".
  sqlite3_result_int(contexto, CoincideLike(texto(argumentos[1]), texto(argumentos[0])) ? 1 : 0);
}

std::string TextoDe(sqlite3_value* v) {
  auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p == nullptr ? std::string() : std::string(p, static_cast<size_t>(sqlite3_value_bytes(v)));
}

// VAL(x): the number a text begins with, 0 when none; a null stays null.
void FuncionVal(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL) {
    sqlite3_result_null(contexto);
    return;
  }
  sqlite3_result_double(contexto, Val(TextoDe(argumentos[0])));
}

// ISNUMERIC(x): whether the value reads as a number; a null does not.
void FuncionEsNumerico(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  const int tipo = sqlite3_value_type(argumentos[0]);
  bool numerico = tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT ||
                  (tipo == SQLITE_TEXT && IsNumeric(Variant(TextoDe(argumentos[0]))));
  sqlite3_result_int(contexto, numerico ? 1 : 0);
}

bool SoloEspacios(const char* p) {
  for (; *p != '\0'; ++p) {
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
  }
  return true;
}

}  // namespace

std::string RutaDisco(std::string_view ruta, const char* origen) {
  std::string local = RutaLocal(ruta);
  if (local.empty() || local.front() != '/') RaiseDAO(daoErrRutaNoValida, origen, ruta);
  struct stat st {};
  if (::stat(local.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
    RaiseDAO(daoErrArchivoNoEncontrado, origen, ruta);
  }
  return local;
}

SQLite AbrirSQLite(const std::string& ruta, bool soloLectura, int esperaMs, const char* origen,
                   bool sinEnlaces) {
  int modo = (soloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX |
             SQLITE_OPEN_EXRESCODE | (sinEnlaces ? SQLITE_OPEN_NOFOLLOW : 0);
  sqlite3* crudo = nullptr;
  int rc = sqlite3_open_v2(ruta.c_str(), &crudo, modo, nullptr);
  SQLite db(crudo);
  if (rc != SQLITE_OK) RaiseSQLite(db.get(), rc, origen, ruta);
  sqlite3_extended_result_codes(db.get(), 1);
  if (!soloLectura && sqlite3_db_readonly(db.get(), "main") == 1) {
    RaiseDAO(daoErrNoSePuedeAbrir, origen, ruta, "attempt to open a read-only file for writing");
  }
  sqlite3_busy_timeout(db.get(), esperaMs);
  sqlite3_create_function(db.get(), "like", 2,
                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                          FuncionLike, nullptr, nullptr);
  sqlite3_create_function(db.get(), "val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                          nullptr, FuncionVal, nullptr, nullptr);
  sqlite3_create_function(db.get(), "isnumeric", 1,
                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                          FuncionEsNumerico, nullptr, nullptr);
  sqlite3_create_collation_v2(db.get(), "ESPANOL", SQLITE_UTF8, nullptr, ColacionEspanol, nullptr);
  // Preparing the first read loads the schema: damage there, a foreign file
  // and a busy file all show at this point.
  sqlite3_stmt* crudo2 = nullptr;
  rc = sqlite3_prepare_v2(db.get(), "SELECT count(*) FROM sqlite_master", -1, &crudo2, nullptr);
  Sentencia s(crudo2);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) RaiseSQLite(db.get(), rc, origen, ruta);
  return db;
}

Sentencia Preparar(sqlite3* db, std::string_view sql, const char* origen,
                   std::string_view archivo) {
  sqlite3_stmt* crudo = nullptr;
  const char* resto = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &crudo, &resto);
  Sentencia s(crudo);
  if (rc != SQLITE_OK) RaiseSQLite(db, rc, origen, archivo);
  if (crudo == nullptr) RaiseDAO(daoErrSQLNoValida, origen);
  if (resto != nullptr && resto < sql.data() + sql.size() &&
      !SoloEspacios(std::string(resto, sql.data() + sql.size()).c_str())) {
    RaiseDAO(daoErrTextoTrasFin, origen);
  }
  return s;
}

void Ejecutar(sqlite3* db, const std::string& sql, const char* origen, std::string_view archivo) {
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) RaiseSQLite(db, rc, origen, archivo);
}

bool EsIntegra(sqlite3* db, const char* origen) {
  sqlite3_stmt* crudo = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &crudo, nullptr);
  Sentencia s(crudo);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW) {
    auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return texto != nullptr && std::string_view(texto) == "ok" &&
           sqlite3_step(s.get()) == SQLITE_DONE;
  }
  if ((rc & 0xff) != SQLITE_CORRUPT) RaiseSQLite(db, rc, origen);
  return false;
}

Conexion::Conexion(const std::string& ruta, std::string nombre, bool soloLectura, int esperaMs,
                   bool sinEnlaces)
    : nombre_(std::move(nombre)), esperaMs_(esperaMs) {
  db_ = AbrirSQLite(ruta, soloLectura, esperaMs, kOrigen, sinEnlaces);
  sqlite3_busy_handler(db_.get(), EsperarOcupado, this);
  if (!soloLectura) {
    RegistrarLimites(db_.get());
    RenovarLimites();
  }
}

// SQLite's own wait sleeps up to a tenth of a second between tries, and
// meanwhile the other instances of an office take the file in turn: under a
// steady load a writer could go the whole wait without finding the file free
// while it was free time and again. Trying every millisecond, it finds the
// gap between two of their writes, as Jet's page locks did.
int Conexion::EsperarOcupado(void* conexion, int veces) {
  auto* c = static_cast<Conexion*>(conexion);
  const auto ahora = std::chrono::steady_clock::now();
  if (veces == 0) c->inicioEspera_ = ahora;
  if (ahora - c->inicioEspera_ >= std::chrono::milliseconds(c->esperaMs_)) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 1;
}

void Conexion::RenovarLimites() { InstalarLimites(db_.get(), kOrigen); }

Conexion::~Conexion() {
  filasLeidas_.clear();
  cache_.clear();
  // A pending transaction of a file that closes is undone, as the original
  // engine did; SQLite does this itself on close, said here for the reader.
  if (db_ && EnTransaccion()) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Conexion::IniciarHasta(int32_t nivel) {
  for (int32_t n = niveles_ + 1; n <= nivel; ++n) {
    // IMMEDIATE: the write lock is taken here, where a busy file can still
    // be reported, rather than halfway through the statement.
    Ejecutar(db(), n == 1 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT qz_" + std::to_string(n),
             kOrigen, nombre_);
    niveles_ = n;
  }
}

void Conexion::ConfirmarNivel(int32_t nivel) {
  if (niveles_ < nivel) return;
  Ejecutar(db(), nivel == 1 ? std::string("COMMIT") : "RELEASE qz_" + std::to_string(nivel),
           kOrigen, nombre_);
  niveles_ = nivel - 1;
}

void Conexion::DeshacerNivel(int32_t nivel) {
  if (niveles_ < nivel) return;
  // SQLite may have undone the transaction itself after a failure (a full
  // disk, for one); there is nothing left to undo then.
  if (!EnTransaccion()) {
    niveles_ = 0;
    return;
  }
  if (nivel == 1) {
    Ejecutar(db(), "ROLLBACK", kOrigen, nombre_);
  } else {
    Ejecutar(db(), "ROLLBACK TO qz_" + std::to_string(nivel), kOrigen, nombre_);
    Ejecutar(db(), "RELEASE qz_" + std::to_string(nivel), kOrigen, nombre_);
  }
  niveles_ = nivel - 1;
}

sqlite3_stmt* Conexion::SentenciaDe(std::string_view sql, Traduccion& t) {
  auto it = cache_.find(std::string(sql));
  if (it != cache_.end()) {
    sqlite3_reset(it->second.get());
    return it->second.get();
  }
  t = TraducirSQL(sql);
  if (t.enArchivo) return nullptr;
  Sentencia s = Preparar(db_.get(), t.sql, kOrigen, nombre_);
  if (cache_.size() >= kMaximoCache) {
    filasLeidas_.clear();
    cache_.clear();
  }
  return cache_.emplace(std::string(sql), std::move(s)).first->second.get();
}

size_t Conexion::FilasLeidas(sqlite3_stmt* s) const {
  auto it = filasLeidas_.find(s);
  return it == filasLeidas_.end() ? 0 : it->second;
}

void Conexion::FilasLeidas(sqlite3_stmt* s, size_t filas) { filasLeidas_[s] = filas; }

}  // namespace plataforma::dao::interno
