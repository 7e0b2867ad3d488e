/*
 * Implements text alignment, splitting and replacing, rounding, INI access, collection clearing
 * and a few system queries as free functions without shared state. Calls that reach the system
 * mostly run inside a trap that turns a raised error into the fallback given as its third
 * argument, while the simple comparisons and some of the text functions run directly. The
 * alignment functions share the small helpers at the top, and reading an INI section ends in the
 * general splitter. Positions passed to the platform's text functions count characters from 1.
 */
#include "base/FuncionesBasicas.h"

#include <cmath>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Ini.h"
#include "plataforma/Reloj.h"
#include "plataforma/Sistema.h"

namespace QZBase::FuncionesBasicas {

namespace pf = plataforma;

namespace {

constexpr const char* kModulo = "FuncionesBasicas";

// The runtime's arrays and counts of these functions are 16-bit.
constexpr int32_t kMaxEntero16 = 32767;

// A number text taken apart for alignment; ancho is the room left for the digits once the sign has
// taken its place.
struct NumeroConSigno {
  std::string signo;
  std::string cifras;
  int32_t ancho;
};

// For "-12" in 6 characters this gives "-", "12" and 5. A length of 0 with a sign gives a width of
// -1, which AjustarCifras has to accept.
NumeroConSigno SepararSigno(const std::string& texto, int16_t longitud) {
  const std::string primero = pf::Left(texto, 1);
  if (primero == "+" || primero == "-") return {primero, pf::Mid(texto, 2), longitud - 1};
  return {"", texto, longitud};
}

// Brings the digits to the width: fills with the first character of the fill
// text on the chosen side, or cuts keeping the other end. Leaves them as they
// are when that cannot be done.
std::string AjustarCifras(const std::string& cifras, int32_t ancho, const std::string& relleno,
                          bool rellenarIzquierda) {
  // Happens when the sign alone exceeds the requested length; the digits then stay whole.
  if (ancho < 0) return cifras;
  const int32_t largo = pf::Len(cifras);
  if (largo < ancho) {
    if (relleno.empty()) return cifras;
    const std::string fill = pf::String(ancho - largo, relleno);
    return rellenarIzquierda ? fill + cifras : cifras + fill;
  }
  // Reached also when the digits fit exactly, where the cut changes nothing. With width 3, "12345"
  // gives "345" when filling on the left and "123" when filling on the right.
  return rellenarIzquierda ? pf::Right(cifras, ancho) : pf::Left(cifras, ancho);
}

std::string AlinearNumero(const std::string& texto, int16_t longitud, const std::string& relleno,
                          bool derecha) {
  // The sign is put back after the fill, so "-12" in 6 with "0" becomes "-00012" and never
  // "000-12".
  const NumeroConSigno n = SepararSigno(texto, longitud);
  return n.signo + AjustarCifras(n.cifras, n.ancho, relleno, derecha);
}

// Puts `izquierda` and `derecha` fill characters on each side of the text.
std::string AlinearCadena(const std::string& texto, const std::string& relleno, int32_t izquierda,
                          int32_t derecha) {
  return pf::String(izquierda, relleno) + texto + pf::String(derecha, relleno);
}

// The cadena functions rely on this before AlinearCadena, so that the fill counts they pass are
// not negative.
bool NecesitaRelleno(const std::string& texto, int16_t longitud) {
  return pf::Len(texto) < longitud;
}

}  // namespace

void Parar(int32_t p_lngMilliseconds) {
  pf::Ejecutar(kModulo, "Parar", [&] { pf::Sleep(p_lngMilliseconds); });
}

std::string strGetTempPath() {
  return pf::Atrapar(kModulo, "strGetTempPath", std::string(),
                     [] { return pf::CarpetaTemporal(); });
}

// Nothing is looked up on disk: a name that is not blank comes back as it was given.
pf::Variant strGetShortFileName(const std::string& p_strFileName) {
  return pf::Atrapar(kModulo, "strGetShortFileName", pf::Variant(), [&] {
    if (booStrVacio(p_strFileName)) return pf::Variant();
    return pf::Variant(p_strFileName);
  });
}

bool booStrVacio(const std::string& p_strString) {
  // An empty text has no character to find, so it also gives npos. Tabs and line breaks count as
  // content.
  return p_strString.find_first_not_of(' ') == std::string::npos;
}

std::string strAddBS(const std::string& p_strPath) {
  // The whole path is upper-cased, so the result suits comparisons that ignore case but does not
  // keep the spelling given. A blank path becomes a single backslash.
  std::string ruta = pf::UCase(pf::Trim(p_strPath));
  if (ruta.empty() || ruta.back() != '\\') ruta += '\\';
  return ruta;
}

std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
  // The fallback is the text as received, so a failed alignment still leaves the caller with the
  // number.
  return pf::Atrapar(kModulo, "strAlinNumeroDer", p_strNumero,
                     [&] { return AlinearNumero(p_strNumero, p_intLong, p_strCarRelleno, true); });
}

