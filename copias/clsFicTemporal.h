#pragma once

#include "copias/Exporta.h"
#include "utiles/compartido/FicTemporal.h"

namespace QZCOPIAS_API QZCopias {

struct IdentidadFicTemporal {
  static constexpr const char* kClsid = "{0EC732C1-B657-4A70-BF8E-F693DB9285C0}";
  static constexpr const char* kIid = "{B43CDBDD-F2BE-4184-9255-FBE4211A8640}";
};

// QZCopias' own copy of the temporary-file maker (members and failures in
// utiles/compartido/FicTemporal.h).
class clsFicTemporal final : public QZCompartido::FicTemporal<IdentidadFicTemporal> {};

}  // namespace QZCopias

extern template class QZCompartido::FicTemporal<QZCopias::IdentidadFicTemporal>;
