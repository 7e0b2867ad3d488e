/*
 * Builds SQL text literals in one pass over the text: d'or becomes 'd''or', empty text becomes ''.
 */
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

}  // namespace QZDatos::interno
