#pragma once

#include <memory>
#include <string>

namespace plataforma::dao::interno {

// The lock that an open database holds on its lock file ("<file>.lck" beside
// it): shared for a normal open, exclusive for an exclusive one, as an
// open-file-description lock, so that two opens in one process conflict as
// two processes do. Held until the object ends. The lock file is never
// deleted: removing it while another opener is about to lock it would let
// two exclusive holders in.
class BloqueoArchivo {
 public:
  enum class Modo { Compartido, Exclusivo };

  // Takes the lock for the database at `rutaBase`. Returns null when another
  // holder's lock conflicts. A read-only open in a folder where the lock file
  // cannot be made goes on without a lock (a writer could not work there
  // either); for other opens that raises 3051, as does a symbolic link in
  // the place of the lock file, which is never followed.
  static std::unique_ptr<BloqueoArchivo> Tomar(const std::string& rutaBase, Modo modo,
                                               bool soloLectura);
  ~BloqueoArchivo();
  BloqueoArchivo(const BloqueoArchivo&) = delete;
  BloqueoArchivo& operator=(const BloqueoArchivo&) = delete;

  static std::string RutaDelBloqueo(const std::string& rutaBase) { return rutaBase + ".lck"; }

 private:
  explicit BloqueoArchivo(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace plataforma::dao::interno
