#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Variant.h"

namespace QZBase {
class clsFicheroUnico;
}

namespace QZDatos {
class clsConexionBD;
}

namespace QZDatos::interno {

// The record locks of one running instance in the table Bloqueos of its
// connection's database, and the user file that gives the instance its code.
// Made by a read-write connection when it opens; it keeps its connection
// alive and the connection keeps it until booCerrar, which breaks the pair.
// Statement errors are shown by the connection's wrapper; an unexpected
// failure of an attempt is shown titled "[BloqueadorBD]" and the operation.
class clsBloqueadorBD {
 public:
  clsBloqueadorBD();
  ~clsBloqueadorBD();
  clsBloqueadorBD(const clsBloqueadorBD&) = delete;
  clsBloqueadorBD& operator=(const clsBloqueadorBD&) = delete;

  void objBD(std::shared_ptr<clsConexionBD> conexion) { objBD_ = std::move(conexion); }
  void strPath(const std::string& valor) { strPath_ = valor; }
  void strPrefijo(const std::string& valor) { strPrefijo_ = valor; }
  // Finds and holds the first free user file from code 0001.
  void Abrir();
  // This instance's user code; empty when no user file object exists.
  plataforma::Variant strCodigo() const;
  // Closes and deletes the user file and lets go of the connection.
  void Cerrar();
  // True when this instance holds a user code, without which no lock can be
  // taken.
  bool booConCodigo() const { return !CodigoPropio().empty(); }
  // One attempt to take a lock; True when this instance holds it afterwards.
  // A statement that fails ends the attempt (its box shown once).
  bool booAbrirBloqueo(const std::string& p_strEntidad, const std::string& p_strClave,
                       const std::string& p_strProceso);
  // Release one lock, the locks of a process tag, or every lock of a user
  // code (this instance's for a blank one); return the rows deleted, 0 on
  // failure.
  int16_t intCerrarBloqueo(const std::string& p_strEntidad, const std::string& p_strClave);
  int16_t intCerrarBloqueosProceso(const std::string& p_strProceso);
  int16_t intBorrarBloqueos(const std::string& p_strUsuario);
  const std::string& strError() const { return strError_; }

 private:
  // The code held, "" when none: an instance without a code writes and
  // clears nothing, because an empty code cannot tell instances apart.
  std::string CodigoPropio() const;
  bool booInsertar(const std::string& p_strEntidad, const std::string& p_strClave,
                   const std::string& p_strProceso);
  void strOtroUsuario(const std::string& p_strEntidad, const std::string& p_strClave,
                      std::string& p_strCodigo, std::string& p_strDescripcion);
  // True when the holder of the code has ended; its rows are then cleared
  // while this instance holds its user file.
  bool booRecogerUsuarioTerminado(const std::string& p_strCodigo);
  std::string RutaUsuario(const std::string& p_strCodigo) const;

  std::shared_ptr<clsConexionBD> objBD_;
  std::string strPath_;
  std::string strPrefijo_;
  std::shared_ptr<QZBase::clsFicheroUnico> fichero_;
  std::string strError_;
};

}  // namespace QZDatos::interno
