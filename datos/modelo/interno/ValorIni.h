#pragma once

#include <optional>
#include <string>

namespace QZDatos::interno {

// Returns the value with each CR LF, CR or LF written as the two characters
// \n, so that a value with line breaks stays on its INI line.
std::optional<std::string> ValorIniEnUnaLinea(const std::optional<std::string>& valor);

}  // namespace QZDatos::interno
