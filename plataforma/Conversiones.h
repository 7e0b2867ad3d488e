#pragma once

#include <cstdint>
#include <string>

#include "plataforma/Exporta.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The runtime's conversions of variant values, with the locale of
// Configuracion.h. Numbers round to the nearest with ties to the even one;
// a value out of range raises 6, a value of the wrong kind (or a text that
// is not a number or a date) raises 13, a null raises 94. Empty converts as
// 0, "" or the zero date. True is -1 as a number.

std::string CStr(const Variant& v);
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
uint8_t CByte(const Variant& v);
Currency CCur(const Variant& v);
double CDbl(const Variant& v);
Fecha CDate(const Variant& v);
bool CBool(const Variant& v);

// The text of a value read from a record or a property, where a null (or an
// empty value) stands for no text: "" for those, CStr otherwise.
std::string TextoSinNulo(const Variant& v);

// Reads the number at the start of the text with "." as the only decimal
// point (locale-independent): blanks are skipped, "&H" and "&O" prefixes are
// read as hexadecimal and octal, an exponent (E or D) is accepted, reading
// stops at the first character that cannot continue the number. A text
// without a number gives 0. Raises 6 beyond the range of a double.
double Val(const std::string& texto);

// Writes a number as the runtime's Str does: "." as the decimal point and a
// leading space for a number that is not negative.
std::string Str(const Variant& numero);

// True when the value is a number, or a text (or Empty) that the locale
// reads as a number. Null and objects are not numeric.
bool IsNumeric(const Variant& v);

// True when the value is a date, or a text that the locale reads as a date.
bool IsDate(const Variant& v);

// Rounds a double to the nearest integer with ties to the even one.
double RedondearPar(double x);

// Builds a currency from a double, to four decimals with ties to the even
// one; raises 6 out of range.
Currency CurrencyDesdeDouble(double x);
double DoubleDesdeCurrency(Currency c);

}  // namespace plataforma
