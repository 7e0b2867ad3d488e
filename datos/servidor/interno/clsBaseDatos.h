#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "datos/servidor/bdRstTipoLectura.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace plataforma::dao {
class Database;
class Recordset;
class Workspace;
}  // namespace plataforma::dao

namespace QZDatos::interno {

// The engine side of one connection: the workspace and database it opened,
// every statement and record set under one error policy (duplicate keys
// skipped, deleted rows refreshed and retried, other errors shown), the SQL
// trace, transactions, emptying, repair and rebuild. Owned by its
// connection; releasing it closes the database. Open and statement failures
// are shown in boxes; the other operations answer False or empty.
class clsBaseDatos {
 public:
  clsBaseDatos() = default;
  ~clsBaseDatos();
  clsBaseDatos(const clsBaseDatos&) = delete;
  clsBaseDatos& operator=(const clsBaseDatos&) = delete;

  bool booAbierta() const { return booAbierta_; }
  // Opens the file in the default workspace (blank user) or in a new one of
  // the user; a damaged file is repaired and opened once more. What an
  // earlier open held is closed first. False when the file could not be
  // opened.
  bool booAbrirBD(const std::string& p_strWorkspace, const std::string& p_strPath,
                  bool p_booExclusivo, bool p_booSoloLectura, const std::string& p_strUsuario,
                  const std::string& p_strPassword, const std::string& p_strSystemDB,
                  bool p_booMensajes);
  const std::shared_ptr<plataforma::dao::Database>& objDatabase() const { return objDatabase_; }
  // True, or empty on failure.
  plataforma::Variant booCerrarBD();
  void strSystemDB(const std::string& valor);
  // Runs an action statement; returns the rows changed, 0 after an error.
  int16_t intSQLExecute(const std::string& p_strSQL);
  // Opens a read-only record set; null after an error.
  std::shared_ptr<plataforma::dao::Recordset> rcsSQLCrearVista(const std::string& p_strSQL,
                                                               bdRstTipoLectura p_Tipo);
  plataforma::Variant booRepararBD(const std::string& p_strPath);
  plataforma::Variant booCompactarRepararBD(const std::string& p_strDatos,
                                            const std::string& p_strMaestra);
  bool booBeginTrans();
  bool booCommitTrans();
  bool booRollBack();
  // The engine's error of the last transaction member that answered False;
  // nothing after one that succeeded.
  const std::optional<plataforma::ErrorVB>& errTransaccion() const { return errTransaccion_; }
  // How many failures the wrapper has shown in a box so far.
  int32_t lngErroresMostrados() const { return lngErroresMostrados_; }
  // The trace file is created readable by its owner only: it holds names
  // and tax numbers.
  void strLogSQLFile(const std::string& valor) { strLogSQLFile_ = valor; }
  void strRutaBackup(const std::string& valor) { strRutaBackup_ = valor; }
  // Empties every table but the engine's own; False when one could not be
  // emptied.
  bool booVaciarTablasBD();
  // Rebuilds the data file as a copy of the master holding the old rows and
  // every column of the old file, checked row by row before it takes the
  // data file's place; the old file is kept beside it. Working files left
  // by an earlier rebuild are removed first. A failure is shown and leaves
  // the data file as it was.
  bool booReconstruirBD(const std::string& p_strDatos, const std::string& p_strMaestra);

 private:
  // Runs an action statement under the policy; the rows changed, or -1 when
  // the policy gave up (its box shown). `p_booFilas16` makes a count beyond
  // 16 bits an overflow that the policy sees.
  int32_t lngEjecutar(const std::string& p_strSQL, bool p_booFilas16);
  void SoltarBase();
  template <class Accion>
  bool booTransaccion(Accion accion);
  void EscribirLogSQL(const std::string& p_strTexto) const;
  // 0 retry, 1 skip, -1 give up; call only from inside a catch block.
  int16_t intTratarErrorSQL(const std::string& p_strTitulo);
  bool booTratarErrorApertura(int32_t p_lngNumero, const std::string& p_strDescripcion,
                              const std::string& p_strPath, bool p_booMensajes);
  bool AbrirEnEspacio(const std::string& p_strPath, bool p_booExclusivo, bool p_booSoloLectura,
                      bool p_booMensajes);
  void Refrescar() const;
  bool CopiarTablasDatos(const std::string& p_strNueva);

  std::shared_ptr<plataforma::dao::Workspace> objWorkspace_;
  std::shared_ptr<plataforma::dao::Database> objDatabase_;
  bool booWorkspacePropio_ = false;
  bool booAbierta_ = false;
  std::string strLogSQLFile_;
  std::string strRutaBackup_;
  int16_t intReintentos_ = 0;
  bool booTratandoError_ = false;
  std::optional<plataforma::ErrorVB> errTransaccion_;
  int32_t lngErroresMostrados_ = 0;
};

}  // namespace QZDatos::interno
