#pragma once

#include <memory>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZTramites {

class clsConexion;

// The screen agent of the procedure forms: the screen definitions of the
// procedure database, read when bound to the connection, as clsPantalla
// objects keyed by screen name. Load failures raise.
class clsPantallas : public plataforma::Objeto {
 public:
  // Reads every screen and its controls; True when it read some.
  bool booConectar(std::shared_ptr<clsConexion>& p_objConexion);
  // The screens keyed by name, for a form's load and for its transfers.
  plataforma::Collection& colPantallas() { return colPantallas_; }
  plataforma::Collection& colTraspasos() { return colTraspasos_; }

 private:
  plataforma::Collection colPantallas_;
  plataforma::Collection colTraspasos_;
};

}  // namespace QZTramites
