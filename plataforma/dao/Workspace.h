#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/dao/Database.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// A session of the engine: the databases opened in it and its transaction,
// which spans all of them. Refers to its databases without keeping them
// alive; the databases of one workspace on one file share one SQLite
// connection, so that they write in the one transaction without waiting on
// each other. The transaction is one SQLite transaction per file, begun on
// a file at its first write after BeginTrans (so a file is held for writing
// only from then on, and a file the transaction never writes is never
// held), with nested levels as savepoints; CommitTrans commits the files in
// opening order. Each file is atomic on its own: a failure while committing
// the second file leaves the first one committed (the rest are undone and
// the failure is raised). Read-only members take no part.
class Workspace : public Objeto, public std::enable_shared_from_this<Workspace> {
 public:
  Workspace(std::string nombre, std::string usuario);
  ~Workspace();

  const std::string& Name() const { return nombre_; }
  const std::string& UserName() const { return usuario_; }

  // Opens the database file at `ruta` (an absolute path; "\" and a drive
  // letter are read as Rutas.h says). The file is never created: a missing
  // file raises 3024. An exclusive open keeps every other opener out, in
  // this process or another, and fails (3045) while anyone has the file
  // open; a normal open fails (3045) while someone holds it exclusively. A
  // damaged file raises 3343, a file that is not a database 3049. A file
  // opened while a transaction is running joins it. A `connect` text
  // holding ";NOFOLLOW" refuses (3051) a path whose last name is a symbolic
  // link, for the files that the system makes for itself in shared folders.
  std::shared_ptr<Database> OpenDatabase(std::string_view ruta, bool exclusivo = false,
                                         bool soloLectura = false, std::string_view connect = "");
  // Returns the databases still open, in opening order.
  std::vector<std::shared_ptr<Database>> Databases();

  // BeginTrans touches no file. CommitTrans and Rollback raise the engine's
  // error of the failing file, and 3034 without BeginTrans.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // Closes every database of the workspace (pending transactions undone).
  void Close();

 private:
  friend class Database;
  // A file's connection shared by the databases of this workspace, found by
  // the file's identity on disk and the read-only flag.
  struct Compartida {
    uint64_t dispositivo;
    uint64_t nodo;
    bool soloLectura;
    std::weak_ptr<interno::Conexion> conexion;
  };
  PLATAFORMA_INTERNO std::shared_ptr<interno::Conexion> ConexionDe(const std::string& local,
                                                                   std::string_view ruta,
                                                                   bool soloLectura,
                                                                   bool sinEnlaces);
  void Quitar(const Database* base);
  // The connections of the writable databases, each once, in opening order.
  PLATAFORMA_INTERNO std::vector<std::shared_ptr<interno::Conexion>> Escribibles();

  std::string nombre_;
  std::string usuario_;
  std::vector<std::weak_ptr<Database>> bases_;
  std::vector<Compartida> compartidas_;
  int32_t nivel_ = 0;
};

}  // namespace dao
}  // namespace plataforma
