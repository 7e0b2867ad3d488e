/*
 * Reads typed numbers into strings of digits, and rounds, scales and writes amounts held as whole
 * ten-thousandths in 64 bits. Reading first decides which mark is the decimal one, then checks the
 * grouping of the integer digits; conversion to a value comes later, from the digits kept.
 * Rounding goes through one integer quotient routine, which the scaling and the writing of amounts
 * also rely on, so halves are decided in a single place.
 */
#include "plataforma/Numeros.h"

#include <cstdint>
#include <cstdlib>

#include "plataforma/Cadenas.h"
#include "plataforma/Configuracion.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace plataforma {

namespace {

bool SoloDigitos(const std::string& texto) {
  return texto.find_first_not_of("0123456789") == std::string::npos;
}

size_t Apariciones(const std::string& texto, const std::string& marca) {
  // An empty mark is found at every position and would never advance the search.
  if (marca.empty()) return 0;
  size_t n = 0;
  for (size_t p = texto.find(marca); p != std::string::npos;
       p = texto.find(marca, p + marca.size()))
    ++n;
  return n;
}

// The integer digits of a text grouped by the thousands separator: the first
// group holds one to three digits and every other one exactly three.
std::optional<std::string> Desagrupar(const std::string& texto, const std::string& miles) {
  if (miles.empty() || texto.find(miles) == std::string::npos) {
    if (!SoloDigitos(texto)) return std::nullopt;
    return texto;
  }
  std::string digitos;
  size_t inicio = 0;
  bool primero = true;
  while (true) {
    const size_t fin = texto.find(miles, inicio);
    const std::string grupo =
        texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    if (!SoloDigitos(grupo)) return std::nullopt;
    // With "." as the mark, "1.234.567" gives the groups 1, 234 and 567 and returns "1234567";
    // "1234.567" fails on its first group and "1.23" on its last. An empty group, from two marks
    // in a row, fails as well.
    if (primero ? (grupo.empty() || grupo.size() > 3) : grupo.size() != 3) return std::nullopt;
    digitos += grupo;
    primero = false;
    if (fin == std::string::npos) break;
    inicio = fin + miles.size();
  }
  return digitos;
}

int64_t Potencia10(int n) {
  int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

int Acotar(int decimales) { return decimales < 0 ? 0 : (decimales > 4 ? 4 : decimales); }

// The quotient of n by d (greater than 0), its remainder rounded by `mitad`.
// Neither the remainder nor its double can overflow, as both stay below 2d.
template <class T>
T CocienteRedondeado(T n, T d, Mitad mitad) {
  // Division truncates towards zero and the remainder takes the sign of n, so rounding only has to
  // decide whether to move one step further from zero.
  const T cociente = n / d;
  const T resto = n % d;
  if (resto == 0) return cociente;
  const T doble = (resto < 0 ? -resto : resto) * 2;
  // The sign comes from the remainder because a quotient of 0 has none: -1 / 2 leaves 0 and -1,
  // and must still be able to go to -1.
  const bool negativo = resto < 0;
  bool alejar = false;
  switch (mitad) {
    case Mitad::AlejadaDelCero:
      alejar = doble >= d;
      break;
    case Mitad::HaciaArriba:
      // Towards plus infinity, a negative half stays at the truncated quotient: -5 / 2 gives -2,
      // while 5 / 2 gives 3. AlejadaDelCero gives -3 and 3.
      alejar = negativo ? doble > d : doble >= d;
      break;
    case Mitad::AlPar:
      // An exact half moves only from an odd quotient: 5 / 2 stays at 2 and 7 / 2 goes to 4.
      alejar = doble > d || (doble == d && cociente % 2 != 0);
      break;
  }
  if (!alejar) return cociente;
  return negativo ? cociente - 1 : cociente + 1;
}

}  // namespace

std::string NumeroTecleado::strX() const {
  std::string x = booNegativo() ? "-" : "";
  x += strEntero.empty() ? "0" : strEntero;
  if (!strDecimal.empty()) x += "." + strDecimal;
  return x;
}

double NumeroTecleado::dblValor() const { return Val(strX()); }

Currency NumeroTecleado::curValor() const {
  // Padding guarantees four decimals to append to the integer digits and a fifth to round by. "12"
  // and "34567" build 123456, and the 7 lifts it to 123457, that is 12.3457. Digits after the
  // fifth cannot change a half rounded away from zero.
  const std::string decimales = (strDecimal + "00000").substr(0, 5);
  int64_t valor = 0;
  auto sumar = [&](int64_t por, int64_t mas) {
    // Tested before multiplying, because signed overflow is undefined behaviour.
    if (valor > (INT64_MAX - mas) / por) Raise(vbErrDesbordamiento);
    valor = valor * por + mas;
  };
  for (char c : strEntero + decimales.substr(0, 4)) sumar(10, c - '0');
  if (decimales[4] >= '5') sumar(1, 1);
  return Currency{booNegativo() ? -valor : valor};
}

std::string SeparadorDecimalDe(const std::string& texto) {
  const std::string& decimal = Regional().separadorDecimal;
  if (!decimal.empty() && texto.find(decimal) != std::string::npos) return decimal;
  // Two or more full stops cannot be a decimal point, so "1.234.567" keeps the regional mark and
  // is left to the grouping check.
  if (Apariciones(texto, ".") == 1) return ".";
  return decimal;
}

std::optional<NumeroTecleado> LeerNumeroTecleado(const std::string& texto) {
  std::string cuerpo = Trim(texto);
  NumeroTecleado numero;
  if (!cuerpo.empty() && (cuerpo[0] == '+' || cuerpo[0] == '-')) {
    numero.strSigno = cuerpo.substr(0, 1);
    cuerpo.erase(0, 1);
  }
  const std::string separador = SeparadorDecimalDe(cuerpo);
  // Only the first mark splits the text; a second one stays among the decimals and fails the digit
  // check, as in "1,2,3".
  const size_t posicion = separador.empty() ? std::string::npos : cuerpo.find(separador);
  std::string entero = cuerpo.substr(0, posicion);
  if (posicion != std::string::npos) {
    numero.strDecimal = cuerpo.substr(posicion + separador.size());
    if (!SoloDigitos(numero.strDecimal)) return std::nullopt;
  }
  // A full stop read as the decimal point groups nothing.
  const std::string miles =
      separador == Regional().separadorMiles ? std::string() : Regional().separadorMiles;
  const auto digitos = Desagrupar(entero, miles);
  if (!digitos) return std::nullopt;
  numero.strEntero = *digitos;
  // Desagrupar accepts an empty text so that ",5" can be read; a lone sign or mark is refused
  // here.
  if (numero.strEntero.empty() && numero.strDecimal.empty()) return std::nullopt;
  return numero;
}

NumeroTecleado TrocearNumeroTecleado(const std::string& texto) {
  NumeroTecleado partes;
  const std::string limpio = Trim(texto);
  if (limpio.empty()) return partes;
  if (limpio[0] == '+' || limpio[0] == '-') partes.strSigno = limpio.substr(0, 1);
  const std::string separador = SeparadorDecimalDe(limpio);
  bool enDecimales = false;
  // Nothing is refused in this loop: "1,2,3" with a decimal comma gives "1" and "23", since digits
  // after a second mark remain decimals. The sign was taken above, so here it is skipped like any
  // other character.
  for (size_t i = 0; i < limpio.size(); ++i) {
    const char c = limpio[i];
    if (c >= '0' && c <= '9') {
      (enDecimales ? partes.strDecimal : partes.strEntero) += c;
    } else if (!separador.empty() && limpio.compare(i, separador.size(), separador) == 0) {
      enDecimales = true;
    }
  }
  return partes;
}

bool EsNumeroAlmacenado(const std::string& texto) {
  std::string cuerpo = texto;
  if (!cuerpo.empty() && (cuerpo[0] == '+' || cuerpo[0] == '-')) cuerpo.erase(0, 1);
  // Blanks are not trimmed and regional marks are not consulted. A second full stop falls into the
  // decimal part and fails; ".5" and "5." pass, "." does not.
  const size_t punto = cuerpo.find('.');
  const std::string entero = cuerpo.substr(0, punto);
  const std::string decimal = punto == std::string::npos ? std::string() : cuerpo.substr(punto + 1);
  return SoloDigitos(entero) && SoloDigitos(decimal) && !(entero.empty() && decimal.empty());
}

Currency MultiplicarImporte(Currency importe, int64_t multiplicador, int64_t divisor, Mitad mitad) {
  if (divisor <= 0) Raise(vbErrLlamadaNoValida);
  // The product of two 64-bit values always fits in 128 bits.
  const __int128 producto = static_cast<__int128>(importe.valor) * multiplicador;
  const __int128 cociente = CocienteRedondeado<__int128>(producto, divisor, mitad);
  // The range is checked while the quotient still has 128 bits, because the cast below would
  // silently drop the high ones.
  if (cociente > INT64_MAX || cociente < INT64_MIN) Raise(vbErrDesbordamiento);
  return Currency{static_cast<int64_t>(cociente)};
}

Currency RedondearImporte(Currency importe, int decimales, Mitad mitad) {
  // The step is one unit of the last decimal kept, in ten-thousandths. For two decimals it is 100:
  // 12350 (1.2350) gives 123 remainder 50, goes to 124 and returns 12400.
  const int64_t paso = Potencia10(4 - Acotar(decimales));
  if (paso == 1) return importe;
  Currency redondeado;
  // Rounding can leave the range even though the amount was inside it: the largest amount, rounded
  // to no decimals, goes up past INT64_MAX when multiplied back.
  if (__builtin_mul_overflow(CocienteRedondeado<int64_t>(importe.valor, paso, mitad), paso,
                             &redondeado.valor)) {
    Raise(vbErrDesbordamiento);
  }
  return redondeado;
}

// Through the amount's own fixed point: a double written with four decimals
// or fewer is read as it was written before its halves are rounded.
double RedondearImporte(double importe, int decimales) {
  return DoubleDesdeCurrency(RedondearImporte(CurrencyDesdeDouble(importe), decimales));
}

std::string EscribirImporte(Currency importe, int decimales, bool conMiles) {
  decimales = Acotar(decimales);
  const int64_t unidades = RedondearImporte(importe, decimales).valor / Potencia10(4 - decimales);
  const bool negativo = unidades < 0;
  // Adding 1 before negating keeps the lowest 64-bit value representable; the 1 is given back in
  // unsigned arithmetic.
  const uint64_t absoluto =
      negativo ? static_cast<uint64_t>(-(unidades + 1)) + 1 : static_cast<uint64_t>(unidades);
  const uint64_t escala = static_cast<uint64_t>(Potencia10(decimales));
  const std::string enteros = std::to_string(absoluto / escala);
  const auto& regional = Regional();
  std::string texto;
  for (size_t i = 0; i < enteros.size(); ++i) {
    // A mark goes wherever a multiple of three digits remains: before the 2 and the 5 in 1234567.
    if (conMiles && i > 0 && (enteros.size() - i) % 3 == 0) texto += regional.separadorMiles;
    texto += enteros[i];
  }
  if (decimales > 0) {
    std::string resto = std::to_string(absoluto % escala);
    // Restores the leading zeros lost as a number: a remainder of 5 with two decimals is written
    // "05".
    resto.insert(0, static_cast<size_t>(decimales) - resto.size(), '0');
    texto += regional.separadorDecimal + resto;
  }
  // The sign follows the rounded value, so -0.004 with two decimals carries no "-".
  return (negativo ? "-" : "") + texto;
}

}  // namespace plataforma
