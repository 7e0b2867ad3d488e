/*
 * Passes each call of the class on to a free function of the same name, in FuncionesBasicas or,
 * for the two members about running programs, in WinApiGetWinHandle. Nothing is converted, stored
 * or trapped on the way, so results, fallbacks and raised errors arrive exactly as those functions
 * give them. A change of behaviour belongs in the free functions, because the library's other
 * classes call them without passing through here.
 */
#include "base/General.h"

#include "base/FuncionesBasicas.h"
#include "base/WinApiGetWinHandle.h"

namespace QZBase {

namespace fb = FuncionesBasicas;

// The fb:: prefix is essential in these members: inside the class the bare name finds the member
// itself, which would then call itself without end.
void General::Parar(int32_t p_lngMilliseconds) const { fb::Parar(p_lngMilliseconds); }

std::string General::strGetTempPath() const { return fb::strGetTempPath(); }

// A blank name gives the empty Variant, which is not the same as an empty text.
plataforma::Variant General::strGetShortFileName(const std::string& p_strFileName) const {
  return fb::strGetShortFileName(p_strFileName);
}

bool General::booStrVacio(const std::string& p_strString) const {
  return fb::booStrVacio(p_strString);
}

std::string General::strAddBS(const std::string& p_strPath) const {
  return fb::strAddBS(p_strPath);
}

// The fill is always passed on, so the default that applies is the one in this class. "-7" in 4
// with "0" gives "-007".
std::string General::strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) const {
  return fb::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
}

// The fill follows the digits: "-7" in 4 with a space gives "-7" and two spaces.
std::string General::strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) const {
  return fb::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
}

std::string General::strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) const {
  return fb::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
}

// "ab" in 5 has 3 characters to fill: half is 1.5, which rounds to 2 on the right and leaves 1 on
// the left.
std::string General::strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) const {
  return fb::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
}

std::string General::strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) const {
  return fb::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
}

double General::dblMax(double p_dblNumero1, double p_dblNumero2) const {
  return fb::dblMax(p_dblNumero1, p_dblNumero2);
}

double General::dblMin(double p_dblNumero1, double p_dblNumero2) const {
  return fb::dblMin(p_dblNumero1, p_dblNumero2);
}

plataforma::Variant General::dblRound(double p_dblNumero, int16_t p_intDecimales) const {
  return fb::dblRound(p_dblNumero, p_intDecimales);
}

// A whole number comes back as it is, while 2.75 with 1 decimal gives 2.7.
double General::dblTruncar(double p_dblNumero, int16_t p_intDecimales) const {
  return fb::dblTruncar(p_dblNumero, p_intDecimales);
}

bool General::booExisteFile(const std::string& p_strFile) const {
  return fb::booExisteFile(p_strFile);
}

// The vector is the caller's own, and earlier contents are discarded even when the section yields
// no names.
int16_t General::INI_intLeerSeccion(const std::string& p_strFichero,
                                    const std::string& p_strSeccion,
                                    std::vector<std::string>& p_strEntradas) const {
  return fb::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
}

std::string General::INI_strLeerString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::string& p_strDefecto) const {
  return fb::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
}

int16_t General::INI_intEscribirString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::optional<std::string>& p_strValor) const {
  return fb::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
}

// The return value, not the size of p_strDestino, tells how many segments are valid: an empty line
// returns 0 yet leaves one empty element.
int16_t General::intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                            std::vector<std::string>& p_strDestino) const {
  return fb::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
}

std::string General::strGetWindowsDirectory() const { return fb::strGetWindowsDirectory(); }

std::string General::strGetSystemDirectory() const { return fb::strGetSystemDirectory(); }

// The pointer travels by reference through both calls, so the reset reaches the caller's variable;
// a copy made here would leave the caller holding the emptied collection.
int32_t General::lngBorrarColeccion(std::shared_ptr<plataforma::Collection>& p_col) const {
  return fb::lngBorrarColeccion(p_col);
}

// A null pointer counts as an empty collection and gives 0.
int32_t General::lngClearColeccion(const std::shared_ptr<plataforma::Collection>& p_col) const {
  return fb::lngClearColeccion(p_col);
}

std::string General::strOemToAnsi(const std::string& p_strOEM) const {
  return fb::strOemToAnsi(p_strOEM);
}

std::string General::strAnsiToOem(const std::string& p_strANSI) const {
  return fb::strAnsiToOem(p_strANSI);
}

std::string General::strGetComputerName() const { return fb::strGetComputerName(); }

bool General::booIsAppRunning(int32_t p_hInstanceShell) const {
  return WinApiGetWinHandle::booIsAppRunning(p_hInstanceShell);
}

int32_t General::lngGetWinHandle(int32_t p_hInstanceShell) const {
  return WinApiGetWinHandle::lngGetWinHandle(p_hInstanceShell);
}

// No trap is added here, so a failure in the text functions reaches whoever called the object.
std::string General::strSustituirString(const std::string& p_strDonde,
                                        const std::string& p_strOrigen,
                                        const std::string& p_strDestino, bool p_booCaseSensitive,
                                        int16_t p_intVeces) const {
  return fb::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                p_intVeces);
}

// With limits 1 and 5, both 1 and 5 are inside; with limits 5 and 1 the answer is false for any
// value.
bool General::booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) const {
  return fb::booBetween(p_intValor, p_intInicio, p_intFinal);
}

}  // namespace QZBase
