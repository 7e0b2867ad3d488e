#pragma once

#include "plataforma/Variant.h"

namespace QZDatos {
class clsDefPantaItem;
class clsDefPantalla;
}  // namespace QZDatos

namespace QZPantallas::interno {

// The steps of a form's configuration that do not depend on the control's
// kind table. Each raises to the caller.

// Centres an MDI child form of a named screen and sets its caption.
void ConfigurarCabecera(const plataforma::Variant& p_objForm,
                        const QZDatos::clsDefPantalla& p_objDefPantalla);
// Sets the caption of the item's label, with its leader fill when it has one.
void ConfigurarEtiqueta(const plataforma::Variant& p_objForm, QZDatos::clsDefPantaItem& p_objItem);
// Sets the host's edit-text control up from the item and its type.
void ConfigurarTextBox(const plataforma::Variant& p_objControl,
                       const QZDatos::clsDefPantaItem& p_objItem);

}  // namespace QZPantallas::interno
