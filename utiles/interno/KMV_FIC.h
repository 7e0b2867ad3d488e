#pragma once

#include <string>

namespace QZUtiles::KMV_FIC {

// Joins a folder and a file name with exactly one "\" between them, as the
// procedures core does. Both are trimmed first; an empty folder gives the
// name alone. It does not look at the disk. A run-time failure is shown in
// an information box and gives "".
std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strFichero);

}  // namespace QZUtiles::KMV_FIC
