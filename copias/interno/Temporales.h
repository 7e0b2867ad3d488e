#pragma once

#include <string>
#include <vector>

namespace QZCopias::interno {

// The temporary files of one save or restore. Every file it makes is new,
// empty and readable by the owner only; whatever is still held when the
// object ends is deleted, so no operation leaves one behind.
class Temporales {
 public:
  Temporales() = default;
  ~Temporales();
  Temporales(const Temporales&) = delete;
  Temporales& operator=(const Temporales&) = delete;

  // Creates a file in the temporary folder; raises 75 when none can be made.
  std::string Crear();
  // Creates a file in the folder of `ruta`, so that it can be renamed over
  // `ruta` in one step; raises 76 when that folder is missing.
  std::string CrearJunto(const std::string& ruta);
  // Deletes the file now.
  void Borrar(const std::string& ruta);
  // Stops holding a file that has been renamed into place.
  void Soltar(const std::string& ruta);

 private:
  std::vector<std::string> rutas_;
};

// Gives the file `temporal` the permissions that `destino` has, or those of
// a new file of the user when `destino` does not exist yet.
void PermisosDeDestino(const std::string& temporal, const std::string& destino);

}  // namespace QZCopias::interno
