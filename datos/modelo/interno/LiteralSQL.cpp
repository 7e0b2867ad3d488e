#include "datos/modelo/interno/LiteralSQL.h"

namespace QZDatos::interno {

std::string LiteralTexto(const std::string& texto) {
  std::string literal;
  literal.reserve(texto.size() + 2);
  literal += '\'';
  for (char c : texto) {
    literal += c;
    if (c == '\'') literal += '\'';
  }
  literal += '\'';
  return literal;
}

std::string NombreSQL(const std::string& nombre) { return "[" + nombre + "]"; }

std::string ListaNombresSQL(const std::vector<std::string>& nombres) {
  std::string lista;
  for (const std::string& nombre : nombres) {
    if (!lista.empty()) lista += ",";
    lista += NombreSQL(nombre);
  }
  return lista;
}

}  // namespace QZDatos::interno
