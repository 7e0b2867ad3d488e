/*
 * Offers the library's general functions as one object that the factory can create by name and
 * return through its Objeto base. All members are const and there are no fields, so they can be
 * called in any order and one instance serves as well as another. Results come back as return
 * values, in the vectors and pointers the caller passes, or in the INI file written. The default
 * arguments repeat those of FuncionesBasicas.h, and the two sets must be kept equal or the same
 * call would behave differently by each route.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// The global object of general functions: plain functions on texts, numbers,
// paths, INI files, keyed collections and a few questions to the operating
// system. It holds no state; each member forwards to FuncionesBasicas (or
// WinApiGetWinHandle). No member shows a message; each traps its failures and
// returns its fallback, except strSustituirString.
class General : public plataforma::Objeto {
 public:
  void Parar(int32_t p_lngMilliseconds) const;
  std::string strGetTempPath() const;
  plataforma::Variant strGetShortFileName(const std::string& p_strFileName) const;
  bool booStrVacio(const std::string& p_strString) const;
  std::string strAddBS(const std::string& p_strPath) const;
  // The default fill suits this side: "7" in 3 becomes "007".
  std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                               const std::string& p_strCarRelleno = "0") const;
  // With the default fill the zeros go after the digits, so "7" in 3 becomes "700"; pass a space
  // to keep the value readable.
  std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                               const std::string& p_strCarRelleno = "0") const;
  std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                               const std::string& p_strCarRelleno = " ") const;
  std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                               const std::string& p_strCarRelleno = " ") const;
  std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                               const std::string& p_strCarRelleno = " ") const;
  double dblMax(double p_dblNumero1, double p_dblNumero2) const;
  double dblMin(double p_dblNumero1, double p_dblNumero2) const;
  // Returns a Variant because the result can be empty, so check for that before using it as a
  // number.
  plataforma::Variant dblRound(double p_dblNumero, int16_t p_intDecimales = 0) const;
  double dblTruncar(double p_dblNumero, int16_t p_intDecimales = 0) const;
  bool booExisteFile(const std::string& p_strFile) const;
  // A result of 0 can mean a missing file, a missing section or a trapped failure; they are not
  // told apart.
  int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                             std::vector<std::string>& p_strEntradas) const;
  std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                const std::string& p_strEntrada,
                                const std::string& p_strDefecto) const;
  // An empty text writes an empty value, whereas std::nullopt deletes the key.
  int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                const std::string& p_strEntrada,
                                const std::optional<std::string>& p_strValor) const;
  int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                     std::vector<std::string>& p_strDestino) const;
  std::string strGetWindowsDirectory() const;
  std::string strGetSystemDirectory() const;
  // Takes a reference to the pointer because it leaves it null; lngClearColeccion keeps the
  // caller's collection usable.
  int32_t lngBorrarColeccion(std::shared_ptr<plataforma::Collection>& p_col) const;
  int32_t lngClearColeccion(const std::shared_ptr<plataforma::Collection>& p_col) const;
  std::string strOemToAnsi(const std::string& p_strOEM) const;
  std::string strAnsiToOem(const std::string& p_strANSI) const;
  std::string strGetComputerName() const;
  bool booIsAppRunning(int32_t p_hInstanceShell) const;
  int32_t lngGetWinHandle(int32_t p_hInstanceShell) const;
  // Raises the run-time errors of its work to the caller.
  std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                                 const std::string& p_strDestino, bool p_booCaseSensitive = true,
                                 int16_t p_intVeces = 1) const;
  bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) const;
};

}  // namespace QZBase
