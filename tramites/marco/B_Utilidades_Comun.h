#pragma once

#include <cstdint>
#include <string>

#include "tramites/Exporta.h"

// INI files of the procedures, addressed by a folder that may be the
// Windows folder ("($WINDIR)"), whatever its case.
namespace QZTRAMITES_API QZTramites {
namespace B_Utilidades_Comun {

// Returns the path of an INI file: the folder ("($WINDIR)" the Windows
// folder, empty the current folder) with one "\" and the file name.
std::string strRutaIni(const std::string& p_strCarpeta, const std::string& p_strFichero);
// Returns the Windows folder of the platform.
std::string strDirectorioWindows();
// Returns the first p_lngLongitud characters of the buffer; "" for 0 or less.
std::string strCortarBuffer(const std::string& p_strBuffer, int32_t p_lngLongitud);
// Returns the key's value (at most 1023 characters), or the default when the
// file, section or key is missing. A failure shows a box titled "Leer INI"
// and answers an empty text.
std::string strLeerIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                       const std::string& p_strSeccion, const std::string& p_strClave,
                       const std::string& p_strDefecto);
// Writes the key, creating file and section as needed; the file is replaced
// whole, never left half written. A value (or section or key) holding a line
// break is refused and nothing is written: a box titled "Escribir INI" says
// so, as it does for any other failure.
void EscribirIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                 const std::string& p_strSeccion, const std::string& p_strClave,
                 const std::string& p_strValor);

}  // namespace B_Utilidades_Comun
}  // namespace QZTramites

namespace QZTRAMITES_API QZTramites {
namespace B_Utilidades_Comun {

// Moves the focus of the active form to its next tab stop, as the Tab key
// would, and discards the key that asked for it (KeyAscii becomes 0). The
// forms call it for Enter. A failure shows its description, a line break,
// "en B_Utilidades_Comun.EnviarTecla_Tab." and a line break in an
// information box titled "Error"; the key is discarded all the same.
void EnviarTecla_Tab(int16_t& KeyAscii);

// Fits a text to a width in characters: trailing blanks go; a whole number
// (type 33) loses its sign, keeps its rightmost digits when too long and is
// filled with "0"; other types keep their leftmost characters and are filled
// with blanks. Alignment 10 fills on the left, 11 on the right, 12 on both
// sides; any other adds nothing. A failure shows a box titled "Imprimir
// Informe: strJustificar" and answers what was fitted so far.
std::string strJustificar(const std::string& p_strTexto, int32_t p_lngTipo, int32_t p_lngAlineacion,
                          int32_t p_lngAncho);

}  // namespace B_Utilidades_Comun
}  // namespace QZTramites
