#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "datos/Exporta.h"
#include "datos/servidor/bdRstTipoLectura.h"
#include "plataforma/Objeto.h"

namespace plataforma::dao {
class Recordset;
}

namespace QZDATOS_API QZDatos {

class clsAccesoBD;
class clsConexionBD;
class clsRegistro;

// A cursor over the rows of a query object's SELECT: each move loads the
// current row into the record given at creation and keeps its 1-based
// number. Made only by clsConexionBD::objCrearRegistroSet; holds the
// connection, the query object and the record until Cerrar or its end.
// The named moves fail silently; Move, Bof and Eof raise to the caller.
class clsRegistroSet : public plataforma::Objeto {
 public:
  clsRegistroSet() = default;
  ~clsRegistroSet() override;
  clsRegistroSet(const clsRegistroSet&) = delete;
  clsRegistroSet& operator=(const clsRegistroSet&) = delete;

  int32_t lngCurrentReg() const { return lngCurrentReg_; }
  const std::shared_ptr<clsRegistro>& objRegistro() const { return objRegistro_; }
  // The record set's flags; raise 91 without a record set.
  bool Bof() const;
  bool Eof() const;
  // Go to the first or last row and load it (the row's number follows).
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // Clears the record, moves by p_lngRow rows and loads the row reached;
  // nothing moves past either end. Raises the engine's errors.
  void Move(int32_t p_lngRow);
  // Closes the record set and lets go of the record; failures are ignored.
  void Cerrar();

  // Inside QZDatos only (objCrearRegistroSet); hidden, so that nothing
  // outside the library can call them:
  QZDATOS_INTERNO void objConexionBD(std::shared_ptr<clsConexionBD> conexion);
  // Opens the record set of the statement (the query object's SELECT when
  // blank) and loads its first row; any failure leaves the cursor empty.
  QZDATOS_INTERNO void AbrirCursor(std::shared_ptr<clsRegistro> p_objRegistro,
                                   std::shared_ptr<clsAccesoBD> p_objAccesoBD,
                                   const std::string& p_strSQL, bdRstTipoLectura p_Tipo);

 private:
  void CargarActual();
  template <class Movimiento>
  void MoverConReintentos(std::string_view p_strRutina, Movimiento movimiento);

  std::shared_ptr<clsConexionBD> objConexionBD_;
  std::shared_ptr<clsAccesoBD> objAccesoBD_;
  std::shared_ptr<clsRegistro> objRegistro_;
  std::shared_ptr<plataforma::dao::Recordset> rcsRecordSet_;
  int32_t lngCurrentReg_ = 0;
};

}  // namespace QZDatos
