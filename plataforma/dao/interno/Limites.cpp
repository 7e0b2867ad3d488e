#include "plataforma/dao/interno/Limites.h"

#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Columnas.h"
#include "plataforma/dao/interno/Conexion.h"

namespace plataforma::dao::interno {

namespace {

constexpr const char* kPrefijo = "qz_limite_";
constexpr const char* kMensajeTexto = "qz_limite_3163";
constexpr const char* kMensajeMoneda = "qz_limite_3349";
constexpr const char* kFuncionMoneda = "qz_fuera_de_moneda";

std::string Texto(sqlite3_stmt* s, int columna) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, columna));
  return p == nullptr ? std::string() : std::string(p);
}

std::vector<std::string> Filas(sqlite3* db, const char* sql, const char* origen) {
  Sentencia s = Preparar(db, sql, origen);
  std::vector<std::string> filas;
  while (sqlite3_step(s.get()) == SQLITE_ROW) filas.push_back(Texto(s.get(), 0));
  return filas;
}

// The size n of a declared type "TEXT(n)"; 0 when none is given.
long TamanoDeclarado(const std::string& tipo) {
  const size_t abre = tipo.find('(');
  if (abre == std::string::npos) return 0;
  return std::strtol(tipo.c_str() + abre + 1, nullptr, 10);
}

// A value changed by the statement: rows stored before the check existed
// stay writable in their other columns.
std::string Nuevo(const std::string& columna) {
  return "NEW." + columna + " IS NOT OLD." + columna;
}

// 1 for a value the column could not give back as an amount: a whole number
// beyond the range, or a fraction whose ten-thousandths do not fit in 64 bits
// as a double. A text in the column is no number and passes. A function of
// the connection keeps the triggers short, and so cheap to build into every
// INSERT and UPDATE the connection prepares.
void FueraDeMoneda(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  bool fuera = false;
  switch (sqlite3_value_type(argumentos[0])) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_value_int64(argumentos[0]);
      fuera = v > 922337203685477LL || v < -922337203685477LL;
      break;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_value_double(argumentos[0]) * 10000.0;
      fuera = d >= 9223372036854775808.0 || d < -9223372036854775808.0;
      break;
    }
    default:
      break;
  }
  sqlite3_result_int(contexto, fuera ? 1 : 0);
}

struct Condiciones {
  std::string texto;   // a text beyond its column's size
  std::string moneda;  // a number beyond the currency range
};

void Anadir(std::string& condiciones, const std::string& condicion) {
  if (!condiciones.empty()) condiciones += " OR ";
  condiciones += "(" + condicion + ")";
}

Condiciones CondicionesDe(sqlite3* db, const std::string& tabla, bool actualizacion,
                          const char* origen) {
  Sentencia s =
      Preparar(db, "SELECT name, type FROM pragma_table_info(?1, 'main') ORDER BY cid", origen);
  sqlite3_bind_text(s.get(), 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
  Condiciones c;
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
    const std::string columna = "NEW." + Identificador(Texto(s.get(), 0));
    const std::string tipo = Texto(s.get(), 1);
    const std::string cambio =
        actualizacion ? " AND " + Nuevo(Identificador(Texto(s.get(), 0))) : "";
    switch (TipoDeclarado(tipo.c_str())) {
      case dbText:
        if (long n = TamanoDeclarado(tipo); n > 0) {
          Anadir(c.texto, "length(" + columna + ") > " + std::to_string(n) + cambio);
        }
        break;
      case dbCurrency:
        Anadir(c.moneda, std::string(kFuncionMoneda) + "(" + columna + ")" + cambio);
        break;
      default:
        break;
    }
  }
  return c;
}

// One SELECT of one CASE, the text checked first: each statement that writes
// the table builds the trigger into its own program, and a single short
// SELECT keeps that cheap.
std::string Cuerpo(const Condiciones& c) {
  std::string casos;
  if (!c.texto.empty()) casos += " WHEN " + c.texto + " THEN RAISE(ABORT, '" + kMensajeTexto + "')";
  if (!c.moneda.empty())
    casos += " WHEN " + c.moneda + " THEN RAISE(ABORT, '" + kMensajeMoneda + "')";
  return casos.empty() ? std::string() : "SELECT CASE" + casos + " END; ";
}

void QuitarLimites(sqlite3* db, const char* origen) {
  for (const auto& nombre : Filas(db,
                                  "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' "
                                  "AND substr(name, 1, 10) = 'qz_limite_'",
                                  origen)) {
    Ejecutar(db, "DROP TRIGGER temp." + Identificador(nombre), origen);
  }
}

}  // namespace

void RegistrarLimites(sqlite3* db) {
  sqlite3_create_function(db, kFuncionMoneda, 1,
                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                          FueraDeMoneda, nullptr, nullptr);
}

void InstalarLimites(sqlite3* db, const char* origen) {
  // The checks live in the connection's temp schema, kept in memory: no
  // file of its own beside the database.
  Ejecutar(db, "PRAGMA temp_store = MEMORY", origen);
  QuitarLimites(db, origen);
  const auto tablas = Filas(db,
                            "SELECT name FROM sqlite_master WHERE type = 'table' "
                            "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name",
                            origen);
  int numero = 0;
  for (const auto& tabla : tablas) {
    for (bool actualizacion : {false, true}) {
      const std::string cuerpo = Cuerpo(CondicionesDe(db, tabla, actualizacion, origen));
      if (cuerpo.empty()) continue;
      Ejecutar(db,
               "CREATE TEMP TRIGGER " + Identificador(kPrefijo + std::to_string(++numero)) +
                   (actualizacion ? " BEFORE UPDATE ON main." : " BEFORE INSERT ON main.") +
                   Identificador(tabla) + " BEGIN " + cuerpo + "END",
               origen);
    }
  }
}

int32_t NumeroDeLimite(std::string_view mensaje) {
  if (mensaje == kMensajeTexto) return daoErrCampoPequeno;
  if (mensaje == kMensajeMoneda) return daoErrDesbordamientoCampo;
  return 0;
}

}  // namespace plataforma::dao::interno
