/*
 * Puts the host's texts on a window's controls, using the message number each control carries in
 * its Tag. CargarMensajes walks the controls and hands them one by one to CargarMensaje.
 */
#include "dialogos/KMV_FORMS.h"

#include <string>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"

namespace QZDialogos::KMV_FORMS {

using plataforma::Variant;

namespace {

void CargarMensaje(plataforma::formas::Control& control, const plataforma::Collection& mensajes) {
  // A Tag of " msg07 " becomes "MSG07"; InStr gives 1, Mid from 4 gives "07", and the key is
  // "K_7".
  const std::string tag = plataforma::Trim(plataforma::UCase(control.Tag()));
  const int32_t posicion = plataforma::InStr(tag, "MSG");
  if (posicion == 0) return;
  // The number goes through a conversion so that blanks and leading zeros
  // make no difference to the key.
  const int32_t n = plataforma::CLng(Variant(plataforma::Mid(tag, posicion + 3)));
  const std::string texto = plataforma::CStr(mensajes.Item(Variant("K_" + std::to_string(n))));
  plataforma::Argumentos args;
  // Caption is set by name because the control's concrete type is not known here.
  control.Invocar("Caption", plataforma::Invocacion::Let, args, Variant(texto));
}

}  // namespace

void CargarMensajes(plataforma::formas::Form& p_frmFormulario,
                    const std::shared_ptr<plataforma::Collection>& p_colMensajes) {
  if (!p_colMensajes) return;
  for (plataforma::formas::Control* control : p_frmFormulario.Controls()) {
    // Ignorar sits inside the loop, so one failing control does not stop the rest.
    plataforma::Ignorar([&] { CargarMensaje(*control, *p_colMensajes); });
  }
}

}  // namespace QZDialogos::KMV_FORMS