std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
  return pf::Atrapar(kModulo, "strAlinNumeroIzq", p_strNumero,
                     [&] { return AlinearNumero(p_strNumero, p_intLong, p_strCarRelleno, false); });
}

std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
  // A negative length is answered before Left, Right or String could receive it.
  if (p_longitud < 0) return p_strCadena;
  if (!NecesitaRelleno(p_strCadena, p_longitud)) return pf::Left(p_strCadena, p_longitud);
  if (p_strCarRelleno.empty()) return p_strCadena;
  return AlinearCadena(p_strCadena, p_strCarRelleno, 0, p_longitud - pf::Len(p_strCadena));
}

std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
  if (p_longitud < 0) return p_strCadena;
  // Right alignment keeps the end of a text that is too long: "abcdef" in 4 gives "cdef", where
  // the left and centred versions give "abcd".
  if (!NecesitaRelleno(p_strCadena, p_longitud)) return pf::Right(p_strCadena, p_longitud);
  if (p_strCarRelleno.empty()) return p_strCadena;
  return AlinearCadena(p_strCadena, p_strCarRelleno, p_longitud - pf::Len(p_strCadena), 0);
}

std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
  if (p_longitud < 0) return p_strCadena;
  if (!NecesitaRelleno(p_strCadena, p_longitud)) return pf::Left(p_strCadena, p_longitud);
  if (p_strCarRelleno.empty()) return p_strCadena;
  const int32_t diferencia = p_longitud - pf::Len(p_strCadena);
  // The right part is half the difference rounded with ties to even, so an
  // odd difference of 1 or 5 puts the extra character on the left and 3 or 7
  // on the right, as the original did.
  const int32_t derecha = static_cast<int32_t>(pf::RedondearPar(diferencia / 2.0));
  return AlinearCadena(p_strCadena, p_strCarRelleno, diferencia - derecha, derecha);
}

