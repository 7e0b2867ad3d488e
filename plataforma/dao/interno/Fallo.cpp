#include "plataforma/dao/interno/Fallo.h"

#include <sqlite3.h>

#include <string>

#include "plataforma/ErrorVB.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Limites.h"

namespace plataforma::dao::interno {

void RaiseDAO(int32_t numero, const char* origen, std::string_view detalle,
              std::string_view mensajeSQLite) {
  std::string descripcion = DescripcionErrorDAO(numero, detalle);
  if (!mensajeSQLite.empty()) {
    descripcion += " (SQLite: ";
    descripcion += mensajeSQLite;
    descripcion += ")";
  }
  plataforma::Raise(numero, origen, descripcion);
}

void RaiseSQLite(sqlite3* db, int codigo, const char* origen, std::string_view detalle) {
  const char* mensaje = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(codigo);
  // A value refused by the column checks is the engine's own refusal.
  if (codigo == SQLITE_CONSTRAINT_TRIGGER && mensaje != nullptr) {
    if (int32_t numero = NumeroDeLimite(mensaje); numero != 0) RaiseDAO(numero, origen);
  }
  // Without a name given, the description names the connection's own file
  // rather than an empty one.
  const char* archivo =
      detalle.empty() && db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
  RaiseDAO(NumeroErrorDeSQLite(codigo), origen,
           archivo != nullptr ? std::string_view(archivo) : detalle,
           mensaje != nullptr ? mensaje : "");
}

}  // namespace plataforma::dao::interno
