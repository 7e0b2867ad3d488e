#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plataforma::dao::interno {

// One piece of a statement as the tokenizer sees it. Quoted literals,
// bracketed names and comments are single pieces, so nothing inside them is
// ever taken for SQL.
struct Pieza {
  enum Tipo {
    Espacio,
    Comentario,
    Palabra,      // a name or a keyword
    Corchete,     // [name]
    Cadena,       // 'text'
    CadenaDoble,  // "text", a text literal in the original dialect
    Fecha,        // #mm/dd/yyyy [hh:nn[:ss]]#
    Numero,
    PuntoYComa,
    Simbolo,
  };
  Tipo tipo;
  std::string_view texto;
};

// Splits a statement into pieces. An unterminated literal runs to the end.
std::vector<Pieza> Tokenizar(std::string_view sql);

// A copy into a table of another file: "Insert into T [(cols)] in 'file' ...".
struct InsercionEnArchivo {
  std::string archivo;   // the file, as written inside the quotes
  std::string tabla;     // the target table, as written ("T" or "[T]")
  std::string columnas;  // "(...)" as written (translated), or empty
  std::string consulta;  // the translated SELECT after the file
  // Set for "Select * from S [rest]" with no column list: the columns are
  // matched by name between S and the target table.
  bool todasLasColumnas = false;
  std::string origen;  // S, as written
  std::string resto;   // what follows S (WHERE, ORDER BY...), translated
};

// A statement of the original dialect made fit for SQLite.
struct Traduccion {
  std::string sql;
  bool enArchivo = false;
  InsercionEnArchivo insercion;
};

// Translates a statement to SQLite's dialect, the one place where this is
// done: "text" literals become 'text', #mm/dd/yyyy# dates become day
// serials, & joins texts (||), "Delete * from" loses its "*", and a copy
// into another file ("in 'file'") is recognised. Names in brackets, 'text'
// literals, True and False pass as they are, except a bracketed name that
// holds a "]" (written "]]"), which SQLite's brackets cannot hold. Raises 3129 for a blank
// statement, 3142 for text after the first statement and 3075 for a date
// literal that is not a date.
Traduccion TraducirSQL(std::string_view sql);

// Writes a name as an SQLite identifier: in backquotes, each backquote
// inside it doubled. Unlike double quotes, SQLite never reads a backquoted
// name that no column has as a text. For the statements the engine writes
// itself and for the names of the system's statements that brackets cannot
// hold.
std::string Identificador(std::string_view nombre);

// Returns the name of a table as written, without brackets (a doubled "]"
// inside them is one "]" of the name).
std::string NombreSinCorchetes(std::string_view nombre);

}  // namespace plataforma::dao::interno
