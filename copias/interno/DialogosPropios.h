#pragma once

#include <memory>

#include "copias/iDialogosCopia.h"

namespace QZCopias::interno {

// Returns the library's own backup file windows, F_ELEGIR and F_GUARDAR,
// shown modally on the form runtime.
std::shared_ptr<iDialogosCopia> CrearDialogosPropios();

}  // namespace QZCopias::interno
