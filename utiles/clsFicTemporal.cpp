/*
 * Emits the one temporary-file maker instantiation that the header declares extern.
 */
#include "utiles/clsFicTemporal.h"

#include "utiles/compartido/FicTemporalImpl.h"

template class QZCompartido::FicTemporal<QZUtiles::IdentidadFicTemporal>;
