#pragma once

#include <cstdint>
#include <initializer_list>

#include "plataforma/formas/Diseno.h"

namespace plataforma::formas {
class Form;
}

namespace QZTramites::interno {

// The design of a fixed window of the procedures: its size, caption,
// where it opens and whether it sees the keys before its controls.
struct VentanaFija {
  int32_t lngAncho, lngAlto;
  const char* strCaption;
  int16_t intPosicion;
  bool booTeclas = true;
};

// Lays out a step or hub window with the look they all share (a single
// border that cannot be moved, no minimise or maximise box), then its
// controls from p_colPiezas. Raises as Disenar does.
void DisenarVentanaFija(plataforma::formas::Form& p_frmVentana, const VentanaFija& p_objVentana,
                        std::initializer_list<plataforma::formas::Pieza> p_colPiezas);

}  // namespace QZTramites::interno
