#pragma once

#include <cstdint>
#include <string>

#include "utiles/interno/ResultadoZip.h"

namespace QZUtiles::interno {

// Reading and extraction of zip archives (paths as the system writes them).
// Entry names are UTF-8, read as CP437 when the archive does not mark them
// as UTF-8. Each call opens the archive anew; none raises: each returns a
// ResultadoZip.

int32_t ContarEntradas(const std::string& archivo, int32_t& entradas);
// The name of the entry at `indice` (from 0).
int32_t NombreEntrada(const std::string& archivo, int32_t indice, std::string& nombre);
// Writes every entry (stored or deflated, plain or encrypted with either
// traditional PKWARE or AES) under `destino`, creating the folders of the
// names. Every name, the password and every target are checked before
// anything is written: an absolute name, a drive letter, a ".." step, a
// control character or a link refuses the whole archive. Each file is
// written only once its entry has been read whole and its CRC checked.
int32_t ExtraerArchivoZip(const std::string& archivo, const std::string& contrasena,
                          const std::string& destino);

}  // namespace QZUtiles::interno
