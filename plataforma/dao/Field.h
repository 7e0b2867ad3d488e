#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "plataforma/dao/Constantes.h"

namespace plataforma::dao::interno {
struct Filas;
}  // namespace plataforma::dao::interno

namespace PLATAFORMA_API plataforma {
namespace dao {

// A column of a record set, read at the set's current row. Made by the
// record set and valid while it is open; after its Close every member
// raises 3420.
class Field : public Objeto {
 public:
  PLATAFORMA_INTERNO Field(std::shared_ptr<interno::Filas> filas, int32_t columna);

  // Returns the column's name as the statement gives it.
  const std::string& Name() const;
  // Returns the value at the current row, of the kind of the column's
  // declared type, null for an empty column; raises 3021 with no current row.
  // The reference is good until the record set moves or closes.
  const Variant& Value() const;
  // Returns the value at the current row for a reader that takes each value
  // once to move it out of the record set; raises as Value.
  Variant& ValueToTake();
  // Returns the type from the column's declared type (0 for an expression).
  DataTypeEnum Type() const;

 private:
  std::shared_ptr<interno::Filas> filas_;
  int32_t columna_;
};

}  // namespace dao
}  // namespace plataforma
