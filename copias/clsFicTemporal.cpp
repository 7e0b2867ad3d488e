/*
 * Emits the shared template's code for this library's identity, once.
 */
#include "copias/clsFicTemporal.h"

#include "utiles/compartido/FicTemporalImpl.h"

template class QZCompartido::FicTemporal<QZCopias::IdentidadFicTemporal>;
