#include "plataforma/Reloj.h"

namespace plataforma {

Fecha Now() { return {}; }
Fecha Date() { return {}; }
void Sleep(int32_t) {}
void EstablecerReloj(std::function<Fecha()>) {}
void EstablecerEspera(std::function<void(int32_t)>) {}

}  // namespace plataforma
