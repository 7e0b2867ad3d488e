#pragma once

#include <algorithm>
#include <cstdint>

#include "plataforma/impresora/ServicioImpresion.h"

namespace plataforma::interno {

// An A4 sheet in twips.
inline constexpr double kLadoCortoA4 = 11906;
inline constexpr double kLadoLargoA4 = 16838;

// The printable area of an A4 sheet in `orientacion` whose edges lose
// `margen` twips each, with its origin at its own top left.
inline RectanguloImpresion AreaImprimible(int32_t orientacion, double margen) {
  bool apaisada = orientacion == 2;
  double ancho = apaisada ? kLadoLargoA4 : kLadoCortoA4;
  double alto = apaisada ? kLadoCortoA4 : kLadoLargoA4;
  return {0, 0, ancho - 2 * margen, alto - 2 * margen};
}

inline RectanguloImpresion Interseccion(const RectanguloImpresion& a,
                                        const RectanguloImpresion& b) {
  double x = std::max(a.x, b.x);
  double y = std::max(a.y, b.y);
  double derecha = std::min(a.x + a.ancho, b.x + b.ancho);
  double abajo = std::min(a.y + a.alto, b.y + b.alto);
  return {x, y, std::max(0.0, derecha - x), std::max(0.0, abajo - y)};
}

}  // namespace plataforma::interno
