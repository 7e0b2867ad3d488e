#pragma once

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

namespace QZUtiles::interno {

// A symbol as a grid of modules, row by row; true is a dark module.
struct MatrizModulos {
  int32_t filas = 0;
  int32_t columnas = 0;
  std::vector<bool> oscuros;  // filas * columnas, row after row
  bool Oscuro(int32_t fila, int32_t columna) const {
    return oscuros[static_cast<size_t>(fila) * columnas + columna];
  }
};

// How a symbol is drawn: the pixels of one module across and of one row
// down, the light margin around it in modules, and the resolution written
// into the file. The defaults are the barcode images' format: a module 2
// pixels wide, rows three modules (6 pixels) high, a quiet zone of two
// modules on every side (the standard's minimum) and 200 dpi, so that a
// module prints 0.254 mm wide.
struct FormatoImagen {
  int32_t pixelesModulo = 2;
  int32_t pixelesFila = 6;
  int32_t modulosMargen = 2;
  int32_t pixelesPorMetro = 7874;
};

// The bytes of an uncompressed 1-bit BMP file of the symbol: palette entry 0
// black, entry 1 white, rows stored bottom-up and padded to four bytes.
std::string ImagenBmp1Bit(const MatrizModulos& matriz, const FormatoImagen& formato);

// Writes the bytes of an image file over the named file through the file
// layer (and its fault source); raises ErrorVB as the file layer does.
void EscribirImagen(const std::string& ruta, std::string_view bytes);

}  // namespace QZUtiles::interno
