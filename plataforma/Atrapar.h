#pragma once

#include <cstdint>
#include <string>

#include "plataforma/ErrorVB.h"

namespace plataforma {

// The buttons value the system passes to its error boxes.
inline constexpr int32_t kBotonesCajaError = 10;

// The text of the system's error box for an error: "[" number "]:" description.
std::string TextoCajaError(const ErrorVB& error);

// Shows the run-time error being handled (ErrorEnCurso) as the system's error
// box under `titulo`, and returns it so that the caller can keep its number
// and text. Call it only inside a catch block; a failure of the box itself is
// ignored.
ErrorVB MostrarErrorEnCurso(const std::string& titulo,
                            int32_t botones = kBotonesCajaError) noexcept;

}  // namespace plataforma
