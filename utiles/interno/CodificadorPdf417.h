#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utiles/interno/ImagenBmp.h"

namespace QZUtiles::interno {

// What a data source or an image destination is to the encoder: filled by
// MakeFilenameObject, emptied by PDFAbort.
struct RegistroObjeto {
  int16_t modo = 0;  // 0 empty, 1 file to encode, 2 image file to write
  std::string ruta;
  // Of a source: its data cut into symbols, and the next one to encode.
  bool troceado = false;
  std::vector<std::string> trozos;
  size_t siguiente = 0;
  std::string identificador;  // file identifier of the sequence
};

// A PDF417 / Macro PDF417 encoder over libzint that answers the calls of the
// encoder library the barcode class was written against. Its settings are
// its own, so two objects never disturb each other. No call raises; each
// answers with the library's result values.
class CodificadorPdf417 {
 public:
  // Dimension type 0 (rows and columns given) is the only one accepted.
  int16_t PDFSetDimType(int16_t tipo);
  // Rows 3 to 90; columns 1 to 30, or 0 to let the data decide them.
  int16_t PDFSetRowCol(int16_t filas, int16_t columnas);
  // Error-correction codewords as a percentage (0 to 100) of the data.
  int16_t PDFSetECCPercent(int16_t porcentaje);
  void MPDFEnable();
  // -1 lets the data decide the number of symbols (the only mode kept).
  void MPDFBlockCount(int32_t bloques);
  int16_t MakeFilenameObject(RegistroObjeto& registro, int16_t modo, const std::string& ruta);
  // Encodes the next symbol of the source: its number (> 0), 0 when none
  // is left, or a negative value when the data cannot be encoded.
  int16_t PDFEncode(RegistroObjeto& origen, int16_t reservado);
  int32_t MPDFQueryBlockCount() const { return bloques_; }
  int16_t PDFAbort(RegistroObjeto& registro);
  // 0x00640001 selects 1-bit DIB (BMP) image files, the only output kept.
  int16_t PDFOutputAsDIBFile(int32_t salida, int16_t reservado);
  // Writes the symbol last encoded into the destination's file: 0 on success.
  int16_t PDFMakeImage(RegistroObjeto& destino, int32_t& reservado);

 private:
  bool Trocear(RegistroObjeto& origen) const;
  bool Codifica(const std::string& datos, int32_t indice, int32_t total,
                const std::string& identificador, MatrizModulos* matriz) const;
  int32_t NivelCorreccion(int32_t codewordsDatos) const;
  size_t CapacidadEstimada() const;
  int32_t CodewordsTotales() const;

  int16_t filas_ = 0;
  int16_t columnas_ = 0;
  int16_t porcentaje_ = 0;
  bool macro_ = false;
  bool salidaDib_ = false;
  int32_t bloques_ = 0;
  bool hayMatriz_ = false;
  MatrizModulos ultima_;
  FormatoImagen formato_;
};

}  // namespace QZUtiles::interno
