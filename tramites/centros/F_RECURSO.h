#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/centros/FormularioCentro.h"

namespace QZTRAMITES_API QZTramites {

// The hub of an appeal for reconsideration: the parties, the
// identification, the two texts, the request to suspend and the print.
class F_RECURSO : public FormularioCentro {
 public:
  F_RECURSO();
  // The appellant's party data (the show's hand-over of the contributor).
  void PasarRecurrente(std::shared_ptr<plataforma::Collection> p_colDatos) {
    PasarContribuyente(std::move(p_colDatos));
  }

 protected:
  std::shared_ptr<FormularioPaso> CrearPaso(int16_t p_intIndice) override;
};

}  // namespace QZTramites