double dblMax(double p_dblNumero1, double p_dblNumero2) {
  // If either comparison operand is NaN the test is false and the second number is returned, so
  // the result then depends on the order of the arguments.
  return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
  return p_dblNumero1 <= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

pf::Variant dblRound(double p_dblNumero, int16_t p_intDecimales) {
  const bool entero = std::floor(p_dblNumero) == p_dblNumero;
  // A whole number needs no rounding to zero or more decimals, and returning it here avoids a
  // multiplication that could overflow for large values. Negative decimals go on, since they round
  // to tens or hundreds: 1260 with -2 gives 1300.
  if (entero && p_intDecimales >= 0) return pf::Variant(p_dblNumero);
  const double factor = (!entero && p_intDecimales == 0) ? 1.0 : std::pow(10.0, p_intDecimales);
  const double t = p_dblNumero * factor;
  // An extreme count of decimals can make the factor infinite or zero, and dividing by it below
  // would give a meaningless number. NaN ends here too, because it is not equal to its own floor.
  if (!std::isfinite(t) || !std::isfinite(factor) || factor == 0.0) return pf::Variant();
  // Comparing the distance from the floor makes ties go upwards for both signs: 12.75 with 1
  // decimal goes 127.5, 127, 128 and gives 12.8, while -2.5 goes to -3 and then to -2.
  double i = std::floor(t);
  if (t - i >= 0.5) i += 1.0;
  return pf::Variant(i / factor);
}

double dblTruncar(double p_dblNumero, int16_t p_intDecimales) {
  if (std::floor(p_dblNumero) == p_dblNumero) return p_dblNumero;
  const double factor = std::pow(10.0, p_intDecimales);
  const double t = p_dblNumero * factor;
  if (!std::isfinite(t) || !std::isfinite(factor) || factor == 0.0) return p_dblNumero;
  // The floor moves negative numbers away from zero: -1.25 with 1 decimal goes from -12.5 to -13
  // and gives -1.3.
  return std::floor(t) / factor;
}

bool booExisteFile(const std::string& p_strFile) {
  return pf::Atrapar(kModulo, "booExisteFile", false, [&] {
    if (booStrVacio(p_strFile)) return false;
    // The attributes are not looked at; what matters is whether the call returns. If it raises an
    // error, the trap answers false.
    pf::GetAttr(p_strFile);
    return true;
  });
}

namespace {

// The key names of a section, each followed by a NUL. The buffer starts at
// 4,096 characters and grows while the call cuts the list (it then reports
// two characters less than the buffer), so that a long list never ends in
// a cut name. Past twice the longest text that can be split it stops: that
// list is refused by the split anyway.
uint32_t intLeerNombresIni(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::string& p_strNombres) {
  constexpr uint32_t kTope = 2 * (kMaxEntero16 + 1);
  uint32_t tamano = 4096;
  for (;;) {
    const uint32_t copiados = pf::GetPrivateProfileString(p_strSeccion, std::nullopt, "",
                                                          p_strNombres, tamano, p_strFichero);
    // A cut list in 4,096 characters reports 4,094, and 4,094 + 2 is not below 4,096, so the
    // buffer doubles. The sizes run up to 65,536, which means five calls at the most.
    if (copiados + 2 < tamano || tamano >= kTope) return copiados;
    tamano *= 2;
  }
}

}  // namespace

int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas) {
  return pf::Atrapar(kModulo, "INI_intLeerSeccion", int16_t{0}, [&] {
    // A missing file or section leaves no entries of an earlier call.
    p_strEntradas.clear();
    std::string nombres;
    const uint32_t copiados = intLeerNombresIni(p_strFichero, p_strSeccion, nombres);
    if (copiados == 0) return int16_t{0};
    // Keeping just the copied characters drops the final terminator of the list. Each name still
    // ends in its own NUL, and since the splitter adds no empty segment after a closing separator,
    // the count equals the number of names.
    return intTrocear(pf::Left(nombres, static_cast<int32_t>(copiados)), std::string(1, '\0'),
                      p_strEntradas);
  });
}

std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto) {
  // A trapped failure gives an empty text, not p_strDefecto; the default is used only by the
  // system call itself.
  return pf::Atrapar(kModulo, "INI_strLeerString", std::string(), [&] {
    std::string valor;
    // The buffer size limits the value, so a longer one comes back cut.
    const uint32_t copiados = pf::GetPrivateProfileString(p_strSeccion, p_strEntrada, p_strDefecto,
                                                          valor, 255, p_strFichero);
    return pf::Left(valor, static_cast<int32_t>(copiados));
  });
}

int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada,
                              const std::optional<std::string>& p_strValor) {
  return pf::Atrapar(kModulo, "INI_intEscribirString", int16_t{0}, [&] {
    // The comparison reduces any non-zero answer to 1, so callers see just 1 or 0, and a trapped
    // failure also gives 0.
    return int16_t{
        pf::WritePrivateProfileString(p_strSeccion, p_strEntrada, p_strValor, p_strFichero) != 0};
  });
}

int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino) {
  const auto trocear = [&]() -> std::optional<int16_t> {
    const int32_t largo = pf::Len(p_strLinea);
    // The destination is left untouched in this case, so the caller must go by the returned 0 and
    // not by the size of the vector. INI_intLeerSeccion clears its vector beforehand for that
    // reason among others.
    if (largo > kMaxEntero16) return 0;
    // An empty text gives count 0 but one empty element, so here too the count and the size
    // differ.
    p_strDestino.assign(1, "");
    if (largo == 0) return 0;
    // An empty separator would match everywhere without advancing: the whole
    // text is then one segment.
    if (p_strSeparador.empty()) {
      p_strDestino[0] = p_strLinea;
      return 1;
    }
    p_strDestino.clear();
    const int32_t largoSeparador = pf::Len(p_strSeparador);
    int32_t q = 0;
    // q is the number of characters already consumed. For "a--b" split at "--", the first match is
    // at 2, which stores "a" and sets q to 3; the next search finds nothing, so e becomes 5 and
    // "b" is stored. Neighbouring separators give an empty segment between them, but one at the
    // very end adds none: "a;;b;" gives "a", "" and "b".
    while (q < largo) {
      int32_t e = pf::InStr(q + 1, p_strLinea, p_strSeparador);
      if (e == 0) e = largo + 1;
      if (static_cast<int32_t>(p_strDestino.size()) == kMaxEntero16) break;
      p_strDestino.push_back(pf::Mid(p_strLinea, q + 1, e - q - 1));
      q = e + largoSeparador - 1;
    }
    return static_cast<int16_t>(p_strDestino.size());
  };
  // The optional tells a trapped failure apart from a genuine count of 0.
  if (const auto n = pf::Atrapar(kModulo, "intTrocear", std::optional<int16_t>(), trocear))
    return *n;
  // A failure gives the count of the segments reached so far.
  if (p_strDestino.empty()) p_strDestino.assign(1, "");
  return static_cast<int16_t>(p_strDestino.size());
}

