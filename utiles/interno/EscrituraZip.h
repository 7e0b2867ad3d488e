#pragma once

#include <string>
#include <vector>

#include "utiles/interno/ResultadoZip.h"

namespace QZUtiles::interno {

// Makes the zip archive `archivo` (a path as the system writes it) from the
// listed regular files, each deflated under its own name without folders,
// encrypted when `contrasena` is not empty (its bytes as BytesContrasena
// gives them). The archive is built in a temporary file beside the target
// and renamed over it only when complete, so a failure leaves any earlier
// archive as it was; a replaced archive keeps its mode. A file listed twice
// goes in once. Returns a ResultadoZip; never raises.
int32_t CrearArchivoZip(const std::string& archivo, const std::vector<std::string>& rutas,
                        const std::string& contrasena, CifradoZip cifrado);

}  // namespace QZUtiles::interno
