#include "utiles/interno/ImagenBmp.h"

#include <utility>

#include "plataforma/Ficheros.h"

namespace QZUtiles::interno {

namespace {

constexpr uint32_t kCabeceraFichero = 14;
constexpr uint32_t kCabeceraInfo = 40;
constexpr uint32_t kPaleta = 2 * 4;

void Poner16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}

void Poner32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PonerCabeceras(std::string& b, int32_t ancho, int32_t alto, uint32_t bytesFila,
                    int32_t pixelesPorMetro) {
  const uint32_t inicioPixeles = kCabeceraFichero + kCabeceraInfo + kPaleta;
  const uint32_t tamanoPixeles = bytesFila * static_cast<uint32_t>(alto);
  b += "BM";
  Poner32(b, inicioPixeles + tamanoPixeles);
  Poner32(b, 0);
  Poner32(b, inicioPixeles);
  Poner32(b, kCabeceraInfo);
  Poner32(b, static_cast<uint32_t>(ancho));
  Poner32(b, static_cast<uint32_t>(alto));  // positive: rows bottom-up
  Poner16(b, 1);                            // planes
  Poner16(b, 1);                            // bits per pixel
  Poner32(b, 0);                            // no compression
  Poner32(b, tamanoPixeles);
  Poner32(b, static_cast<uint32_t>(pixelesPorMetro));
  Poner32(b, static_cast<uint32_t>(pixelesPorMetro));
  Poner32(b, 2);           // colours used
  Poner32(b, 2);           // colours that matter
  Poner32(b, 0x00000000);  // entry 0: black
  Poner32(b, 0x00FFFFFF);  // entry 1: white
}

// One line of pixels, bit 1 (white) for light pixels, padding bits 0. A
// `fila` outside the symbol gives a line of the quiet zone.
std::string LineaPixeles(const MatrizModulos& m, const FormatoImagen& f, int32_t fila,
                         int32_t ancho, uint32_t bytesFila) {
  std::string linea(bytesFila, '\0');
  for (int32_t x = 0; x < ancho; ++x) {
    const int32_t columna = x / f.pixelesModulo - f.modulosMargen;
    const bool oscuro = fila >= 0 && fila < m.filas && columna >= 0 && columna < m.columnas &&
                        m.Oscuro(fila, columna);
    if (!oscuro) linea[x / 8] = static_cast<char>(linea[x / 8] | (0x80 >> (x % 8)));
  }
  return linea;
}

}  // namespace

std::string ImagenBmp1Bit(const MatrizModulos& matriz, const FormatoImagen& formato) {
  const int32_t margen = formato.modulosMargen * formato.pixelesModulo;
  const int32_t ancho = matriz.columnas * formato.pixelesModulo + 2 * margen;
  const int32_t alto = matriz.filas * formato.pixelesFila + 2 * margen;
  const uint32_t bytesFila = ((static_cast<uint32_t>(ancho) + 31) / 32) * 4;
  std::string b;
  b.reserve(kCabeceraFichero + kCabeceraInfo + kPaleta + bytesFila * alto);
  PonerCabeceras(b, ancho, alto, bytesFila, formato.pixelesPorMetro);
  // Rows go bottom-up: the bottom quiet zone, the symbol's rows from the
  // last, each repeated for its height, then the top quiet zone.
  const std::string blanca = LineaPixeles(matriz, formato, -1, ancho, bytesFila);
  for (int32_t i = 0; i < margen; ++i) b += blanca;
  for (int32_t fila = matriz.filas - 1; fila >= 0; --fila) {
    const std::string linea = LineaPixeles(matriz, formato, fila, ancho, bytesFila);
    for (int32_t i = 0; i < formato.pixelesFila; ++i) b += linea;
  }
  for (int32_t i = 0; i < margen; ++i) b += blanca;
  return b;
}

void EscribirImagen(const std::string& ruta, std::string_view bytes) {
  // The file was made empty and private by its creator; writing into it
  // keeps it, where a replacement would not.
  auto archivo = plataforma::Archivo::Abrir(ruta, plataforma::ModoArchivo::Output);
  archivo->Escribir(bytes);
  archivo->Cerrar();
}

}  // namespace QZUtiles::interno
