#include "plataforma/Fechas.h"

namespace plataforma {

Fecha DateSerial(int32_t, int32_t, int32_t) { return {}; }
Fecha TimeSerial(int32_t, int32_t, int32_t) { return {}; }
int32_t Year(Fecha) { return 1899; }
int32_t Month(Fecha) { return 12; }
int32_t Day(Fecha) { return 30; }
int32_t Hour(Fecha) { return 0; }
int32_t Minute(Fecha) { return 0; }
int32_t Second(Fecha) { return 0; }
int32_t Weekday(Fecha, int32_t) { return 1; }
Fecha DateAdd(std::string_view, double, Fecha f) { return f; }
int32_t DateDiff(std::string_view, Fecha, Fecha) { return 0; }
Fecha DateValue(Fecha f) { return f; }
Fecha TimeValue(Fecha f) { return f; }
std::string FormatFecha(Fecha, std::string_view) { return ""; }
bool LeerFecha(std::string_view, Fecha&) { return false; }
std::string TextoFecha(Fecha) { return ""; }

}  // namespace plataforma
