#pragma once

#include <cstdint>
#include <string_view>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The file calls of the PKWARE Data Compression Library that the system
// makes, over the implode codec (Pkware.h) and the file layer. Handles are
// 32-bit numbers; -1 is a file that could not be opened or created. None of
// them raises; results are the library's codes (ResultadoPkware): 0 success,
// 1 bad dictionary size, 2 bad mode, 3 malformed data, 4 read or write failure.

// Creates (or empties) a destination file for writing.
int32_t PKCreateFile(std::string_view ruta);
// Opens an existing file for reading.
int32_t PKOpenFile(std::string_view ruta);
// Closes a handle; -1, 0 and handles already closed are ignored.
void PKCloseFile(int32_t manejador);
// Both calls stream through the codec's bounded buffers.
// Compresses the rest of the source into the destination with the dictionary
// size (1024, 2048, 4096) and the literal mode (0 plain, 1 coded). The two
// referenced values are set to 0 and otherwise unused. An unknown handle
// gives 4.
int32_t PKCompressH2H(int32_t origen, int32_t destino, int32_t diccionario, int32_t modo,
                      int32_t& reservado1, int32_t& reservado2);
// Expands a compressed file into a destination that is created or
// overwritten only when the whole stream is sound.
int32_t PKExtractFile2File(std::string_view origen, std::string_view destino, int32_t& reservado);

}  // namespace plataforma
