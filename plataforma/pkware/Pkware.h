#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plataforma {

// The PKWARE Data Compression Library implode format: a two-byte header (the
// literal mode, then the dictionary size code 4, 5 or 6 for 1024, 2048 or
// 4096 bytes), then a bit stream of literals and copies with fixed Huffman
// codes, closed by the end code. Both calls work on whole buffers in memory,
// never read or write outside them and keep no state between calls.

// How literals are written: as plain bytes, or with the fixed literal code
// (the library's "ASCII" mode, mode value 1).
enum class LiteralesPkware : int32_t { Binarios = 0, Codificados = 1 };

// The library's result codes.
enum class ResultadoPkware : int32_t {
  Correcto = 0,
  DiccionarioNoValido = 1,  // a dictionary size other than 1024, 2048, 4096
  ModoNoValido = 2,         // a literal mode other than 0 or 1
  DatosIncorrectos = 3,     // a malformed or truncated stream
  Abortado = 4,             // the data could not be read or written
};

// Compresses `datos` into `comprimido` (replacing its contents) with the
// given literal mode and dictionary size (1024, 2048 or 4096).
ResultadoPkware Implode(std::string_view datos, LiteralesPkware literales, uint32_t diccionario,
                        std::string& comprimido);

// Expands a whole stream into `datos` (replacing its contents). Accepts both
// literal modes and the three dictionary sizes; bytes after the end code are
// ignored. A bad header gives ModoNoValido or DiccionarioNoValido; a copy
// from before the start of the output, an invalid code, a missing end code
// or truncated input give DatosIncorrectos, with `datos` emptied.
ResultadoPkware Explode(std::string_view comprimido, std::string& datos);

}  // namespace plataforma