std::string strGetWindowsDirectory() {
  return pf::Atrapar(kModulo, "strGetWindowsDirectory", std::string(),
                     [] { return pf::CarpetaWindows(); });
}

std::string strGetSystemDirectory() {
  return pf::Atrapar(kModulo, "strGetSystemDirectory", std::string(),
                     [] { return pf::CarpetaSistema(); });
}

int32_t lngBorrarColeccion(std::shared_ptr<pf::Collection>& p_col) {
  if (!p_col) return 0;
  // The items are removed before the pointer is dropped, so anyone else holding the same
  // collection finds it empty as well.
  const int32_t n = lngClearColeccion(p_col);
  p_col.reset();
  return n;
}

int32_t lngClearColeccion(const std::shared_ptr<pf::Collection>& p_col) {
  if (!p_col) return 0;
  const int32_t n = p_col->Count();
  // The collection counts from 1 and closes up after each removal, so the first item is removed n
  // times; advancing the index would skip items. A removal that fails is ignored, and the result
  // is still the count taken beforehand.
  for (int32_t i = 0; i < n; ++i) pf::Ignorar([&] { p_col->Remove(pf::Variant(int32_t{1})); });
  return n;
}

std::string strOemToAnsi(const std::string& p_strOEM) {
  // The text holds OEM bytes that were read as Windows-1252 characters. Encoding it back recovers
  // the bytes, which are then read as code page 850: byte 0x82, seen as a low quotation mark,
  // becomes "é".
  return pf::Atrapar(kModulo, "strOemToAnsi", p_strOEM,
                     [&] { return pf::DeCp850(pf::AWindows1252(p_strOEM)); });
}

std::string strAnsiToOem(const std::string& p_strANSI) {
  // The reverse trip: the result is not readable text but the code page 850 bytes shown as
  // Windows-1252 characters.
  return pf::Atrapar(kModulo, "strAnsiToOem", p_strANSI,
                     [&] { return pf::DeWindows1252(pf::ACp850(p_strANSI)); });
}

std::string strGetComputerName() {
  return pf::Atrapar(kModulo, "strGetComputerName", std::string(),
                     [] { return pf::NombreEquipo(); });
}

std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive,
                               int16_t p_intVeces) {
  if (p_strDonde.empty()) return "";
  // An empty search text would match at every position, so the text is returned whole.
  if (p_strOrigen.empty() || p_intVeces == 0) return p_strDonde;
  const auto modo = p_booCaseSensitive ? pf::VbCompareMethod::vbBinaryCompare
                                       : pf::VbCompareMethod::vbTextCompare;
  const int32_t largoNuevo = pf::Len(p_strDestino);
  const int32_t largoOrigen = pf::Len(p_strOrigen);
  std::string texto = p_strDonde;
  int32_t desde = 1;
  int32_t pasadas = 0;
  // The next search starts after the text just inserted, so a replacement
  // that contains the searched text is never searched again and the work is
  // bounded by the length of the text.
  while (p_intVeces < 0 || pasadas < p_intVeces) {
    const int32_t pos = pf::InStr(desde, texto, p_strOrigen, modo);
    ++pasadas;
    if (pos == 0) break;
    texto = pf::Left(texto, pos - 1) + p_strDestino + pf::Mid(texto, pos + largoOrigen);
    desde = pos + largoNuevo;
  }
  return texto;
}

bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) {
  // Both limits belong to the range, and reversed limits contain no value.
  return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

}  // namespace QZBase::FuncionesBasicas
