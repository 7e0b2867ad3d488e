/*
 * Sets up the hub for an appeal, which has five step rows where the shared layout has four, and so
 * hands FormularioCentro its own control table. The base opens the parties and the two texts and
 * calls CrearPaso for the remaining rows. Both steps built here receive the same clsRecurso that
 * the hub holds, so they work on one procedure.
 */
#include "tramites/centros/F_RECURSO.h"

#include "tramites/pasos/F_IDENTIFICACION.h"
#include "tramites/pasos/F_SOL_SUSPENSION.h"
#include "tramites/tramite/clsRecurso.h"

namespace QZTramites {

namespace {

// These must match the indices of the buttons in the layout below: "cmd" 1 sits beside
// "Identificación_" and "cmd" 4 beside the suspension request.
constexpr int16_t kIdentificacion = 1;
constexpr int16_t kSolicitud = 4;

}  // namespace

// The index lists and the layout table have to agree: five labels, 0 to 4, and eight buttons, 0 to
// 7. Rows lie 360 apart, with each label 60 below the top of its button. The exit is button 6 here
// but 5 in the shared layout.
F_RECURSO::F_RECURSO()
    // clang-format off
    : FormularioCentro(
          TipoTramite::Recurso, std::make_shared<clsRecurso>(), {0, 1, 2, 3, 4},
          {0, 1, 2, 3, 4, 5, 6, 7},
          {
              {"Frame", "fra", -1, 120, 0, 4935, 2535, nullptr, ""},
              {"CommandButton", "cmd", 0, 360, 360, 295, 295, "fra", "..."},
              {"Label", "lbl", 0, 840, 420, 2415, 255, "fra", "Recurrente y Representante_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 1, 360, 720, 295, 295, "fra", "..."},
              {"Label", "lbl", 1, 840, 780, 2895, 255, "fra", "Identificación_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 2, 360, 1080, 295, 295, "fra", "..."},
              {"Label", "lbl", 2, 840, 1140, 2415, 255, "fra", "Alegaciones_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 3, 360, 1440, 295, 295, "fra", "..."},
              {"Label", "lbl", 3, 840, 1500, 2415, 255, "fra", "Documentación_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 4, 360, 1800, 295, 295, "fra", "..."},
              {"Label", "lbl", 4, 840, 1860, 2415, 255, "fra", "Solicitud de suspensión_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 7, 240, 2640, 435, 405, nullptr, "",
               {{"Style", 1}, {"Tag", "G90"}}},
              {"CommandButton", "cmd", 5, 840, 2640, 435, 405, nullptr, "",
               {{"Style", 1}, {"Tag", "G90"}}},
              {"CommandButton", "cmd", 6, 3840, 2640, 1095, 405, nullptr, "Salir_"},
          }) {}
// clang-format on

std::shared_ptr<FormularioPaso> F_RECURSO::CrearPaso(int16_t p_intIndice) {
  auto recurso = std::dynamic_pointer_cast<clsRecurso>(Tramite());
  if (p_intIndice == kIdentificacion) {
    auto identificacion = std::make_shared<F_IDENTIFICACION>();
    identificacion->strModelo = strModelo();
    identificacion->PasarClase(recurso);
    return identificacion;
  }
  // For another index the nullptr makes AbrirPaso raise and open nothing.
  if (p_intIndice != kSolicitud) return nullptr;
  auto solicitud = std::make_shared<F_SOL_SUSPENSION>();
  solicitud->PasarClase(recurso);
  return solicitud;
}

}  // namespace QZTramites
