/*
 * Keeps a database cursor and a record object in step, so that moving the cursor refills the
 * record from the row reached. The connection has to be handed over before AbrirCursor, which runs
 * the statement and loads the first row. The named moves run through MoverConReintentos, which
 * absorbs failures, while Move itself lets them reach the caller.
 */
#include "datos/servidor/clsRegistroSet.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos {

using QZBase::FuncionesBasicas::booStrVacio;

namespace pf = plataforma;

namespace {
constexpr int kMaximoReintentos = 5;
}

clsRegistroSet::~clsRegistroSet() { Cerrar(); }

void clsRegistroSet::AbrirCursor(std::shared_ptr<clsRegistro> p_objRegistro,
                                 std::shared_ptr<clsAccesoBD> p_objAccesoBD,
                                 const std::string& p_strSQL, bdRstTipoLectura p_Tipo) {
  plataforma::Ejecutar("clsRegistroSet", "AbrirCursor", [&] {
    objAccesoBD_ = std::move(p_objAccesoBD);
    objRegistro_ = std::move(p_objRegistro);
    lngCurrentReg_ = 0;
    // Without a connection or query object nothing is opened; Bof, Eof and Move then raise 91 if
    // no record set was held before.
    if (!objConexionBD_ || !objAccesoBD_) return;
    const std::string sql =
        booStrVacio(p_strSQL) ? objConexionBD_->strSQLSelect(*objAccesoBD_, nullptr, "") : p_strSQL;
    rcsRecordSet_ = objConexionBD_->rstSQLRecordSet(sql, p_Tipo);
    if (rcsRecordSet_ && !rcsRecordSet_->Eof()) {
      CargarActual();
      lngCurrentReg_ = 1;
    }
  });
}

// Needs an open record set standing on a row. Without a record object nothing is copied, but the
// cursor can still be moved.
void clsRegistroSet::CargarActual() {
  if (objRegistro_) objConexionBD_->LLenarRegistro(*objRegistro_, *objAccesoBD_, *rcsRecordSet_);
}

bool clsRegistroSet::Bof() const {
  if (!rcsRecordSet_) pf::Raise(pf::vbErrObjeto);
  return rcsRecordSet_->Bof();
}

bool clsRegistroSet::Eof() const {
  if (!rcsRecordSet_) pf::Raise(pf::vbErrObjeto);
  return rcsRecordSet_->Eof();
}

void clsRegistroSet::Move(int32_t p_lngRow) {
  if (!rcsRecordSet_) pf::Raise(pf::vbErrObjeto);
  // Cleared before the end tests, so a move that finds no row leaves an empty record, not the
  // values of the row before.
  if (objRegistro_) objRegistro_->Clear();
  // Only the direction of travel is blocked: at Eof, Move(1) stops here, but Move(-1) goes on and
  // can come back to a row.
  if (p_lngRow > 0 && rcsRecordSet_->Eof()) return;
  if (p_lngRow < 0 && rcsRecordSet_->Bof()) return;
  rcsRecordSet_->Move(p_lngRow);
  if (rcsRecordSet_->Eof() || rcsRecordSet_->Bof()) return;
  CargarActual();
  lngCurrentReg_ += p_lngRow;
}

// A row deleted meanwhile (3167) makes the move run again, at most five
// more times; any other failure ends the move silently.
template <class Movimiento>
void clsRegistroSet::MoverConReintentos(std::string_view p_strRutina, Movimiento movimiento) {
  // The counter runs from 0 to 5, so a row that stays deleted is tried six times in all.
  for (int reintentos = 0;; ++reintentos) {
    bool eliminado = false;
    const bool movido = plataforma::Atrapar(
        "clsRegistroSet", p_strRutina, false,
        [&] {
          movimiento();
          return true;
        },
        [&] { eliminado = pf::ErrorEnCurso().Number() == pf::dao::daoErrRegistroEliminado; });
    if (movido || !eliminado || reintentos >= kMaximoReintentos) return;
  }
}

void clsRegistroSet::MoveNext() {
  MoverConReintentos("MoveNext", [this] { Move(1); });
}

void clsRegistroSet::MovePrevious() {
  MoverConReintentos("MovePrevious", [this] { Move(-1); });
}

void clsRegistroSet::MoveFirst() {
  MoverConReintentos("MoveFirst", [this] {
    if (!rcsRecordSet_) pf::Raise(pf::vbErrObjeto);
    if (objRegistro_) objRegistro_->Clear();
    rcsRecordSet_->MoveFirst();
    CargarActual();
    lngCurrentReg_ = 1;
  });
}

void clsRegistroSet::MoveLast() {
  MoverConReintentos("MoveLast", [this] {
    if (!rcsRecordSet_) pf::Raise(pf::vbErrObjeto);
    if (objRegistro_) objRegistro_->Clear();
    rcsRecordSet_->MoveLast();
    CargarActual();
    // Read after MoveLast because DAO may count only the rows visited so far until the last one is
    // reached.
    lngCurrentReg_ = rcsRecordSet_->RecordCount();
  });
}

void clsRegistroSet::Cerrar() {
  plataforma::Ignorar([&] {
    if (rcsRecordSet_) rcsRecordSet_->Close();
  });
  // Dropped even when Close fails. The connection and the query object stay held.
  rcsRecordSet_.reset();
  objRegistro_.reset();
}

void clsRegistroSet::objConexionBD(std::shared_ptr<clsConexionBD> conexion) {
  objConexionBD_ = std::move(conexion);
}

}  // namespace QZDatos
