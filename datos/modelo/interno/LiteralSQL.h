#pragma once

#include <string>
#include <vector>

namespace QZDatos::interno {

// Writes a text as an SQL text literal: enclosed in single quotes, each
// single quote inside it doubled, so that no value can end its literal. The
// one quoting function of every text that reaches SQL.
std::string LiteralTexto(const std::string& texto);

// Writes a table or column name as the engine reads it: in square brackets.
// The one quoting function of every name that reaches SQL; names that come
// from outside are checked before (SentenciasServidor::strTabla).
std::string NombreSQL(const std::string& nombre);

// The names, each quoted by NombreSQL, joined by "," (a column list).
std::string ListaNombresSQL(const std::vector<std::string>& nombres);

}  // namespace QZDatos::interno
