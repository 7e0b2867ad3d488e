#pragma once

#include <cstdint>
#include <initializer_list>

#include "plataforma/Variant.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Form;

// One property of a window's design: its name, as the runtime spells it
// ("MaxLength", "FontBold"), and its value.
struct ValorDiseno {
  const char* nombre;
  Variant valor;
};

// The x of a piece that keeps the place the control has.
inline constexpr int32_t kSinMover = INT32_MIN;

// One control of a window's design: its kind (TypeName), name and index (-1
// when it is not an array), place and size in twips of its container, the
// container ("Frame1", "Fra(0)"; for a menu element the menu it stands
// under; null: the form), the caption (null: not set) and the other
// properties it sets, in order. The lists live as long
// as the statement that writes the table; pieces that share properties may
// share one named std::initializer_list<ValorDiseno> of the same scope.
struct Pieza {
  const char* tipo;
  const char* nombre;
  int16_t indice;
  int32_t x, y, ancho, alto;
  const char* contenedor = nullptr;
  const char* rotulo = nullptr;
  std::initializer_list<ValorDiseno> propiedades = {};
};

// The window's own design: place and size of its client area, caption (null:
// not set) and the other properties it sets (BorderStyle, ControlBox, ...).
struct DisenoVentana {
  int32_t x, y, ancho, alto;
  const char* rotulo = nullptr;
  std::initializer_list<ValorDiseno> propiedades = {};
};

// Lays out the window from its design: the window first (its properties,
// caption, place), then each piece in order (container, place, caption,
// properties), without loading the form. Properties the runtime takes
// only at design time (a text box's MultiLine, a form's BorderStyle) are set
// through the kind's own setter, the rest as a program sets them.
// Raises 730 (or 340, 343) for a control the form lacks, 13 naming the piece
// when its kind differs or its container text is not a name or name(index),
// 438 naming an unknown property, 380 for a bad value.
void Disenar(Form& form, const DisenoVentana& ventana, std::initializer_list<Pieza> piezas);
void Disenar(Form& form, std::initializer_list<Pieza> piezas);

}  // namespace formas
}  // namespace plataforma
