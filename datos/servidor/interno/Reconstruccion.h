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
// a workspace of its own, never through a symbolic link. Failures are
// raised.
class Reconstruccion {
 public:
  Reconstruccion(std::string p_strNueva, std::string p_strMaestra);
  ~Reconstruccion();
  Reconstruccion(const Reconstruccion&) = delete;
  Reconstruccion& operator=(const Reconstruccion&) = delete;

  // Empties every table of the new file, so that the data rows go in first,
  // and adds to each of its tables the columns that the data file's table
  // has and the master's lacks, so that no column of the data is lost.
  void PrepararNueva(plataforma::dao::Database& p_objDatos);
  // Adds the master's rows whose keys the data rows did not take; a master
  // row that meets a data row of the same key stays out. False when a
  // table could not be completed.
  bool CompletarConMaestra();
  // Checks that every row of every table of the data file is in the new
  // file with the same values in each of its columns; raises naming the
  // first table that is not.
  void ComprobarCopia(plataforma::dao::Database& p_objDatos);
  // Closes the working files.
  void Cerrar();

  // Removes the working files (and their lock and journal files) that a
  // rebuild which never ended left; raises, saying which file, when one
  // cannot be removed.
  static void QuitarRestos(const std::string& p_strNueva, const std::string& p_strMaestra);
  // Deletes the working files that remain; failures are ignored.
  static void Limpiar(const std::string& p_strNueva, const std::string& p_strMaestra);
  // Keeps a copy of the data file beside it, named with the date and time.
  static void GuardarAnterior(const std::string& p_strDatos);
  // The statement that copies every row of a table into the same table of
  // another database file.
  static std::string strCopia(const std::string& p_strTabla, const std::string& p_strDestino);
  // Raises the failure of a table whose rows did not all reach the new file.
  [[noreturn]] static void RaiseIncompleta(const std::string& p_strTabla);

 private:
  std::string strNueva_;
  std::string strMaestra_;
  std::shared_ptr<plataforma::dao::Workspace> espacio_;
};

}  // namespace QZDatos::interno
