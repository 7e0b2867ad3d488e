#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plataforma/Ini.h"

namespace QZDatos::interno {

// Returns the value with each CR LF, CR or LF written as the two characters
// \n, so that a value with line breaks stays on its INI line.
std::optional<std::string> ValorIniEnUnaLinea(const std::optional<std::string>& valor);

// Writes the entries into the INI file at once. Raises 5 naming the section
// and key of each entry the file could not hold (the rest is written), and
// the file's own error when it cannot be written at all.
void EscribirIni(const std::vector<plataforma::EntradaIni>& entradas, const std::string& fichero);

}  // namespace QZDatos::interno
