#pragma once

#include <cstdint>
#include <functional>

#include "plataforma/Exporta.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The clock and the wait behind the runtime's Now, Date and the system's
// sleeps, replaceable so that tests can fix the clock and skip the waits.

// The current date and time (the clock in force).
Fecha Now();
// The current date without its time.
Fecha Date();
// Waits the given milliseconds (the wait in force); negative waits nothing.
void Sleep(int32_t milisegundos);

// Replace the clock or the wait; an empty function restores the real one.
void EstablecerReloj(std::function<Fecha()> reloj);
void EstablecerEspera(std::function<void(int32_t)> espera);

}  // namespace plataforma
