/*
 * Reads the exception in flight into a number and a text, and writes texts as SQL literals.
 */
#include "datos/servidor/interno/ErrorActual.h"

#include <new>

#include "plataforma/ErrorVB.h"

namespace QZDatos::interno {

void DatosDelErrorActual(int32_t& numero, std::string& descripcion) {
  try {
    // Rethrown so that its type picks the handler; with no exception in flight this ends the
    // program.
    throw;
  } catch (const plataforma::ErrorVB& e) {
    numero = e.Number();
    descripcion = e.Description();
  } catch (const std::bad_alloc&) {
    numero = plataforma::vbErrSinMemoria;
    descripcion = plataforma::DescripcionError(numero);
  } catch (...) {
    numero = plataforma::vbErrLlamadaNoValida;
    descripcion = plataforma::DescripcionError(numero);
  }
}

std::string LiteralTexto(const std::string& texto) {
  std::string literal;
  literal.reserve(texto.size() + 2);
  literal += '\'';
  for (char c : texto) {
    literal += c;
    // The second quote keeps the literal open: O'Neil becomes 'O''Neil'.
    if (c == '\'') literal += '\'';
  }
  literal += '\'';
  return literal;
}

}  // namespace QZDatos::interno
