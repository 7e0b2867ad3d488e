#include "copias/interno/DialogosPropios.h"

namespace QZCopias::interno {

// The windows need the platform's form runtime, which this build lacks; the
// manager then reports that it cannot create them.
std::shared_ptr<iDialogosCopia> CrearDialogosPropios() { return nullptr; }

}  // namespace QZCopias::interno
