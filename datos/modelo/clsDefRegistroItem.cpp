#include "datos/modelo/clsDefRegistroItem.h"

#include "datos/modelo/clsTipoPrivado.h"
