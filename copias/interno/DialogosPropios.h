#pragma once

#include <memory>

#include "copias/iDialogosCopia.h"

namespace QZCopias::interno {

// Returns the library's own backup file windows (F_ELEGIR and F_GUARDAR),
// or null while this build has no form runtime to show them on.
std::shared_ptr<iDialogosCopia> CrearDialogosPropios();

}  // namespace QZCopias::interno
