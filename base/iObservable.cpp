/*
 * Gives the interface empty bodies, so a derived class overrides just what it needs; until then
 * observers passed in are not kept and notifications reach nobody.
 */
#include "base/iObservable.h"

namespace QZBase {

void iObservable::addObserver(std::shared_ptr<iObserver>, const std::string&) {}
void iObservable::deleteObserver(std::shared_ptr<iObserver>, const std::string&) {}
void iObservable::deleteObservers() {}
int16_t iObservable::countObserver() { return 0; }
void iObservable::setChanged() {}
void iObservable::clearChanged() {}
bool iObservable::hasChanged() { return false; }
void iObservable::notifyObservers(plataforma::Variant&) {}

}  // namespace QZBase
