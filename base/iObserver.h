#pragma once

#include "base/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// The observer interface. Its operation does nothing here; implementers (the
// progress window of the shared dialogs) receive the notification's data.
class iObserver : public plataforma::Objeto {
 public:
  virtual void obsUpdate(plataforma::Variant& p_varDatos);
};

}  // namespace QZBase
