#pragma once

#include <string>
#include <utility>

#include "plataforma/Atrapar.h"

namespace QZTramites::interno {

// The former names of the platform's shapes, for the routines not yet moved
// onto plataforma/Atrapar.h; new code uses those directly.

// plataforma::MostrarDescripcionEnCurso: the description of the error being
// handled in an information box under `titulo`.
inline void MostrarError(const std::string& titulo) noexcept { plataforma::MostrarDescripcionEnCurso(titulo); }

// plataforma::PasoConAviso: a step whose failure shows its box and goes on.
template <class F>
void Paso(const std::string& titulo, F&& paso) noexcept {
  plataforma::PasoConAviso(titulo, std::forward<F>(paso));
}

}  // namespace QZTramites::interno
