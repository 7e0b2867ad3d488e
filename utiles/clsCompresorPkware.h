#pragma once

#include "utiles/Exporta.h"
#include "utiles/compartido/CompresorPkware.h"

namespace QZUTILES_API QZUtiles {

struct IdentidadCompresorPkware {
  static constexpr const char* kClsid = "{78ED3C93-7742-4AD9-B415-E82C47D850D1}";
  static constexpr const char* kIid = "{12BD799D-A7E2-42A6-89CD-02CD3B349930}";
};

}  // namespace QZUtiles

// Exported before its first use below, so that its members are exported too.
extern template class QZUTILES_API_PLANTILLA
    QZCompartido::CompresorPkware<QZUtiles::IdentidadCompresorPkware>;

namespace QZUTILES_API QZUtiles {

// QZUtiles' own copy of the PKWARE file compressor (members and failures in
// utiles/compartido/CompresorPkware.h). Created for one call and released.
class clsCompresorPkware final : public QZCompartido::CompresorPkware<IdentidadCompresorPkware> {};

}  // namespace QZUtiles
