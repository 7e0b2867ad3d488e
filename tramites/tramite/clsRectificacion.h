#pragma once

#include "tramites/Exporta.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTRAMITES_API QZTramites {

// The host's class of one kind of procedure: its properties and party
// setters (clsTramitePublico). The show comes with the kind's hub form.
class clsRectificacion : public clsTramitePublico {
 public:
  clsRectificacion() : clsTramitePublico(TipoTramite::Rectificacion) {}
};

}  // namespace QZTramites
