#pragma once

#include <array>
#include <cstdint>

namespace plataforma::interno {

// The fixed codes of the implode format. Each code is kept as the value that
// the LSB-first bit stream carries (the format sends every code bit-reversed
// and inverted relative to canonical order), with its length in bits.
struct CodigoPkware {
  uint16_t bits = 0;
  uint8_t longitud = 0;
};

// An entry of a decoding table indexed by the next bits of the stream;
// longitud 0 marks bits that begin no code.
struct EntradaDecodificacion {
  uint8_t simbolo = 0;
  uint8_t longitud = 0;
};

inline constexpr int kBitsMaxLiteral = 13;
inline constexpr int kBitsMaxLongitud = 7;
inline constexpr int kBitsMaxDistancia = 8;

// The longest copy; the length 519 is the end code.
inline constexpr int kLongitudMaxima = 518;
inline constexpr int kLongitudFin = 519;

struct TablasPkware {
  std::array<CodigoPkware, 256> literales;
  std::array<CodigoPkware, 16> longitudes;
  std::array<CodigoPkware, 64> distancias;
  std::array<uint16_t, 16> baseLongitud;
  std::array<uint8_t, 16> extraLongitud;
  std::array<EntradaDecodificacion, 1 << kBitsMaxLiteral> decLiterales;
  std::array<EntradaDecodificacion, 1 << kBitsMaxLongitud> decLongitudes;
  std::array<EntradaDecodificacion, 1 << kBitsMaxDistancia> decDistancias;
};

// The tables, built once.
const TablasPkware& Tablas();

}  // namespace plataforma::interno
