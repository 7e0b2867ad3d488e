#pragma once

#include <string>

namespace QZDatos::interno {

// Shows the error being handled as the data model's error box: the text "["
// number "]:" description, buttons value 10, with the given title. Call it
// only from inside a catch block. A failure to show the box is ignored.
void MostrarErrorActual(const std::string& titulo);

}  // namespace QZDatos::interno
