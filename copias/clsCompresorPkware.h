#pragma once

#include "copias/Exporta.h"
#include "utiles/compartido/CompresorPkware.h"

namespace QZCOPIAS_API QZCopias {

struct IdentidadCompresorPkware {
  static constexpr const char* kClsid = "{8DF4B795-1AE0-4C3E-A6DE-A20FD8A39959}";
  static constexpr const char* kIid = "{7833434D-F17C-4363-B298-4FA1A77E3930}";
};

// QZCopias' own copy of the PKWARE file compressor (members and failures in
// utiles/compartido/CompresorPkware.h). Created for one call and released.
class clsCompresorPkware final : public QZCompartido::CompresorPkware<IdentidadCompresorPkware> {};

}  // namespace QZCopias

extern template class QZCompartido::CompresorPkware<QZCopias::IdentidadCompresorPkware>;
