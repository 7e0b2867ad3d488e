#pragma once

#include <cstdint>
#include <string>

#include "tramites/Exporta.h"

// Conversions between number texts and numbers. BAS is the text as stored,
// PAN the text as shown on screen and VAL the numeric value. Each function
// traps its own failures: the description in an information box, and 0 or
// an empty text as the answer.
namespace QZTRAMITES_API QZTramites {
namespace KMV_FOR {

// Splits a number text into its sign ("+", "-" or empty), its integer digits
// and its decimal digits; every other character is skipped.
void voidTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno,
                       std::string& p_strEntero, std::string& p_strDecimal);
// Returns the text as a 32-bit integer under the regional settings; 0 for a
// blank text, one that is not a number, or one out of range.
int32_t lngBAS_VAL(const std::string& p_strTexto);
double lngPAN_VAL(const std::string& p_strTexto);
// Returns the decimal text of the number; 0 gives an empty text.
std::string strLongVAL_PAN(int32_t p_lngNumero);
std::string strLongBAS_PAN(const std::string& p_strTexto);

}  // namespace KMV_FOR
}  // namespace QZTramites
