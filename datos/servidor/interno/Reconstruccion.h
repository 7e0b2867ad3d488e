#pragma once

#include <memory>
#include <string>

namespace plataforma::dao {
class Database;
class Workspace;
}  // namespace plataforma::dao

namespace QZDatos::interno {

// The working files of a rebuild, beside the data file: the new file (a
// copy of the master that receives the data) and a second copy of the
// master from which the master's own rows are brought back. Opens them in
// a workspace of its own. Failures are raised.
class Reconstruccion {
 public:
  Reconstruccion(std::string p_strNueva, std::string p_strMaestra);
  ~Reconstruccion();
  Reconstruccion(const Reconstruccion&) = delete;
  Reconstruccion& operator=(const Reconstruccion&) = delete;

  // Empties every table of the new file, so that the data rows go in first.
  void VaciarNueva();
  // Adds the master's rows whose keys the data rows did not take; a master
  // row that meets a data row of the same key stays out. False when a
  // table could not be completed.
  bool CompletarConMaestra();
  // Closes the working files.
  void Cerrar();
  // Deletes the working files that remain; failures are ignored.
  static void Limpiar(const std::string& p_strNueva, const std::string& p_strMaestra);

 private:
  void CompletarFilaAFila(plataforma::dao::Database& maestra, const std::string& p_strTabla,
                          const std::string& p_strDestino);

  std::string strNueva_;
  std::string strMaestra_;
  std::shared_ptr<plataforma::dao::Workspace> espacio_;
};

}  // namespace QZDatos::interno
