#pragma once

#include <string>

namespace QZTramites::herramientas {

// The page layouts of the procedure documents, described once: the
// definition file of the printed-form engine and the page images drawn to
// match it come from the same tables, so that every field lands in its box.
// The definition file's text (system code page not applied: plain UTF-8).
std::string TextoDefiniciones();
// Writes `carpeta`/_PRN/DEF_IMP_WJ.TXT (in the system's code page), the eight
// page images and the draft background BOR.BMP into `carpeta`/_WMF.
void GenerarHojas(const std::string& carpeta);

}  // namespace QZTramites::herramientas
