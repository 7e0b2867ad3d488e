#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datos/Exporta.h"
#include "datos/servidor/accbdModoSave.h"
#include "datos/servidor/bdRstTipoLectura.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace plataforma::dao {
class Recordset;
}

namespace QZDatos::interno {
class clsBaseDatos;
class clsBloqueadorBD;
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

class clsAccesoBD;
class clsListaRegistros;
class clsRegistro;
class clsRegistroSet;

// An open database file of the system, with the lock manager that marks this
// instance in it. Shared (make it with std::make_shared); a read-write
// connection and its lock manager keep each other alive until booCerrar.
// Use from one thread. Statement errors are shown, not raised; the record
// members show their failures in a box titled "[ConexionBD]" and the
// operation.
class clsConexionBD : public plataforma::Objeto,
                      public std::enable_shared_from_this<clsConexionBD> {
 public:
  clsConexionBD();
  ~clsConexionBD() override;
  clsConexionBD(const clsConexionBD&) = delete;
  clsConexionBD& operator=(const clsConexionBD&) = delete;

  const std::string& strNombre() const { return strNombre_; }
  void strNombre(const std::string& valor) { strNombre_ = valor; }
  const std::string& strOrigenDatos() const { return strOrigenDatos_; }
  void strOrigenDatos(const std::string& valor) { strOrigenDatos_ = valor; }
  const std::string& strCadenaConexion() const { return strCadenaConexion_; }
  void strCadenaConexion(const std::string& valor) { strCadenaConexion_ = valor; }
  bool booEnExclusivo() const { return booEnExclusivo_; }
  void booEnExclusivo(bool valor) { booEnExclusivo_ = valor; }
  bool booSoloLectura() const { return booSoloLectura_; }
  void booSoloLectura(bool valor) { booSoloLectura_ = valor; }
  const std::string& strPathDeTrabajo() const { return strPathDeTrabajo_; }
  void strPathDeTrabajo(const std::string& valor) { strPathDeTrabajo_ = valor; }
  const std::string& strLogSQLFile() const { return strLogSQLFile_; }
  void strLogSQLFile(const std::string& valor) { strLogSQLFile_ = valor; }
  const std::string& strIDUsuario() const { return strIDUsuario_; }
  void strIDUsuario(const std::string& valor) { strIDUsuario_ = valor; }
  const std::string& strPassWord() const { return strPassWord_; }
  void strPassWord(const std::string& valor) { strPassWord_ = valor; }
  const std::string& strDAOSystemDB() const { return strDAOSystemDB_; }
  void strDAOSystemDB(const std::string& valor) { strDAOSystemDB_ = valor; }

  bool booAbierta() const { return booAbierta_; }
  // Opens the file (its failure already shown by the wrapper) and, for a
  // read-write connection, takes a user code and clears the locks left under
  // it. An open connection first releases its locks and user file. Returns a
  // boolean.
  plataforma::Variant booAbrir();
  // Takes the lock of (entity, key) for this instance, trying
  // p_intTimeOutSeconds + 1 times a second apart; True when held afterwards.
  bool booBloquear(const std::string& p_strEntidad, const std::string& p_strClave,
                   const std::string& p_strProceso = "", int16_t p_intTimeOutSeconds = 2);
  // Release this instance's lock of (entity, key), or its locks of one
  // process tag; return the rows released.
  int16_t intDesBloquear(const std::string& p_strEntidad, const std::string& p_strClave);
  int16_t intDesBloquearProceso(const std::string& p_strProceso);
  // This instance's user code; "" without a lock manager.
  std::string strUsuarioBloqueo() const;
  // The holder (code, a space and computer name) that the last failed lock
  // attempt met, or "".
  std::string strBloqueoCodigoError() const;
  // Opens a read-only record set (snapshot for 1, else forward-only); null
  // after an error, which the wrapper has shown.
  std::shared_ptr<plataforma::dao::Recordset> rstSQLRecordSet(
      const std::string& p_strSQL, bdRstTipoLectura p_Tipo = bdRstUniDireccional);
  // Runs an action statement; returns the rows changed, 0 after an error.
  int16_t intSQLEjecutar(const std::string& p_strSQL);
  // Returns a cursor that loads each row of the query object's SELECT into
  // the record; with p_objAccesoWhere its key gives the conditions.
  std::shared_ptr<clsRegistroSet> objCrearRegistroSet(
      const std::shared_ptr<clsRegistro>& p_objRegistro,
      const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
      const std::shared_ptr<clsAccesoBD>& p_objAccesoWhere = nullptr,
      bdRstTipoLectura p_Tipo = bdRstUniDireccional);
  // Returns the rows of a statement, each a collection of its column values
  // keyed by column name; raises 91 when the record set did not open.
  std::shared_ptr<plataforma::Collection> colSQLCrearVista(const std::string& p_strSQL);
  bool booBeginTrans();
  bool booCommitTrans();
  bool booRollBack();
  // Takes the file for writing inside the running transaction, so that the
  // rows read next cannot change before the commit; False, without a box,
  // without a transaction or when the file stays busy.
  bool booReservarEscritura();
  // Empties every table; False when one could not be emptied.
  bool booVaciarTablas();
  // Returns the filled DELETE of the active key, or "" when the key makes no
  // condition.
  std::string strSQLDelete(const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                           const std::string& p_strSQLPreDelete = "");
  // Load the row of the active key into the record (1, or 0 when none), or
  // every row into the list (the count; raises to the caller).
  int16_t intLoadRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro,
                          const std::shared_ptr<clsAccesoBD>& p_objAccesoBD);
  int16_t intLoadListaRegistros(const std::shared_ptr<clsListaRegistros>& p_objLista,
                                const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                const std::shared_ptr<clsAccesoBD>& p_objAccesoWhere = nullptr);
  // Save a record (1 saved, 0 not) or a list in one transaction (its count,
  // or 0 when anything failed and nothing was kept).
  int16_t intSaveRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro,
                          const std::shared_ptr<clsAccesoBD>& p_objAccesoBD, accbdModoSave p_Modo);
  int16_t intSaveListaRegistros(const std::shared_ptr<clsListaRegistros>& p_objLista,
                                const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                accbdModoSave p_Modo);
  // Deletes the rows of the active key; the count as a 16-bit integer, 0
  // when the key makes no condition, empty after an error.
  plataforma::Variant intDeleteRegistros(const std::shared_ptr<clsAccesoBD>& p_objAccesoBD);
  // Repair, then rebuild as a copy of the master holding the data; the
  // connection stays closed.
  bool booCompactarRepararBaseDatos(const std::string& p_strBDMaestra);
  // Releases the locks and the user file, then closes the file; False when
  // the close failed.
  bool booCerrar();
  // Rebuilds the file as a copy of the master holding the data; the
  // connection stays closed.
  bool booConvertirBD(const std::string& p_strBDMaestra);
  void strRutaBackup(const std::string& valor);
  // How many failures the connection, its wrapper and its lock manager have
  // shown in a box so far: a caller that sees the count move knows that the
  // failure it met has been reported, and reports it no more.
  int32_t lngErroresMostrados() const;
  // Inside QZDatos only: counts a failure that the lock manager has shown.
  void AnotarErrorMostrado() { ++lngErroresMostrados_; }

  // Inside QZDatos only: the template fill-in and the row copy.
  std::string strSQLSelect(const clsAccesoBD& p_objAccesoBD, const clsRegistro* p_objRegistro,
                           const std::string& p_strPlantilla);
  std::string strSQLInsert(const clsAccesoBD& p_objAccesoBD, const clsRegistro& p_objRegistro,
                           const std::string& p_strPlantilla);
  std::string strSQLUpdate(const clsAccesoBD& p_objAccesoBD, const clsRegistro& p_objRegistro,
                           const std::string& p_strPlantilla);
  std::string strSQLSelectExt(clsAccesoBD& p_objAccesoBD, const clsAccesoBD& p_objAccesoWhere);
  QZDATOS_INTERNO void LLenarRegistro(clsRegistro& p_objRegistro, const clsAccesoBD& p_objAccesoBD,
                                      const plataforma::dao::Recordset& p_rcsRecordSet);

 private:
  QZDATOS_INTERNO interno::clsBaseDatos& objBaseDatos();
  void MostrarError(const std::string& p_strOperacion) const;
  void CerrarBloqueador();
  bool booGuardar(const clsAccesoBD& p_objAccesoBD, const clsRegistro& p_objRegistro,
                  accbdModoSave p_Modo, const std::string& p_strInsert,
                  const std::string& p_strUpdate);

  std::string strNombre_;
  std::string strOrigenDatos_;
  std::string strCadenaConexion_;
  bool booEnExclusivo_ = false;
  bool booSoloLectura_ = false;
  std::string strPathDeTrabajo_;
  std::string strLogSQLFile_;
  std::string strIDUsuario_;
  std::string strPassWord_;
  std::string strDAOSystemDB_;
  bool booAbierta_ = false;
  mutable int32_t lngErroresMostrados_ = 0;
  std::unique_ptr<interno::clsBaseDatos> objBaseDatos_;
  std::shared_ptr<interno::clsBloqueadorBD> objBloqueador_;
};

}  // namespace QZDatos
