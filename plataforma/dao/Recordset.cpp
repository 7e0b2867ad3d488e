/*
 * Moves a cursor over rows already held in memory and hands out the fields that read them. The
 * position lives in the shared Filas, not here, so each move is seen at once by every Field. It
 * runs from -1 (before the first row) to the row count (past the last), and the checks before each
 * move keep it in that range.
 */
#include "plataforma/dao/Recordset.h"

#include "plataforma/Cadenas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"
#include "plataforma/dao/interno/Filas.h"

namespace plataforma::dao {

namespace {
constexpr const char* kOrigen = "DAO.Recordset";
}

Recordset::Recordset(std::shared_ptr<interno::Filas> filas, RecordsetTypeEnum tipo)
    : filas_(std::move(filas)), tipo_(tipo) {
  for (size_t i = 0; i < filas_->Columnas(); ++i) {
    campos_.push_back(std::make_shared<Field>(filas_, static_cast<int32_t>(i)));
  }
}

void Recordset::ComprobarAbierto() const {
  if (filas_->cerrada) interno::RaiseDAO(daoErrObjetoNoValido, kOrigen);
}

void Recordset::ComprobarHaciaAtras() const {
  if (tipo_ == dbOpenForwardOnly) interno::RaiseDAO(daoErrOperacionNoValida, kOrigen);
}

bool Recordset::Eof() const {
  ComprobarAbierto();
  // An empty set is at both ends at once, whatever its position.
  return filas_->filas == 0 || filas_->posicion >= filas_->filas;
}

bool Recordset::Bof() const {
  ComprobarAbierto();
  return filas_->filas == 0 || filas_->posicion < 0;
}

int32_t Recordset::RecordCount() const {
  ComprobarAbierto();
  return static_cast<int32_t>(filas_->filas);
}

int32_t Recordset::FieldsCount() const {
  ComprobarAbierto();
  return static_cast<int32_t>(campos_.size());
}

const std::shared_ptr<Field>& Recordset::Fields(int32_t posicion) const {
  ComprobarAbierto();
  if (posicion < 0 || static_cast<size_t>(posicion) >= campos_.size()) {
    interno::RaiseDAO(daoErrElementoNoEncontrado, kOrigen);
  }
  return campos_[static_cast<size_t>(posicion)];
}

const std::shared_ptr<Field>& Recordset::Fields(std::string_view nombre) const {
  ComprobarAbierto();
  for (size_t i = 0; i < campos_.size(); ++i) {
    // Fields were created in column order, so index i means the same column in both vectors.
    if (IgualesSinCaso(filas_->nombres[i], nombre)) return campos_[i];
  }
  interno::RaiseDAO(daoErrElementoNoEncontrado, kOrigen);
}

void Recordset::MoveNext() {
  // Eof also makes the open check. From -1 the step lands on row 0.
  if (Eof()) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  ++filas_->posicion;
}

void Recordset::MovePrevious() {
  ComprobarAbierto();
  ComprobarHaciaAtras();
  // Past the last row Bof is false, so a step back from there lands on the last row.
  if (Bof()) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  --filas_->posicion;
}

void Recordset::MoveFirst() {
  ComprobarAbierto();
  ComprobarHaciaAtras();
  if (filas_->filas == 0) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  filas_->posicion = 0;
}

void Recordset::MoveLast() {
  // There is no backward check here, so a forward-only set may jump to its last row.
  ComprobarAbierto();
  if (filas_->filas == 0) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  filas_->posicion = filas_->filas - 1;
}

void Recordset::Move(int32_t filas) {
  ComprobarAbierto();
  if (filas < 0) ComprobarHaciaAtras();
  if (!filas_->HayActual()) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  // With 5 rows and position 3, Move(4) gives 7 and is cut to 5, which is EOF; Move(-9) gives -6
  // and becomes -1, which is BOF.
  int64_t destino = filas_->posicion + filas;
  if (destino >= filas_->filas) destino = filas_->filas;
  if (destino < 0) destino = -1;
  filas_->posicion = destino;
}

void Recordset::Close() {
  if (filas_->cerrada) return;
  filas_->cerrada = true;
  filas_->valores.clear();
  // clear alone keeps the vector's capacity; this asks for the memory back even while fields still
  // hold the shared Filas.
  filas_->valores.shrink_to_fit();
}

}  // namespace plataforma::dao
