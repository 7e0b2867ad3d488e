#pragma once

#include <string>

namespace QZDatos::interno {

// Writes a text as an SQL text literal: enclosed in single quotes, each
// single quote inside it doubled, so that no value can end its literal. The
// one quoting function of every text that reaches SQL.
std::string LiteralTexto(const std::string& texto);

}  // namespace QZDatos::interno
