/*
 * Emits the one PKWARE compressor instantiation that the header declares extern.
 */
#include "utiles/clsCompresorPkware.h"

#include "utiles/compartido/CompresorPkwareImpl.h"

template class QZCompartido::CompresorPkware<QZUtiles::IdentidadCompresorPkware>;
