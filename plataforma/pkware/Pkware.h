#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The PKWARE Data Compression Library implode format: a two-byte header (the
// literal mode, then the dictionary size code 4, 5 or 6 for 1024, 2048 or
// 4096 bytes), then a bit stream of literals and copies with fixed Huffman
// codes, closed by the end code. The codec streams: it reads and writes
// through bounded buffers (kBufferPkware), so its memory does not grow with
// the size of the data or of its expansion. No call keeps state between calls.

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

// The largest buffer the codec holds for its input or its output.
inline constexpr size_t kBufferPkware = size_t{1} << 20;

// Where the codec reads: fills up to `maximo` bytes at `destino` and returns
// how many, 0 at the end of the data. A failure is raised (any exception).
using FuentePkware = std::function<size_t(char* destino, size_t maximo)>;
// Where the codec writes; each piece is at most kBufferPkware bytes. A
// failure is raised.
using SumideroPkware = std::function<void(std::string_view pieza)>;

// A source that hands out `datos` (which must outlive it) in pieces of at
// most `pieza` bytes.
FuentePkware FuenteEnMemoria(std::string_view datos, size_t pieza = kBufferPkware);

// Compresses everything `leer` gives into `escribir`. An exception of either
// reaches the caller.
ResultadoPkware ImplodeFlujo(const FuentePkware& leer, LiteralesPkware literales,
                             uint32_t diccionario, const SumideroPkware& escribir);

// Expands the stream that `leer` gives into `escribir`, as Explode does; on
// a failure what was already written stays written (the caller discards
// it). An exception of either reaches the caller.
ResultadoPkware ExplodeFlujo(const FuentePkware& leer, const SumideroPkware& escribir);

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
