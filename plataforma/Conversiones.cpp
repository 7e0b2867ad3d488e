#include "plataforma/Conversiones.h"

#include "plataforma/ErrorVB.h"

namespace plataforma {

std::string CStr(const Variant&) { return ""; }
int16_t CInt(const Variant&) { return 0; }
int32_t CLng(const Variant&) { return 0; }
uint8_t CByte(const Variant&) { return 0; }
Currency CCur(const Variant&) { return {}; }
double CDbl(const Variant&) { return 0; }
Fecha CDate(const Variant&) { return {}; }
bool CBool(const Variant&) { return false; }
double Val(const std::string&) { return 0; }
std::string Str(const Variant&) { return ""; }
bool IsNumeric(const Variant&) { return false; }
bool IsDate(const Variant&) { return false; }
double RedondearPar(double x) { return x; }
Currency CurrencyDesdeDouble(double) { return {}; }
double DoubleDesdeCurrency(Currency c) { return static_cast<double>(c.valor) / Currency::kEscala; }

}  // namespace plataforma
