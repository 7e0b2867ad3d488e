/*
 * Hands out workspaces from a single shared engine and passes file repair and compaction on to
 * internal helpers, together with the busy wait in force at the time of the call.
 */
#include "plataforma/dao/DBEngine.h"

#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/BloqueoArchivo.h"
#include "plataforma/dao/interno/Fallo.h"
#include "plataforma/dao/interno/Reparacion.h"

namespace plataforma::dao {

namespace {
constexpr const char* kOrigen = "DAO.DBEngine";
}

std::shared_ptr<DBEngine> DBEngine::Instancia() {
  static const std::shared_ptr<DBEngine> motor = std::make_shared<DBEngine>();
  return motor;
}

std::shared_ptr<Workspace> DBEngine::Workspaces(int32_t indice) {
  if (indice != 0) interno::RaiseDAO(daoErrElementoNoEncontrado, kOrigen);
  // Made on first request and then kept, so later calls return the same workspace.
  if (!predeterminado_)
    predeterminado_ = std::make_shared<Workspace>("#Default Workspace#", "admin");
  return predeterminado_;
}

std::shared_ptr<Workspace> DBEngine::CreateWorkspace(std::string_view nombre,
                                                     std::string_view usuario,
                                                     std::string_view /*password*/, int32_t tipo) {
  if (tipo != dbUseJet) interno::RaiseDAO(daoErrNoAdmitida, kOrigen);
  // The engine keeps no reference to it, so its life depends on the caller's pointer.
  return std::make_shared<Workspace>(std::string(nombre), std::string(usuario));
}

void DBEngine::Idle(int32_t /*accion*/) {}

void DBEngine::RepairDatabase(std::string_view ruta) {
  interno::RepararBaseDatos(ruta, esperaOcupado_);
}

std::vector<std::string> DBEngine::ArchivosAuxiliares(std::string_view ruta) {
  const std::string base(ruta);
  // SQLite names its rollback journal by appending to the whole file name, extension included:
  // "datos.db" gives "datos.db-journal".
  return {interno::BloqueoArchivo::RutaDelBloqueo(base), base + "-journal"};
}

void DBEngine::CompactDatabase(std::string_view origen, std::string_view destino) {
  // An empty `destino` is passed on as it is; the helper receives it as the request to compact in
  // place.
  interno::CompactarBaseDatos(origen, destino, esperaOcupado_);
}

}  // namespace plataforma::dao
