#include "plataforma/dao/interno/Reparacion.h"

#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Fechas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Reloj.h"
#include "plataforma/Rutas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/BloqueoArchivo.h"
#include "plataforma/dao/interno/Conexion.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao::interno {

namespace {

constexpr const char* kOrigen = "DAO.DBEngine";

struct Objeto {
  std::string tipo, nombre, sql;
};

bool Existe(const std::string& ruta) { return TipoDeRuta(ruta, true) != TipoRuta::Ninguna; }

// Runs a step of the file layer; any failure of it is the engine's disk
// error on `ruta`.
template <class Paso>
auto EnDisco(const std::string& ruta, Paso&& paso) {
  using R = decltype(paso());
  if constexpr (std::is_void_v<R>) {
    if (!Atrapar("DBEngine", "Disco", false, [&] {
          paso();
          return true;
        })) {
      RaiseDAO(daoErrDisco, kOrigen, ruta);
    }
  } else {
    std::optional<R> r =
        Atrapar("DBEngine", "Disco", std::optional<R>(), [&] { return std::optional<R>(paso()); });
    if (!r) RaiseDAO(daoErrDisco, kOrigen, ruta);
    return *r;
  }
}

// `base` + `sufijo`, and "-n" for a counter above 1.
std::string NombreNumerado(const std::string& base, const std::string& sufijo, int n) {
  std::string nombre = base;
  nombre += sufijo;
  if (n > 1) {
    nombre += '-';
    nombre += std::to_string(n);
  }
  return nombre;
}

// A name beside `base` that no file has yet, made with `sufijo` and, when
// taken, a counter.
std::string NombreLibre(const std::string& base, const std::string& sufijo) {
  int n = 1;
  while (Existe(NombreNumerado(base, sufijo, n))) ++n;
  return NombreNumerado(base, sufijo, n);
}

// Creates an empty file of a free name beside `base` (exclusive creation, so
// that no existing file is ever taken over), with the default mode.
std::string CrearVacio(const std::string& base, const std::string& sufijo) {
  constexpr uint32_t kModoNuevo = 0666;
  for (int n = 1;; ++n) {
    std::string nombre = NombreNumerado(base, sufijo, n);
    if (EnDisco(base, [&] { return CrearFicheroNuevo(nombre, kModoNuevo); })) return nombre;
  }
}

std::string SufijoFechado() {
  Fecha f = Now();
  char texto[40];
  std::snprintf(texto, sizeof texto, ".danada-%04d%02d%02d-%02d%02d%02d", Year(f), Month(f), Day(f),
                Hour(f), Minute(f), Second(f));
  return texto;
}

std::vector<Objeto> LeerEsquema(sqlite3* db) {
  Sentencia s = Preparar(db,
                         "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                         "substr(name, 1, 7) <> 'sqlite_' "
                         "ORDER BY CASE type WHEN 'table' THEN 0 ELSE 1 END, rowid",
                         kOrigen);
  std::vector<Objeto> objetos;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    auto texto = [&](int c) {
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), c)));
    };
    objetos.push_back({texto(0), texto(1), texto(2)});
  }
  if (rc != SQLITE_DONE) RaiseSQLite(db, rc, kOrigen);
  return objetos;
}

// False for a read stopped by damage; any other failure (a busy file above
// all) is no damage and stops the repair, so that no readable row is lost.
bool ParadaPorDano(sqlite3* db, int rc) {
  if ((rc & 0xff) != SQLITE_CORRUPT) RaiseSQLite(db, rc, kOrigen);
  return false;
}

// Copies the rows that can still be read; false when the reading stopped
// at damage.
bool CopiarLeibles(sqlite3* origen, sqlite3* destino, const std::string& consulta,
                   const std::string& tabla) {
  sqlite3_stmt* crudo = nullptr;
  int rc = sqlite3_prepare_v2(origen, consulta.c_str(), -1, &crudo, nullptr);
  Sentencia lectura(crudo);
  if (rc != SQLITE_OK) return ParadaPorDano(origen, rc);
  int columnas = sqlite3_column_count(lectura.get());
  std::string sql = "INSERT OR IGNORE INTO " + Identificador(tabla) + " VALUES (";
  for (int c = 0; c < columnas; ++c) sql += c == 0 ? "?" : ",?";
  Sentencia escritura = Preparar(destino, sql + ")", kOrigen);
  while ((rc = sqlite3_step(lectura.get())) == SQLITE_ROW) {
    for (int c = 0; c < columnas; ++c) {
      sqlite3_bind_value(escritura.get(), c + 1, sqlite3_column_value(lectura.get(), c));
    }
    int escrito = sqlite3_step(escritura.get());
    sqlite3_reset(escritura.get());
    if (escrito != SQLITE_DONE) RaiseSQLite(destino, escrito, kOrigen);
  }
  return rc == SQLITE_DONE || ParadaPorDano(origen, rc);
}

// Reads the table from its start up to the damage, then from its end back
// to the damage, so that only the rows on damaged pages are lost.
void SalvarTabla(sqlite3* origen, sqlite3* destino, const std::string& tabla) {
  std::string consulta = "SELECT * FROM main." + Identificador(tabla);
  if (!CopiarLeibles(origen, destino, consulta, tabla)) {
    CopiarLeibles(origen, destino, consulta + " ORDER BY rowid DESC", tabla);
  }
}

