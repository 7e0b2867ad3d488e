#pragma once

#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"

namespace plataforma::formas {
class Form;
}

namespace QZDIALOGOS_API QZDialogos {
namespace KMV_FORMS {

// Gives every control of the window whose Tag holds "MSG" followed by a
// number n the host's text under the key "K_" + n as its caption. A control
// without that key, without a caption or with no number after "MSG" keeps
// its own caption; no failure reaches the caller.
void CargarMensajes(plataforma::formas::Form& p_frmFormulario,
                    const std::shared_ptr<plataforma::Collection>& p_colMensajes);

}  // namespace KMV_FORMS
}  // namespace QZDialogos
