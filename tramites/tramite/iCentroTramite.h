#pragma once

#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "tramites/Exporta.h"
#include "tramites/tramite/TipoTramite.h"

namespace QZTRAMITES_API QZTramites {

class clsTramitePublico;

// What the show of a procedure hands to the kind's hub form before showing
// it modally.
class iCentroTramite {
 public:
  virtual ~iCentroTramite() = default;
  virtual void strIdioma(const std::string& p_strIdioma) = 0;
  virtual void strModelo(const std::string& p_strModelo) = 0;
  // The procedure being shown, whose object the hub hands to its steps.
  virtual void PasarClase(std::shared_ptr<clsTramitePublico> p_objTramite) = 0;
  // The contributor's (appellant's) and the representative's party data.
  virtual void PasarContribuyente(std::shared_ptr<plataforma::Collection> p_colDatos) = 0;
  virtual void PasarRepresentante(std::shared_ptr<plataforma::Collection> p_colDatos) = 0;
  // Shows the hub modally; returns when it has been closed.
  virtual void MostrarModal() = 0;
};

// Makes the hub form of a kind, not yet shown. The hubs (centros), which sit
// above the procedures, define it, so that a procedure shows its hub
// without knowing the hubs' classes.
std::shared_ptr<iCentroTramite> NuevoCentro(TipoTramite p_enmTipo);

}  // namespace QZTramites
