#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plataforma/ErrorVB.h"

namespace plataforma::pruebas {

// The run-time error that `llamada` raises, nullopt when it raises none.
std::optional<ErrorVB> ErrorDe(const std::function<void()>& llamada);

// The number of the run-time error that `llamada` raises, 0 when it raises none.
int32_t NumeroDeError(const std::function<void()>& llamada);

// Runs `llamada` and checks that it raises the run-time error `numero` with
// `descripcion` (empty: the standard text of the number) and, when given,
// `origen`.
void EsperarError(const std::function<void()>& llamada, int32_t numero,
                  const std::string& descripcion = "",
                  const std::optional<std::string>& origen = std::nullopt);

}  // namespace plataforma::pruebas
