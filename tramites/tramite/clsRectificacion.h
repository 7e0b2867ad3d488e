#pragma once

#include "tramites/Exporta.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTRAMITES_API QZTramites {

// The host's class of one kind of procedure: its properties and party
// setters (clsTramitePublico) and its show.
class clsRectificacion : public clsTramitePublico {
 public:
  clsRectificacion() : clsTramitePublico(TipoTramite::Rectificacion) {}
  // Shows the kind's hub for a new procedure: p_strIdioma's first letter
  // "E" is Basque, any other Spanish; p_booPruebas prints a draft background.
  void MostrarRectificacion(const std::string& p_strIdioma, const std::string& p_strModelo,
                            bool p_booPruebas) {
    MostrarTramite(p_strIdioma, p_strModelo, p_booPruebas);
  }
};

}  // namespace QZTramites
