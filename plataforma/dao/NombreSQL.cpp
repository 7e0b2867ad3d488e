/*
 * Quotes names for SQL statements and finds keywords in them, leaving the reading of statements to
 * the tokenizer.
 */
#include "plataforma/dao/NombreSQL.h"

#include "plataforma/Cadenas.h"
#include "plataforma/dao/interno/Dialecto.h"

namespace plataforma::dao {

std::string NombreSQL(std::string_view nombre) {
  std::string r;
  r.reserve(nombre.size() + 2);
  r += '[';
  for (char c : nombre) {
    r += c;
    // The name a]b becomes [a]]b]; a single "]" would end the name early.
    if (c == ']') r += ']';
  }
  r += ']';
  return r;
}

std::string ListaNombresSQL(const std::vector<std::string>& nombres) {
  std::string lista;
  for (const std::string& nombre : nombres) {
    if (!lista.empty()) lista += ",";
    lista += NombreSQL(nombre);
  }
  return lista;
}

size_t FinPalabraClave(std::string_view sql, std::string_view palabra) {
  for (const interno::Pieza& p : interno::Tokenizar(sql)) {
    if (p.tipo == interno::Pieza::Palabra && IgualesSinCaso(p.texto, palabra)) {
      // The subtraction gives an offset only because each piece's text is a view into sql itself,
      // not a copy.
      return static_cast<size_t>(p.texto.data() - sql.data()) + p.texto.size();
    }
  }
  return std::string_view::npos;
}

}  // namespace plataforma::dao
