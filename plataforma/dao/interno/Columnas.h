#pragma once

#include <vector>

#include "plataforma/Variant.h"
#include "plataforma/dao/Constantes.h"

struct sqlite3_stmt;

namespace plataforma::dao::interno {

// The kind of value a column gives, from the original engine's type name it
// was declared with (TEXT, MEMO, LONG, SHORT, BYTE, DOUBLE, CURRENCY,
// DATETIME, YESNO and their common synonyms); 0 when the declared type is
// unknown or the column is an expression, which then gives the kind of the
// value SQLite holds.
DataTypeEnum TipoDeclarado(const char* declarado);

// Reads column `columna` of the current row as a value of kind `tipo`; null
// for an empty column. A value that SQLite holds in another storage class is
// converted where the kind allows it and otherwise given as SQLite holds it.
Variant LeerValor(sqlite3_stmt* sentencia, int columna, DataTypeEnum tipo);

// Binds the values to the statement's parameters 1..n, each as the kind of
// value SQLite keeps for it (texts as text, numbers and booleans as numbers,
// currency as its decimal value, dates as day serials, empty and null as
// null). Raises 3061 when the statement has another number of parameters and
// 13 for an object.
void EnlazarValores(sqlite3_stmt* sentencia, const std::vector<Variant>& valores,
                    const char* origen);

}  // namespace plataforma::dao::interno
