#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"

namespace plataforma::formas {
class Form;
}  // namespace plataforma::formas

namespace QZDialogos::interno {

// Gives a pre-print or informative window its common shape: no title bar,
// no control box, the design size, the design's font on every control, and
// the header strip that replaces the title bar (the white square behind the
// icon at the top left, the icon, and the dark-blue bar with its white bold
// text across the rest: Label1(1), Image1 and Label1(0)).
void VentanaConCabecera(plataforma::formas::Form& form, int32_t ancho, int32_t alto);

// The first steps of loading a pre-print or informative window: centre it
// and load its tag texts, each failure shown in the "Form Load" box.
void CargarComun(plataforma::formas::Form& form,
                 const std::shared_ptr<plataforma::Collection>& mensajes);

// Places the window in the middle of the screen.
void Centrar(plataforma::formas::Form& form);

// Gives every control of the window the design's font (8.25-point sans-serif).
void FuenteDelDiseno(plataforma::formas::Form& form);

// The product's title, used as the title of the dialogs' own boxes.
std::string TituloProducto(bool euskera = false);

}  // namespace QZDialogos::interno
