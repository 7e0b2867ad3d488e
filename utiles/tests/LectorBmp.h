/*
 * Decodes a 1-bit BMP held in a string into one byte per pixel, so that tests can inspect a
 * picture. The header fields are checked first, then the palette is read and the rows are turned
 * over.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QZUtiles::prueba {

// A 1-bit BMP file read back for a decoder: one luminance byte per pixel
// (0 black, 255 white), rows from the top. `valido` is false for anything
// but an uncompressed 1-bit BMP whose sizes agree.
struct ImagenLeida {
  bool valido = false;
  int32_t ancho = 0;
  int32_t alto = 0;
  int32_t pixelesPorMetro = 0;
  std::vector<uint8_t> luminancia;
};

// Little-endian, with no bounds check: the caller must make sure that i + 3 lies inside b.
inline uint32_t Leer32(const std::string& b, size_t i) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[i])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[i + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[i + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3])) << 24;
}

inline uint16_t Leer16(const std::string& b, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}

inline ImagenLeida LeerBmp1Bit(const std::string& b) {
  ImagenLeida img;
  // 62 bytes are the 14-byte file header, the 40-byte info header and two 4-byte palette entries.
  // This size test must come first, as the reads after it rely on it.
  if (b.size() < 62 || b.compare(0, 2, "BM") != 0 || Leer32(b, 2) != b.size()) return img;
  const uint32_t inicio = Leer32(b, 10);
  const auto ancho = static_cast<int32_t>(Leer32(b, 18));
  const auto alto = static_cast<int32_t>(Leer32(b, 22));
  if (Leer32(b, 14) != 40 || Leer16(b, 26) != 1 || Leer16(b, 28) != 1 || Leer32(b, 30) != 0) {
    return img;
  }
  if (ancho <= 0 || alto <= 0) return img;
  // Rows are padded to 4 bytes: a width of 33 gives (64 / 32) * 4 = 8.
  const uint32_t bytesFila = ((static_cast<uint32_t>(ancho) + 31) / 32) * 4;
  if (inicio + bytesFila * static_cast<uint32_t>(alto) != b.size()) return img;
  uint8_t paleta[2];
  for (int i = 0; i < 2; ++i) paleta[i] = static_cast<uint8_t>(b[54 + 4 * i]);  // blue byte
  img.ancho = ancho;
  img.alto = alto;
  img.pixelesPorMetro = static_cast<int32_t>(Leer32(b, 38));
  img.luminancia.resize(static_cast<size_t>(ancho) * alto);
  for (int32_t y = 0; y < alto; ++y) {
    // Rows are stored bottom up: with alto 3, y 0 reads stored row 2.
    const size_t fila = inicio + static_cast<size_t>(alto - 1 - y) * bytesFila;
    for (int32_t x = 0; x < ancho; ++x) {
      // The leftmost pixel is the highest bit: x 10 is byte 1, shifted by 5.
      const int bit = (static_cast<uint8_t>(b[fila + x / 8]) >> (7 - x % 8)) & 1;
      img.luminancia[static_cast<size_t>(y) * ancho + x] = paleta[bit];
    }
  }
  img.valido = true;
  return img;
}

}  // namespace QZUtiles::prueba
