#pragma once

#include <string>

#include "tramites/Exporta.h"

// File-name functions of the procedures.
namespace QZTRAMITES_API QZTramites {
namespace KMV_FIC {

// Joins a folder and a file name with exactly one "\" between them, both
// trimmed first; an empty folder gives the file name. Looks at no disk.
// Traps its failures (information box) and then answers an empty text.
std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strFichero);

}  // namespace KMV_FIC
}  // namespace QZTramites
