#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/Ficheros.h"

// The compressed bodies of a backup, streamed straight between the backed-up
// files and the backup file (PKWARE implode, dictionary of 4096 bytes, coded
// literals), with the CRC-32 of the original bytes. Failures are raised.
namespace QZCopias::interno {

// CRC-32 (the polynomial of zip) of `bytes`, continuing from `crc`.
uint32_t Crc32(uint32_t crc, std::string_view bytes);
// The CRC-32 of A followed by B, from the CRC-32 of each and B's length.
uint32_t Crc32Unido(uint32_t crcA, uint32_t crcB, int64_t longitudB);

// What compressing one file gave.
struct CuerpoEscrito {
  int64_t tamComp = 0;
  int64_t tamOrig = 0;
  uint32_t crc = 0;  // of the original bytes
};

// Compresses the file `origen` onto `salida` at its current position.
// Nothing when the file cannot be opened or read; a failure to write is
// raised.
std::optional<CuerpoEscrito> ComprimirCuerpo(const std::string& origen,
                                             plataforma::Archivo& salida);

// Where an expansion goes, one piece after another.
using DestinoCuerpo = std::function<void(std::string_view pieza)>;

// Expands the `tamComp` bytes of `copia` that begin at `inicio` into
// `escribir`, updating `crc` with the expanded bytes. The expansion stops as
// soon as it passes `limite` bytes, so that a body that expands beyond its
// recorded size never writes more than that. Returns false for a body that
// is not a sound stream or that does not expand to exactly `limite` bytes.
bool ExpandirCuerpo(plataforma::Archivo& copia, int64_t inicio, int64_t tamComp, int64_t limite,
                    const DestinoCuerpo& escribir, uint32_t& crc);

}  // namespace QZCopias::interno
