#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "plataforma/dao/Constantes.h"
#include "plataforma/dao/Recordset.h"
#include "plataforma/dao/TableDef.h"

namespace plataforma::dao::interno {
class BloqueoArchivo;
class Conexion;
struct InsercionEnArchivo;
}  // namespace plataforma::dao::interno

namespace PLATAFORMA_API plataforma {
namespace dao {

class Workspace;

// One open database file: the SQLite connection to it (shared with the
// other databases of its workspace on the same file) and the lock on its
// lock file (shared, or exclusive for an exclusive open), held until Close
// or until the last reference ends. Made by Workspace::OpenDatabase; the
// workspace refers to it without keeping it alive. Statements are taken in
// the original engine's dialect. Failures raise plataforma::ErrorVB with the
// engine's numbers (ErroresDAO.h), their descriptions naming the file; use
// of a closed database raises 3420.
class Database : public Objeto, public std::enable_shared_from_this<Database> {
 public:
  // Takes the open file from Workspace::OpenDatabase.
  PLATAFORMA_INTERNO Database(std::weak_ptr<Workspace> espacio, std::string_view ruta,
                              bool soloLectura, std::unique_ptr<interno::BloqueoArchivo> bloqueo,
                              std::shared_ptr<interno::Conexion> conexion);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Returns the path as the opener gave it.
  const std::string& Name() const { return nombre_; }
  bool Updatable() const { return !soloLectura_; }

  // Runs one action statement, all or nothing whatever the options; raises
  // on failure (3022 for a duplicate key) having changed no row. A copy into
  // another file ("Insert into T in 'file' Select * from T") attaches that
  // file, matches the columns by name and copies in one transaction.
  void Execute(std::string_view sql, int32_t opciones = 0);
  // The same with the values of the statement's "?" marks, in order, bound
  // as parameters so that no value ever becomes SQL text. A count of values
  // other than the count of marks raises 3061. Not for a copy into another
  // file.
  void Execute(std::string_view sql, const std::vector<Variant>& parametros, int32_t opciones = 0);
  // Copies the rows of table `tabla` into the same table of file `archivo`
  // one at a time, in the order they are stored, each as the copy statement
  // above copies a table; a row whose key that table holds already (3022)
  // stays out. Any other failure raises, the rows copied before it staying
  // copied.
  void CopiarFilasSinDuplicados(std::string_view tabla, std::string_view archivo);
  // Returns the rows that the last Execute changed; 0 after a failed one.
  int32_t RecordsAffected() const { return registrosAfectados_; }

  // Opens a read-only record set on its first row: forward-only for
  // dbOpenForwardOnly, a snapshot for any other type. An action statement
  // raises 3219.
  std::shared_ptr<Recordset> OpenRecordset(std::string_view sql, int32_t tipo = dbOpenSnapshot,
                                           int32_t opciones = 0);
  // The same with the values of the statement's "?" marks bound as
  // parameters (see Execute).
  std::shared_ptr<Recordset> OpenRecordset(std::string_view sql,
                                           const std::vector<Variant>& parametros,
                                           int32_t tipo = dbOpenSnapshot, int32_t opciones = 0);

  // Joins the workspace's running transaction now and takes the file for
  // writing, so that what is read next stays as read until the commit or
  // the rollback; raises 3034 without a transaction and 3045 when the file
  // stays busy beyond the wait. A read-only database takes no part.
  void ReservarEscritura();

  // Returns the tables of the file in name order (SQLite's own tables left out).
  std::vector<std::shared_ptr<TableDef>> TableDefs();

  // Closes the file; a transaction still pending on it is undone once the
  // last database of the workspace on the file closes. A second Close does
  // nothing.
  void Close();

 private:
  friend class Workspace;

  PLATAFORMA_INTERNO interno::Conexion& Abierta() const;
  // Joins the workspace's transaction, when one is running, before a write.
  void UnirseATransaccion();
  PLATAFORMA_INTERNO void EjecutarEnArchivo(const interno::InsercionEnArchivo& insercion);

  std::weak_ptr<Workspace> espacio_;
  std::string nombre_;
  bool soloLectura_;
  // Declared before the connection, so that the connection ends first.
  std::unique_ptr<interno::BloqueoArchivo> bloqueo_;
  std::shared_ptr<interno::Conexion> conexion_;
  int32_t registrosAfectados_ = 0;
};

}  // namespace dao
}  // namespace plataforma
