/*
 * Builds the fixed code tables that the compressor and the expander share. Run lists expand to one
 * code length per symbol, the lengths give each symbol its code, and the codes then fill the
 * direct lookup tables for decoding. That order matters, since the decoding tables are derived
 * from finished codes.
 */
#include "plataforma/pkware/interno/TablasPkware.h"

#include <cstddef>
#include <vector>

namespace plataforma::interno {

namespace {

// Code lengths as the format lists them: runs of (count, length in bits)
// over the symbols in order.
struct Tramo {
  uint8_t cuantos;
  uint8_t longitud;
};

// The counts must add up to 256, because a symbol is known only by its place. For example, the
// first nine runs cover symbols 0 to 31, so {1, 4} gives the space (32) the only four-bit code.
constexpr Tramo kTramosLiterales[] = {
    {1, 11}, {8, 12},  {1, 8},   {1, 7},   {2, 12},  {1, 7},   {12, 12}, {1, 13}, {5, 12}, {1, 4},
    {1, 10}, {1, 8},   {1, 12},  {1, 10},  {1, 12},  {1, 10},  {1, 8},   {2, 7},  {1, 8},  {1, 9},
    {1, 7},  {1, 6},   {1, 7},   {1, 8},   {1, 7},   {1, 6},   {4, 7},   {1, 8},  {2, 7},  {2, 8},
    {1, 12}, {1, 11},  {1, 7},   {1, 9},   {1, 11},  {1, 12},  {1, 6},   {1, 7},  {2, 6},  {1, 5},
    {1, 7},  {2, 8},   {1, 6},   {1, 11},  {1, 9},   {1, 6},   {1, 7},   {2, 6},  {1, 7},  {1, 11},
    {3, 6},  {1, 7},   {1, 9},   {1, 8},   {2, 9},   {1, 11},  {1, 8},   {1, 11}, {1, 9},  {1, 12},
    {1, 8},  {1, 12},  {1, 5},   {3, 6},   {1, 5},   {3, 6},   {1, 5},   {1, 11}, {1, 7},  {1, 5},
    {1, 6},  {2, 5},   {1, 6},   {1, 10},  {4, 5},   {1, 8},   {1, 7},   {2, 8},  {1, 10}, {2, 11},
    {3, 12}, {16, 13}, {16, 13}, {16, 13}, {16, 12}, {16, 12}, {16, 12}, {1, 13}, {1, 12}, {3, 13},
    {1, 12}, {3, 13},  {1, 12},  {4, 13},  {1, 12},  {3, 13},  {3, 12},  {11, 13}};

constexpr Tramo kTramosLongitudes[] = {{1, 2}, {3, 3}, {3, 4}, {4, 5}, {3, 6}, {2, 7}};

constexpr Tramo kTramosDistancias[] = {{1, 2}, {2, 4}, {4, 5}, {15, 6}, {16, 7}, {10, 7}, {16, 8}};

std::vector<uint8_t> Longitudes(const Tramo* tramos, size_t n) {
  std::vector<uint8_t> longitudes;
  for (size_t i = 0; i < n; ++i)
    longitudes.insert(longitudes.end(), tramos[i].cuantos, tramos[i].longitud);
  return longitudes;
}

uint16_t Invertir(uint16_t valor, int longitud) {
  uint16_t r = 0;
  for (int i = 0; i < longitud; ++i) r = static_cast<uint16_t>((r << 1) | ((valor >> i) & 1));
  return r;
}

// Canonical codes in order of length, then of symbol, starting from zero;
// the stream carries each one inverted, most significant bit first.
template <size_t N>
void AsignarCodigos(const std::vector<uint8_t>& longitudes, std::array<CodigoPkware, N>& codigos) {
  // With the copy lengths, symbol 0 (two bits) takes 00, stored as 3. The counter goes to 1 and
  // doubles to 2, so symbol 1 (three bits) takes 010, which inverts to 101 and is stored as 5.
  uint32_t siguiente = 0;
  for (int lon = 1; lon <= 16; ++lon) {
    for (size_t s = 0; s < N; ++s) {
      if (longitudes[s] != lon) continue;
      const uint16_t invertido = static_cast<uint16_t>(~siguiente & ((1u << lon) - 1));
      codigos[s] = {Invertir(invertido, lon), static_cast<uint8_t>(lon)};
      ++siguiente;
    }
    siguiente <<= 1;
  }
}

template <size_t N, size_t M>
void LlenarDecodificacion(const std::array<CodigoPkware, N>& codigos,
                          std::array<EntradaDecodificacion, M>& tabla) {
  for (size_t s = 0; s < N; ++s) {
    const CodigoPkware c = codigos[s];
    // The bits above a code belong to whatever follows it, so every index ending in the code must
    // give the same symbol. A two-bit code 3 in the 128-entry table fills 3, 7, 11 and so on, 32
    // entries.
    for (size_t i = c.bits; i < M; i += size_t{1} << c.longitud)
      tabla[i] = {static_cast<uint8_t>(s), c.longitud};
  }
}

TablasPkware Construir() {
  TablasPkware t{};
  AsignarCodigos(Longitudes(kTramosLiterales, std::size(kTramosLiterales)), t.literales);
  AsignarCodigos(Longitudes(kTramosLongitudes, std::size(kTramosLongitudes)), t.longitudes);
  AsignarCodigos(Longitudes(kTramosDistancias, std::size(kTramosDistancias)), t.distancias);
  // Symbol 0 means length 3 and symbol 1 length 2, so the shortest code goes to three-byte copies.
  // Symbol 15 reaches 264 + 255 = 519, the end code.
  t.baseLongitud = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
  t.extraLongitud = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  LlenarDecodificacion(t.literales, t.decLiterales);
  LlenarDecodificacion(t.longitudes, t.decLongitudes);
  LlenarDecodificacion(t.distancias, t.decDistancias);
  return t;
}

}  // namespace

const TablasPkware& Tablas() {
  // Initialization of a local static is thread-safe, so simultaneous first calls still build one
  // set.
  static const TablasPkware tablas = Construir();
  return tablas;
}

}  // namespace plataforma::interno
