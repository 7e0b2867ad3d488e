#pragma once

#include <cstdint>
#include <string>

namespace QZDatos::interno {

// The number and description of the exception being handled; an exception
// that is not a run-time error counts as out of memory or as an invalid
// call. Call it only from inside a catch block.
void DatosDelErrorActual(int32_t& numero, std::string& descripcion);

// Quotes a text as an SQL text literal, every single quote doubled.
std::string LiteralTexto(const std::string& texto);

}  // namespace QZDatos::interno
