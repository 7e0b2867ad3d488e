#pragma once

#include <string>

namespace plataforma::interno {

// Twips that the printable area loses at each edge of the paper: setting
// QZ_MARGEN_IMPRESORA (a whole number from 0 to 2000), default 283 (5 mm).
double MargenImpresora();

// The folder (a path of this machine) where the PDF printer writes: setting
// QZ_PDFDIR (written either way, Rutas.h), default the user's documents
// folder, or the home folder when there is none.
std::string CarpetaPdf();

}  // namespace plataforma::interno
