/*
 * Opens databases, lets those on one file share a connection, and runs one transaction level
 * across all the writable ones. OpenDatabase takes the file lock, finds or makes the connection
 * and gives both to the new Database. The workspace keeps only weak references, so a database
 * lives as long as its users hold it, and the lists are pruned as they are used. CommitTrans and
 * Rollback act on the connections that Escribibles gathers, at the depth counted in nivel_.
 */
#include "plataforma/dao/Workspace.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/BloqueoArchivo.h"
#include "plataforma/dao/interno/Conexion.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao {

namespace {
constexpr const char* kOrigen = "DAO.Workspace";
constexpr const char* kOrigenBase = "DAO.Database";

// The option is matched in any case and anywhere in the text, but only with its leading semicolon.
bool PideSinEnlaces(std::string_view connect) {
  return UCase(connect).find(";NOFOLLOW") != std::string::npos;
}
}  // namespace

Workspace::Workspace(std::string nombre, std::string usuario)
    : nombre_(std::move(nombre)), usuario_(std::move(usuario)) {}

Workspace::~Workspace() = default;

std::shared_ptr<Database> Workspace::OpenDatabase(std::string_view ruta, bool exclusivo,
                                                  bool soloLectura, std::string_view connect) {
  const bool sinEnlaces = PideSinEnlaces(connect);
  std::string local = interno::RutaDisco(ruta, kOrigenBase);
  // The lock comes before the connection, so a conflict ends the open before the database file is
  // looked up. If a later step raises, the pointer gives the lock up by itself.
  auto bloqueo =
      interno::BloqueoArchivo::Tomar(local,
                                     exclusivo ? interno::BloqueoArchivo::Modo::Exclusivo
                                               : interno::BloqueoArchivo::Modo::Compartido,
                                     soloLectura);
  if (!bloqueo) interno::RaiseDAO(daoErrArchivoEnUso, kOrigenBase, ruta);
  auto conexion = ConexionDe(local, ruta, soloLectura, sinEnlaces);
  auto base = std::make_shared<Database>(weak_from_this(), ruta, soloLectura, std::move(bloqueo),
                                         std::move(conexion));
  bases_.push_back(base);
  return base;
}

// The databases of this workspace on one file share its connection: two
// connections of one process to one file would wait on each other's write
// lock within the transaction that both belong to.
std::shared_ptr<interno::Conexion> Workspace::ConexionDe(const std::string& local,
                                                         std::string_view ruta, bool soloLectura,
                                                         bool sinEnlaces) {
  struct stat st {};
  // lstat describes the link itself while stat follows it, so the S_ISLNK test below can succeed
  // only when links were refused.
  const int rc = sinEnlaces ? ::lstat(local.c_str(), &st) : ::stat(local.c_str(), &st);
  if (rc != 0) interno::RaiseDAO(daoErrArchivoNoEncontrado, kOrigenBase, ruta);
  if (S_ISLNK(st.st_mode))
    interno::RaiseDAO(daoErrNoSePuedeAbrir, kOrigenBase, ruta, "symbolic link");
  std::erase_if(compartidas_, [](const Compartida& c) { return c.conexion.expired(); });
  for (const auto& c : compartidas_) {
    // Device and inode identify the file, so two different paths to it still find the same
    // connection. A read-only and a writable open of one file get separate connections.
    if (c.dispositivo == st.st_dev && c.nodo == st.st_ino && c.soloLectura == soloLectura) {
      if (auto conexion = c.conexion.lock()) return conexion;
    }
  }
  auto conexion = std::make_shared<interno::Conexion>(
      local, std::string(ruta), soloLectura, DBEngine::Instancia()->EsperaOcupado(), sinEnlaces);
  // Only a weak reference is stored, so this list does not keep the file's connection open once
  // its databases are gone.
  compartidas_.push_back(
      {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), soloLectura, conexion});
  return conexion;
}

std::vector<std::shared_ptr<Database>> Workspace::Databases() {
  std::vector<std::shared_ptr<Database>> abiertas;
  for (auto& b : bases_) {
    // The returned pointers own the databases, so none can end while the caller walks the list.
    if (auto base = b.lock()) abiertas.push_back(std::move(base));
  }
  std::erase_if(bases_, [](const std::weak_ptr<Database>& b) { return b.expired(); });
  return abiertas;
}

std::vector<std::shared_ptr<interno::Conexion>> Workspace::Escribibles() {
  std::vector<std::shared_ptr<interno::Conexion>> conexiones;
  for (const auto& base : Databases()) {
    if (!base->Updatable() || !base->conexion_) continue;
    // Two databases on one file hold the same connection, and its level must be confirmed or
    // undone only once. The linear search keeps the opening order.
    if (std::find(conexiones.begin(), conexiones.end(), base->conexion_) == conexiones.end()) {
      conexiones.push_back(base->conexion_);
    }
  }
  return conexiones;
}

// No file is touched here: each file joins the new level at its first
// write (Database::UnirseATransaccion).
void Workspace::BeginTrans() { ++nivel_; }

void Workspace::CommitTrans() {
  if (nivel_ == 0) interno::RaiseDAO(daoErrSinTransaccion, kOrigen);
  auto conexiones = Escribibles();
  size_t confirmadas = 0;
  DeshacerSiFalla(
      [&] {
        // The counter grows only after a file has committed, so on failure it names the failing
        // one. With three files and a failure in the second it stays at 1: files 1 and 2 are
        // undone and file 0 remains committed.
        for (; confirmadas < conexiones.size(); ++confirmadas)
          conexiones[confirmadas]->ConfirmarNivel(nivel_);
      },
      [&] {
        // Each undo is shielded on its own, so a second failure neither stops the rest nor hides
        // the first.
        for (size_t i = confirmadas; i < conexiones.size(); ++i)
          Ignorar([&] { conexiones[i]->DeshacerNivel(nivel_); });
        // The level is lowered here too, because a failed commit leaves before the last line of
        // the method.
        --nivel_;
      });
  --nivel_;
}

void Workspace::Rollback() {
  if (nivel_ == 0) interno::RaiseDAO(daoErrSinTransaccion, kOrigen);
  // Every file is rolled back; the first failure is raised once all were.
  std::exception_ptr primero;
  for (auto& conexion : Escribibles()) {
    PasoConInforme([&] { conexion->DeshacerNivel(nivel_); },
                   [&] {
                     if (!primero) primero = std::current_exception();
                   });
  }
  // Lowered only after the loop, since each connection needs the number of the level being undone,
  // and before the rethrow, so the level ends even when a file failed.
  --nivel_;
  if (primero) std::rethrow_exception(primero);
}

void Workspace::Close() {
  // The loop runs over a separate list, so bases_ may change while a database closes.
  for (auto& base : Databases()) base->Close();
  bases_.clear();
  compartidas_.clear();
  nivel_ = 0;
}

void Workspace::Quitar(const Database* base) {
  std::erase_if(bases_, [base](const std::weak_ptr<Database>& b) {
    auto p = b.lock();
    // A database already in its destructor can no longer be locked, so its entry is removed by the
    // expired test and not by the address.
    return !p || p.get() == base;
  });
}

}  // namespace plataforma::dao
