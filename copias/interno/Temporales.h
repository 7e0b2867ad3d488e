#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QZCopias::interno {

// The temporary files of one save or restore, made beside the file they
// will replace. Each name tells that it is the manager's and which process
// made it ("QRT", the process number, "-", a number, ".TMP"), so that the
// left-overs of a run that was killed are known and removed by the next
// one. Every file made is new, empty and readable by the owner only;
// whatever is still held when the object ends is deleted.
class Temporales {
 public:
  Temporales() = default;
  ~Temporales();
  Temporales(const Temporales&) = delete;
  Temporales& operator=(const Temporales&) = delete;

  // Creates a file in the folder of `ruta`, so that it can be renamed over
  // `ruta` in one step; raises 76 when that folder is missing. The first
  // file made in a folder removes the left-overs there.
  std::string CrearJunto(const std::string& ruta);
  // Deletes the file now.
  void Borrar(const std::string& ruta);
  // Stops holding a file that has been renamed into place.
  void Soltar(const std::string& ruta);

 private:
  std::vector<std::string> rutas_;
  std::vector<std::string> carpetas_;
  uint32_t contador_ = 0;
};

// Deletes, in `carpeta`, the temporary files of the manager whose process
// no longer runs.
void BorrarRestos(const std::string& carpeta);

// Gives the file `temporal` the permissions that `destino` has, or those of
// a new file of the user when `destino` does not exist yet.
void PermisosDeDestino(const std::string& temporal, const std::string& destino);

}  // namespace QZCopias::interno
