#pragma once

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

}  // namespace plataforma::dao::interno
