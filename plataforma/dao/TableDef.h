#pragma once

#include <string>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// The definition of one table of a database, as Database::TableDefs lists
// it when called. It holds only the table's name.
class TableDef : public Objeto {
 public:
  explicit TableDef(std::string nombre) : nombre_(std::move(nombre)) {}
  const std::string& Name() const { return nombre_; }

 private:
  std::string nombre_;
};

}  // namespace dao
}  // namespace plataforma
