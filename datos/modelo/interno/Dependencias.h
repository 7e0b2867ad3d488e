#pragma once

#include <memory>

#include "datos/modelo/iDefinicion.h"

namespace QZDatos {
class clsDefRegistro;
}

namespace QZDatos::interno {

// The dependency count that a record or a list keeps on its definition, held
// in `cuenta`. Binding to a definition counts it when nothing is counted yet
// (a later one leaves the first counted); binding to null releases the count.
void AtarDependencia(std::shared_ptr<iDefinicion>& cuenta,
                     const std::shared_ptr<clsDefRegistro>& definicion);

// Releases the count held in `cuenta`, if any.
void SoltarDependencia(std::shared_ptr<iDefinicion>& cuenta);

}  // namespace QZDatos::interno
