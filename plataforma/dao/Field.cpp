/*
 * Reads one column out of the row buffer that a record set shares with its fields. A field stores
 * only its column index, so moving the record set changes what Value returns without touching the
 * field.
 */
#include "plataforma/dao/Field.h"

#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"
#include "plataforma/dao/interno/Filas.h"

namespace plataforma::dao {

namespace {
constexpr const char* kOrigen = "DAO.Field";
}

Field::Field(std::shared_ptr<interno::Filas> filas, int32_t columna)
    : filas_(std::move(filas)), columna_(columna) {}

const std::string& Field::Name() const {
  if (filas_->cerrada) interno::RaiseDAO(daoErrObjetoNoValido, kOrigen);
  return filas_->nombres[columna_];
}

const Variant& Field::Value() const {
  if (filas_->cerrada) interno::RaiseDAO(daoErrObjetoNoValido, kOrigen);
  if (!filas_->HayActual()) interno::RaiseDAO(daoErrNoHayRegistro, kOrigen);
  // Cells lie row after row in one vector: with 3 columns, row 2 and column 1 are at 2 * 3 + 1 =
  // 7.
  return filas_->valores[static_cast<size_t>(filas_->posicion) * filas_->Columnas() + columna_];
}

// Goes through Value to keep its checks; once the caller moves the value out, later reads of that
// cell see what the move left.
Variant& Field::ValueToTake() { return const_cast<Variant&>(Value()); }

DataTypeEnum Field::Type() const {
  if (filas_->cerrada) interno::RaiseDAO(daoErrObjetoNoValido, kOrigen);
  return filas_->tipos[columna_];
}

}  // namespace plataforma::dao
