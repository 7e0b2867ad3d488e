#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/dao/Constantes.h"
#include "plataforma/dao/Field.h"

namespace plataforma::dao::interno {
struct Filas;
}  // namespace plataforma::dao::interno

namespace PLATAFORMA_API plataforma {
namespace dao {

// A read-only record set: every row of its statement, read whole when it
// opened, so that it holds no lock on the file. Made by
// Database::OpenRecordset on its first row. A forward-only set refuses
// backward moves (3219). Moves past either end and reads with no current
// row raise 3021; any use after Close raises 3420.
class Recordset : public Objeto {
 public:
  PLATAFORMA_INTERNO Recordset(std::shared_ptr<interno::Filas> filas, RecordsetTypeEnum tipo);

  // Returns dbOpenForwardOnly or dbOpenSnapshot.
  RecordsetTypeEnum Type() const { return tipo_; }
  // EOF and BOF of the original engine (EOF is a macro of C's headers).
  bool Eof() const;
  bool Bof() const;
  // Returns the exact number of rows.
  int32_t RecordCount() const;

  int32_t FieldsCount() const;
  // Returns a field by 0-based position or by name (without regard to case,
  // the first of that name); raises 3265 when there is none.
  const std::shared_ptr<Field>& Fields(int32_t posicion) const;
  const std::shared_ptr<Field>& Fields(std::string_view nombre) const;

  void MoveNext();
  void MovePrevious();
  void MoveFirst();
  void MoveLast();
  // Moves by `filas` rows from the current one; beyond either end it stops
  // at EOF or BOF.
  void Move(int32_t filas);
  // Releases the rows; a second Close does nothing.
  void Close();

 private:
  void ComprobarAbierto() const;
  void ComprobarHaciaAtras() const;

  std::shared_ptr<interno::Filas> filas_;
  RecordsetTypeEnum tipo_;
  std::vector<std::shared_ptr<Field>> campos_;
};

}  // namespace dao
}  // namespace plataforma
