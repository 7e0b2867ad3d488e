/*
 * Compiles the single instantiation that the header's extern template declaration relies on.
 */
#include "copias/clsCompresorPkware.h"

#include "utiles/compartido/CompresorPkwareImpl.h"

template class QZCompartido::CompresorPkware<QZCopias::IdentidadCompresorPkware>;
