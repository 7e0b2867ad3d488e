#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plataforma::interno {

// A number read from a text, kept exactly: the value is
// (negativo ? -1 : 1) * digitos * 10^exponente. `digitos` has no leading or
// trailing zeros; zero has no digits.
struct NumeroDecimal {
  bool negativo = false;
  std::string digitos;
  int64_t exponente = 0;
};

// Reads a whole text as a number written by the regional settings: blanks
// around it, a sign, digits with thousands separators after the first digit,
// one decimal separator, an exponent (E or D), or "&H"/"&O" integers.
// Returns nothing when the text is not a number.
std::optional<NumeroDecimal> LeerNumeroRegional(std::string_view texto, std::string_view decimal,
                                                std::string_view miles);

// Reads the number at the start of the text as the runtime's Val does.
NumeroDecimal LeerNumeroVal(std::string_view texto);

// The number times 10^escala, rounded to the nearest integer with ties to
// the even one; nothing when it does not fit in 64 bits.
std::optional<int64_t> EnteroEscalado(const NumeroDecimal& n, int escala);

// The nearest double; nothing beyond the range of a double (a magnitude too
// small to hold reads as 0).
std::optional<double> ADouble(const NumeroDecimal& n);

// Builds the exact number of an integer.
NumeroDecimal DesdeEntero(int64_t n);

}  // namespace plataforma::interno
