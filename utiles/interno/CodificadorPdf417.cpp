#include "utiles/interno/CodificadorPdf417.h"

#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"

namespace QZUtiles::interno {

namespace {

// A PDF417 symbol holds at most 928 codewords, in 3 to 90 rows of 1 to 30
// data columns.
constexpr int32_t kMaxCodewords = 928;
constexpr int32_t kMaxColumnas = 30;
constexpr int32_t kMinFilas = 3;
constexpr int32_t kMaxFilas = 90;
// Macro PDF417 numbers a sequence's symbols with five digits.
constexpr size_t kMaxSimbolosMacro = 99999;
// Codewords besides the data: the length descriptor, and in a sequence the
// control block (marker, segment index, nine-digit file identifier, segment
// count field, terminator of the last symbol).
constexpr int32_t kCodewordsLongitud = 1;
constexpr int32_t kCodewordsControlMacro = 11;
// The output value that selects 1-bit DIB image files.
constexpr int32_t kSalidaDib1Bit = 0x00640001;
// Error correction never goes below level 2 (8 codewords), the smallest the
// standard recommends even for the shortest symbols.
constexpr int32_t kNivelMinimo = 2;
constexpr int32_t kNivelMaximo = 8;

// Codewords of n bytes in byte compaction: the latch, five codewords for each
// six bytes, one for each byte left over.
int32_t CodewordsBytes(size_t n) { return static_cast<int32_t>(1 + 5 * (n / 6) + n % 6); }

int32_t CodewordsCorreccion(int32_t nivel) { return 2 << nivel; }

// The file identifier of a sequence: nine digits, three groups below 900 as
// Macro PDF417 writes them, taken from an FNV-1a hash of the data, so that
// the symbols of two different files are not taken for one sequence.
std::string IdentificadorDe(const std::string& datos) {
  uint32_t h = 2166136261u;
  for (unsigned char c : datos) {
    h ^= c;
    h *= 16777619u;
  }
  char texto[16];
  std::snprintf(texto, sizeof texto, "%03u%03u%03u", h % 900, (h / 900) % 900, (h / 810000) % 900);
  return texto;
}

struct BorradoSimbolo {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

MatrizModulos MatrizDe(const zint_symbol& s) {
  MatrizModulos m;
  m.filas = s.rows;
  m.columnas = s.width;
  m.oscuros.resize(static_cast<size_t>(s.rows) * s.width);
  for (int32_t y = 0; y < s.rows; ++y) {
    for (int32_t x = 0; x < s.width; ++x) {
      m.oscuros[static_cast<size_t>(y) * s.width + x] = (s.encoded_data[y][x >> 3] >> (x & 7)) & 1;
    }
  }
  return m;
}

}  // namespace

int16_t CodificadorPdf417::PDFSetDimType(int16_t tipo) { return tipo == 0 ? 1 : 0; }

int16_t CodificadorPdf417::PDFSetRowCol(int16_t filas, int16_t columnas) {
  if (filas < kMinFilas || filas > kMaxFilas) return 0;
  if (columnas < 0 || columnas > kMaxColumnas || filas * columnas > kMaxCodewords) return 0;
  filas_ = filas;
  columnas_ = columnas;
  return 1;
}

int16_t CodificadorPdf417::PDFSetECCPercent(int16_t porcentaje) {
  if (porcentaje < 0 || porcentaje > 100) return 0;
  porcentaje_ = porcentaje;
  return 1;
}

void CodificadorPdf417::MPDFEnable() { macro_ = true; }

void CodificadorPdf417::MPDFBlockCount(int32_t) {}

int16_t CodificadorPdf417::MakeFilenameObject(RegistroObjeto& registro, int16_t modo,
                                              const std::string& ruta) {
  if ((modo != 1 && modo != 2) || plataforma::Trim(ruta).empty()) return 0;
  registro = RegistroObjeto();
  registro.modo = modo;
  registro.ruta = ruta;
  return 1;
}

int16_t CodificadorPdf417::PDFEncode(RegistroObjeto& origen, int16_t) {
  if (origen.modo != 1 || filas_ == 0) return -1;
  if (!origen.troceado) {
    bloques_ = 0;
    if (!Trocear(origen)) return -1;
    origen.troceado = true;
    bloques_ = static_cast<int32_t>(origen.trozos.size());
  }
  if (origen.siguiente >= origen.trozos.size()) return 0;
  const int32_t total = origen.trozos.size() > 1 ? bloques_ : 0;
  const int32_t indice = static_cast<int32_t>(origen.siguiente) + 1;
  if (!Codifica(origen.trozos[origen.siguiente], indice, total, origen.identificador, &ultima_)) {
    hayMatriz_ = false;
    return -2;
  }
  hayMatriz_ = true;
  ++origen.siguiente;
  return static_cast<int16_t>(std::min<int32_t>(indice, INT16_MAX));
}

int16_t CodificadorPdf417::PDFAbort(RegistroObjeto& registro) {
  if (registro.modo == 1) hayMatriz_ = false;
  registro = RegistroObjeto();
  return 1;
}

int16_t CodificadorPdf417::PDFOutputAsDIBFile(int32_t salida, int16_t) {
  salidaDib_ = salida == kSalidaDib1Bit;
  return salidaDib_ ? 1 : 0;
}

int16_t CodificadorPdf417::PDFMakeImage(RegistroObjeto& destino, int32_t& reservado) {
  reservado = 0;
  if (!salidaDib_ || !hayMatriz_ || destino.modo != 2) return 1;
  // This class stands for an outside library that answers with result
  // codes, so a failure of the file layer becomes one.
  return plataforma::Atrapar("CodificadorPdf417", "PDFMakeImage", int16_t{2}, [&] {
    EscribirImagen(destino.ruta, ImagenBmp1Bit(ultima_, formato_));
    return int16_t{0};
  });
}

// Cuts the source's data into the symbols it needs: one plain PDF417 symbol
// when it fits, otherwise a Macro PDF417 sequence of pieces of equal size.
// The size starts from the capacity worked out for pure byte compaction and
// shrinks until every piece encodes, because the encoder may compact some
// runs of bytes differently.
bool CodificadorPdf417::Trocear(RegistroObjeto& origen) const {
  const std::string datos = plataforma::Atrapar("CodificadorPdf417", "Trocear", std::string(),
                                                [&] { return plataforma::LeerBytes(origen.ruta); });
  if (datos.empty()) return false;
  origen.trozos.clear();
  if (Codifica(datos, 0, 0, "", nullptr)) {
    origen.trozos.push_back(std::move(datos));
    return true;
  }
  if (!macro_) return false;
  origen.identificador = IdentificadorDe(datos);
  for (size_t capacidad = CapacidadEstimada(); capacidad >= 1;
       capacidad -= std::max<size_t>(1, capacidad / 32)) {
    const size_t piezas = (datos.size() + capacidad - 1) / capacidad;
    if (piezas > kMaxSimbolosMacro) return false;
    const size_t tamano = (datos.size() + piezas - 1) / piezas;
    std::vector<std::string> trozos;
    for (size_t inicio = 0; inicio < datos.size(); inicio += tamano) {
      trozos.push_back(datos.substr(inicio, tamano));
    }
    const int32_t total = static_cast<int32_t>(trozos.size());
    bool caben = total >= 2;
    for (int32_t i = 0; caben && i < total; ++i) {
      caben = Codifica(trozos[i], i + 1, total, origen.identificador, nullptr);
    }
    if (caben) {
      origen.trozos = std::move(trozos);
      return true;
    }
  }
  return false;
}

// Encodes one symbol (`total` 0: a plain symbol; otherwise symbol `indice`
// of a sequence) with exactly the rows set; true when it fits.
bool CodificadorPdf417::Codifica(const std::string& datos, int32_t indice, int32_t total,
                                 const std::string& identificador, MatrizModulos* matriz) const {
  std::unique_ptr<zint_symbol, BorradoSimbolo> s(ZBarcode_Create());
  if (!s) return false;
  s->symbology = BARCODE_PDF417;
  s->input_mode = DATA_MODE;
  s->option_1 = NivelCorreccion(kCodewordsLongitud + CodewordsBytes(datos.size()) +
                                (total > 0 ? kCodewordsControlMacro : 0));
  s->option_2 = columnas_;
  s->option_3 = filas_;
  if (total > 0) {
    s->structapp.index = indice;
    s->structapp.count = total;
    std::snprintf(s->structapp.id, sizeof s->structapp.id, "%s", identificador.c_str());
  }
  const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(datos.data()),
                                static_cast<int>(datos.size()));
  // A warning means the encoder changed a setting (more columns, other
  // rows); such a symbol is not the one asked for.
  if (r != 0 || s->rows != filas_) return false;
  if (matriz != nullptr) *matriz = MatrizDe(*s);
  return true;
}

// The level whose correction codewords are at least the set percentage of
// the data codewords of a symbol.
int32_t CodificadorPdf417::NivelCorreccion(int32_t codewordsDatos) const {
  const int32_t deseados = (codewordsDatos * porcentaje_ + 99) / 100;
  int32_t nivel = kNivelMinimo;
  while (nivel < kNivelMaximo && CodewordsCorreccion(nivel) < deseados) ++nivel;
  return nivel;
}

int32_t CodificadorPdf417::CodewordsTotales() const {
  const int32_t columnas =
      columnas_ > 0 ? columnas_ : std::min(kMaxColumnas, kMaxCodewords / filas_);
  return std::min(kMaxCodewords, filas_ * columnas);
}

// The bytes of the largest piece that fits a symbol of a sequence in pure
// byte compaction, with the correction its size calls for.
size_t CodificadorPdf417::CapacidadEstimada() const {
  const int32_t total = CodewordsTotales();
  for (size_t bytes = static_cast<size_t>(total) * 6 / 5; bytes > 1; --bytes) {
    const int32_t datos = kCodewordsLongitud + kCodewordsControlMacro + CodewordsBytes(bytes);
    const int32_t ocupados = datos + CodewordsCorreccion(NivelCorreccion(datos));
    if (ocupados <= total) return bytes;
  }
  return 1;
}

}  // namespace QZUtiles::interno
