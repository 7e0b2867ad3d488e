#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plataforma/Exporta.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// How the system reads the numbers and amounts a user types, and how it
// writes them back, with the separators of Configuracion.h (Spanish: ","
// for decimals, "." for thousands).
//
// A typed number is an optional sign ("+" or "-") followed by digits and
// separators; blanks around it do not count.
// - With the decimal separator: it appears once; the digits before it may be
//   grouped by the thousands separator, in groups of three after the first.
// - Without it, a single full stop is the decimal point: it is what the
//   numeric keypad types, and it is how stored numbers are written, so
//   "12.50" is twelve and a half and never 1250.
// - Without it, two or more thousands separators group the integer digits.
// At least one digit is needed. Anything else ("1,2,3", "12,,5", ",", "abc",
// "1.23,4", "1,234.5") is not a number and is refused, never read as
// another one.
struct NumeroTecleado {
  std::string strSigno;    // "", "+" or "-", as typed
  std::string strEntero;   // integer digits as typed (may be empty: ",5")
  std::string strDecimal;  // decimal digits as typed

  bool booNegativo() const { return strSigno == "-"; }
  // The stored form: "-" when negative, the integer digits (at least "0"),
  // and "." with the decimal digits when there are any.
  std::string strX() const;
  double dblValor() const;
  // As an amount, exact to four decimals (the fifth rounds half away from
  // zero); raises 6 beyond the range of an amount.
  Currency curValor() const;
};

std::optional<NumeroTecleado> LeerNumeroTecleado(const std::string& texto);

// The mark that separates the decimals of a text that may be partly typed:
// the decimal separator when the text holds it; otherwise a full stop when it
// holds exactly one; otherwise the decimal separator (the text has no
// decimals). The same decision as LeerNumeroTecleado.
std::string SeparadorDecimalDe(const std::string& texto);

// The parts of a text that may be partly typed or mistyped, split at the
// mark SeparadorDecimalDe gives: the sign when the text begins with one, the
// digits before the mark and the digits after it; every other character
// (signs, blanks, thousands marks, letters) is skipped.
NumeroTecleado TrocearNumeroTecleado(const std::string& texto);

// True for a number in stored form: an optional "-" or "+", digits, and
// optionally "." with more digits; at least one digit.
bool EsNumeroAlmacenado(const std::string& texto);

// Where an exact quotient goes when it lies halfway between two results:
// away from zero (as the format of an amount shows it), towards plus
// infinity, or to the even one.
enum class Mitad { AlejadaDelCero, HaciaArriba, AlPar };

// The amount times `multiplicador` divided by `divisor` (greater than 0;
// raises 5 otherwise), on exact steps of 128 bits, to a whole number of
// ten-thousandths, a half going by `mitad`. Raises 6 when the result is
// beyond the range of an amount. The one arithmetic of amounts that needs
// more than 64 bits.
Currency MultiplicarImporte(Currency importe, int64_t multiplicador, int64_t divisor, Mitad mitad);

// Rounds an amount to the given decimals (0 to 4), a half going by `mitad`;
// raises 6 when the rounded amount is beyond the range. The one rounding of
// amounts.
Currency RedondearImporte(Currency importe, int decimales, Mitad mitad = Mitad::AlejadaDelCero);
// The double form raises 6 beyond the range of an amount.
double RedondearImporte(double importe, int decimales);

// Writes an amount rounded to its decimals with the decimal separator, and
// the integer digits grouped by the thousands separator when conMiles.
std::string EscribirImporte(Currency importe, int decimales, bool conMiles = true);

}  // namespace plataforma