void Salvar(sqlite3* origen, sqlite3* destino) {
  std::vector<Objeto> esquema = LeerEsquema(origen);
  Ejecutar(destino, "BEGIN", kOrigen);
  for (const auto& o : esquema) {
    if (o.tipo != "table") continue;
    Ejecutar(destino, o.sql, kOrigen);
    SalvarTabla(origen, destino, o.nombre);
  }
  // Indexes, views and triggers come after the rows, so that no trigger
  // fires during the copy; one that no longer fits the salvaged rows (a
  // unique index over rows that damage duplicated) is left out.
  for (const auto& o : esquema) {
    if (o.tipo != "table") sqlite3_exec(destino, o.sql.c_str(), nullptr, nullptr, nullptr);
  }
  Ejecutar(destino, "COMMIT", kOrigen);
}

// Puts the salvaged file in the place of the damaged one, keeping the
// damaged one (and its journal, which must never be played over the new
// file) under a dated name.
void PonerEnSuLugar(const std::string& ruta, const std::string& nueva) {
  std::string guardada = NombreLibre(ruta, SufijoFechado());
  EnDisco(ruta, [&] {
    if (!EnlazarFichero(ruta, guardada)) FileCopy(ruta, guardada);
  });
  std::string diario = ruta + "-journal";
  if (Existe(diario)) EnDisco(ruta, [&] { Reemplazar(diario, guardada + "-journal", true); });
  EnDisco(ruta, [&] { Reemplazar(nueva, ruta, true); });
}

// Opens a damaged file for salvage. The engine's ordinary open refuses a
// file shorter than its header says (a file cut short) at the first read;
// with the schema writable SQLite reads such a file up to its real end
// instead, so the rows before the damage can still be read. Nothing is
// written to it.
SQLite AbrirDanada(const std::string& ruta, int esperaMs) {
  sqlite3* crudo = nullptr;
  int rc =
      sqlite3_open_v2(ruta.c_str(), &crudo,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
  SQLite db(crudo);
  if (rc != SQLITE_OK) RaiseSQLite(db.get(), rc, kOrigen, ruta);
  sqlite3_busy_timeout(db.get(), esperaMs);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  Ejecutar(db.get(), "SELECT count(*) FROM sqlite_master", kOrigen, ruta);
  return db;
}

// Removes the salvage file on every way out but success.
struct Temporal {
  std::string ruta;
  ~Temporal() {
    if (!ruta.empty()) Ignorar([&] { Kill(ruta); });
  }
};

}  // namespace

void RepararBaseDatos(std::string_view rutaDada, int esperaMs) {
  std::string ruta = RutaDisco(rutaDada, kOrigen);
  auto bloqueo = BloqueoArchivo::Tomar(ruta, BloqueoArchivo::Modo::Exclusivo, false);
  if (!bloqueo) RaiseDAO(daoErrArchivoEnUso, kOrigen, rutaDada);
  Temporal nueva;
  {
    SQLite original = AbrirDanada(ruta, esperaMs);
    if (EsIntegra(original.get(), kOrigen)) return;
    nueva.ruta = CrearVacio(ruta, ".reparando");
    SQLite destino = AbrirSQLite(nueva.ruta, false, esperaMs, kOrigen, true);
    Salvar(original.get(), destino.get());
    if (!EsIntegra(destino.get(), kOrigen)) RaiseDAO(daoErrBaseDatosDanada, kOrigen, rutaDada);
  }
  PonerEnSuLugar(ruta, nueva.ruta);
  nueva.ruta.clear();
}

void CompactarBaseDatos(std::string_view origenDado, std::string_view destinoDado, int esperaMs) {
  std::string origen = RutaDisco(origenDado, kOrigen);
  auto bloqueo = BloqueoArchivo::Tomar(origen, BloqueoArchivo::Modo::Exclusivo, false);
  if (!bloqueo) RaiseDAO(daoErrArchivoEnUso, kOrigen, origenDado);
  Temporal temporal;
  std::string destino;
  if (destinoDado.empty()) {
    temporal.ruta = NombreLibre(origen, ".compactando");
    destino = temporal.ruta;
  } else {
    destino = RutaLocal(destinoDado);
    if (destino.empty() || destino.front() != '/')
      RaiseDAO(daoErrRutaNoValida, kOrigen, destinoDado);
    if (Existe(destino)) RaiseDAO(daoErrBaseDatosExiste, kOrigen, destinoDado);
  }
  {
    SQLite db = AbrirSQLite(origen, true, esperaMs, kOrigen);
    Sentencia s = Preparar(db.get(), "VACUUM INTO ?1", kOrigen);
    sqlite3_bind_text(s.get(), 1, destino.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE) RaiseSQLite(db.get(), rc, kOrigen, origenDado);
  }
  if (destinoDado.empty()) {
    EnDisco(std::string(origenDado), [&] { Reemplazar(destino, origen, true); });
    temporal.ruta.clear();
  }
}

}  // namespace plataforma::dao::interno
