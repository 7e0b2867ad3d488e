/*
 * Gives the notification an empty body, so an observer overrides it only when needed.
 */
#include "base/iObserver.h"

namespace QZBase {

void iObserver::obsUpdate(plataforma::Variant&) {}

}  // namespace QZBase
