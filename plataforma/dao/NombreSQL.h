#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// Writes a table or column name as the engine's statements read it: in
// square brackets, each "]" inside it doubled, so that the statement reads
// back exactly that name whatever it holds. The one quoting of every name
// that reaches a statement.
std::string NombreSQL(std::string_view nombre);

// The names, each quoted by NombreSQL, joined by "," (a column list).
std::string ListaNombresSQL(const std::vector<std::string>& nombres);

// The position just past the first `palabra` (a keyword, in any case) of a
// statement, read as the engine reads it: never inside a text, a date, a
// bracketed name, a comment or a longer name. npos when there is none.
size_t FinPalabraClave(std::string_view sql, std::string_view palabra);

}  // namespace dao
}  // namespace plataforma
