#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Variant.h"

// The plain functions behind the members of General, called directly by the
// other classes of QZBase. Texts are UTF-8 and counted in characters. Every
// function traps its own failures and returns its fallback, except
// strSustituirString, whose failures reach the caller.
namespace QZBase {
namespace QZBASE_API FuncionesBasicas {

// Waits that many milliseconds; errors ignored.
void Parar(int32_t p_lngMilliseconds);
// The temporary folder with its trailing backslash; "" on failure.
std::string strGetTempPath();
// An existing path gives itself, a missing one the name unchanged, a blank
// name the empty value (there are no short names here).
plataforma::Variant strGetShortFileName(const std::string& p_strFileName);
// True when the text is empty or made only of spaces.
bool booStrVacio(const std::string& p_strString);
// Trimmed, upper-cased, with a trailing backslash.
std::string strAddBS(const std::string& p_strPath);

// Right- or left-align a number text in p_intLong characters: a leading "+"
// or "-" stays in front and counts in the length; the digits are filled with
// the first character of p_strCarRelleno, or cut (keeping their last
// characters when aligned right, their first ones when aligned left). When
// the fill or the cut cannot be made, give the sign and the digits unchanged.
std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno = "0");
std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno = "0");
std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");
std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");
std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");

double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Rounds half towards plus infinity; the empty value when the double range is
// left.
plataforma::Variant dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
// Cuts towards minus infinity; the number unchanged on failure.
double dblTruncar(double p_dblNumero, int16_t p_intDecimales = 0);

bool booExisteFile(const std::string& p_strFile);

// Fills p_strEntradas with the key names of the section in file order
// (element 1 of the system's array is p_strEntradas[0]) and returns their count.
int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas);
std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto);
// The absent text (std::nullopt) removes the key; non-zero when written.
int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada,
                              const std::optional<std::string>& p_strValor);

// Splits at the separator; element 1 of the system's array is p_strDestino[0].
int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino);

std::string strGetWindowsDirectory();
std::string strGetSystemDirectory();

// Empties the collection, then leaves the caller without it.
int32_t lngBorrarColeccion(std::shared_ptr<plataforma::Collection>& p_col);
// Empties the collection; returns the number of items there were.
int32_t lngClearColeccion(const std::shared_ptr<plataforma::Collection>& p_col);

std::string strOemToAnsi(const std::string& p_strOEM);
std::string strAnsiToOem(const std::string& p_strANSI);
std::string strGetComputerName();

std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive = true,
                               int16_t p_intVeces = 1);
bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal);

}  // namespace FuncionesBasicas
}  // namespace QZBase
