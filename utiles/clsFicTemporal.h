#pragma once

#include "utiles/Exporta.h"
#include "utiles/compartido/FicTemporal.h"

namespace QZUTILES_API QZUtiles {

struct IdentidadFicTemporal {
  static constexpr const char* kClsid = "{F3BE49F3-791F-451A-A185-DA3B14A6F801}";
  static constexpr const char* kIid = "{1B049723-980C-4714-8F78-9CD93331B7CA}";
};

}  // namespace QZUtiles

// Exported before its first use below, so that its members are exported too.
extern template class QZUTILES_API_PLANTILLA
    QZCompartido::FicTemporal<QZUtiles::IdentidadFicTemporal>;

namespace QZUTILES_API QZUtiles {

// QZUtiles' own copy of the temporary-file maker (members and failures in
// utiles/compartido/FicTemporal.h).
class clsFicTemporal final : public QZCompartido::FicTemporal<IdentidadFicTemporal> {};

}  // namespace QZUtiles
