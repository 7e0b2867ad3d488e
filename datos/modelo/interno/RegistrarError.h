#pragma once

#include <string>

namespace QZDatos::interno {

// Writes the error being handled to the application event log as one line:
// the prefix, ": [", the error number, "]:" and the description. Call it
// only from inside a catch block. A failure to write the line is ignored.
void RegistrarErrorActual(const std::string& prefijo);

}  // namespace QZDatos::interno
