#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/dao/Constantes.h"
#include "plataforma/dao/Workspace.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// The database engine: one per process, made on first use, living until the
// process ends. It holds the default workspace and the settings that every
// open uses. Use from one thread.
class DBEngine : public Objeto {
 public:
  static std::shared_ptr<DBEngine> Instancia();

  // The workgroup information file. Kept and returned; the engine has no
  // workgroup security, so users and passwords are not checked.
  const std::string& SystemDB() const { return systemDB_; }
  void SystemDB(std::string_view ruta) { systemDB_ = ruta; }

  // Returns workspace `indice` (0 is the default one, "#Default Workspace#",
  // user "admin"); raises 3265 for any other index.
  std::shared_ptr<Workspace> Workspaces(int32_t indice);
  int32_t WorkspacesCount() const { return 1; }
  // Returns a new workspace of the file engine (type dbUseJet); other types
  // raise 3251. It is not added to Workspaces.
  std::shared_ptr<Workspace> CreateWorkspace(std::string_view nombre, std::string_view usuario,
                                             std::string_view password, int32_t tipo = dbUseJet);

  // Nothing to do: every statement outside a transaction is committed when
  // it ends, and every record set reads the file when it opens.
  void Idle(int32_t accion = dbFreeLocks);

  // Repairs a damaged database file. A file that passes the integrity check
  // is left alone. A damaged one is salvaged table by table into a new file,
  // which is checked and put in its place; the damaged original is kept
  // beside it as "<file>.danada-AAAAMMDD-HHMMSS". Raises 3024 for a missing
  // file, 3045 while anyone has it open, 3049 for a file that is not a
  // database (never repaired) and 3343 when nothing can be salvaged; the
  // file is then left as it was.
  void RepairDatabase(std::string_view ruta);
  // Copies a database into a new compacted file `destino` (3204 when it
  // exists); an empty `destino` compacts the file in place.
  void CompactDatabase(std::string_view origen, std::string_view destino = "");

  // The files that the engine keeps beside database file `ruta` while it is
  // in use (its lock file, then its journal); a use that never ended may
  // leave them behind.
  static std::vector<std::string> ArchivosAuxiliares(std::string_view ruta);
  // Milliseconds to wait on a file that another connection is writing before
  // reporting it in use (3045). Default 3000.
  int32_t EsperaOcupado() const { return esperaOcupado_; }
  void EsperaOcupado(int32_t milisegundos) { esperaOcupado_ = milisegundos; }

 private:
  std::string systemDB_;
  std::shared_ptr<Workspace> predeterminado_;
  int32_t esperaOcupado_ = 3000;
};

}  // namespace dao
}  // namespace plataforma
