#include "utiles/clsMD5.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"

namespace QZUtiles {

namespace {

constexpr uint32_t kT[64] = {
    0xD76AA478u, 0xE8C7B756u, 0x242070DBu, 0xC1BDCEEEu, 0xF57C0FAFu, 0x4787C62Au, 0xA8304613u,
    0xFD469501u, 0x698098D8u, 0x8B44F7AFu, 0xFFFF5BB1u, 0x895CD7BEu, 0x6B901122u, 0xFD987193u,
    0xA679438Eu, 0x49B40821u, 0xF61E2562u, 0xC040B340u, 0x265E5A51u, 0xE9B6C7AAu, 0xD62F105Du,
    0x02441453u, 0xD8A1E681u, 0xE7D3FBC8u, 0x21E1CDE6u, 0xC33707D6u, 0xF4D50D87u, 0x455A14EDu,
    0xA9E3E905u, 0xFCEFA3F8u, 0x676F02D9u, 0x8D2A4C8Au, 0xFFFA3942u, 0x8771F681u, 0x6D9D6122u,
    0xFDE5380Cu, 0xA4BEEA44u, 0x4BDECFA9u, 0xF6BB4B60u, 0xBEBFBC70u, 0x289B7EC6u, 0xEAA127FAu,
    0xD4EF3085u, 0x04881D05u, 0xD9D4D039u, 0xE6DB99E5u, 0x1FA27CF8u, 0xC4AC5665u, 0xF4292244u,
    0x432AFF97u, 0xAB9423A7u, 0xFC93A039u, 0x655B59C3u, 0x8F0CCC92u, 0xFFEFF47Du, 0x85845DD1u,
    0x6FA87E4Fu, 0xFE2CE6E0u, 0xA3014314u, 0x4E0811A1u, 0xF7537E82u, 0xBD3AF235u, 0x2AD7D2BBu,
    0xEB86D391u};

// The pad sequence: 0x80 and zeros, long enough for the longest pad (63).
constexpr uint8_t kRelleno[64] = {0x80};

// A counter of 2^28 bytes or more no longer gives a bit count in 32 bits.
constexpr int32_t kContadorMaximo = 1 << 28;

inline uint32_t Rotar(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The four step kinds of the RFC 1321 compression function, in forms with
// fewer operations after b, the value the previous step has just made: F as
// d ^ (b & (c ^ d)) and G as (d & b) + (~d & c), which are bit for bit the
// same functions.
inline void PasoF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = b + Rotar(a + x + t + (d ^ (b & (c ^ d))), s);
}
inline void PasoG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = b + Rotar(a + x + t + (~d & c) + (d & b), s);
}
inline void PasoH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = b + Rotar(a + x + t + (b ^ c ^ d), s);
}
inline void PasoI(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = b + Rotar(a + x + t + (c ^ (b | ~d)), s);
}

// The 16 little-endian words of a block.
inline void Palabras(const uint8_t* bloque, uint32_t (&x)[16]) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(x, bloque, 64);
  } else {
    for (int i = 0; i < 16; ++i)
      x[i] = uint32_t{bloque[4 * i]} | (uint32_t{bloque[4 * i + 1]} << 8) |
             (uint32_t{bloque[4 * i + 2]} << 16) | (uint32_t{bloque[4 * i + 3]} << 24);
  }
}

std::string Hex(const uint32_t (&estado)[4]) {
  char texto[33];
  for (int w = 0; w < 4; ++w)
    for (int b = 0; b < 4; ++b)
      std::snprintf(texto + 8 * w + 2 * b, 3, "%02X", (estado[w] >> (8 * b)) & 0xFFu);
  return std::string(texto, 32);
}

// Reads the file ahead in large pieces and hands it out 64 bytes at a time,
// so that memory stays bounded without a read call per block. Whole blocks
// are handed out where they lie in the piece; the rest goes through Leer64.
class LectorBloques {
 public:
  explicit LectorBloques(plataforma::Archivo* archivo) : archivo_(archivo) {}
  // Returns the next 64 bytes in place, or null when the file has fewer left
  // (none taken) or no file is open. Whenever it returns null or reads a new
  // piece, it first copies the block it handed out last into `bloque`, so
  // that `bloque` holds what Leer64 would have left there.
  const uint8_t* Siguiente64(uint8_t* bloque) {
    if (!archivo_) return nullptr;
    if (pos_ == datos_.size()) {
      GuardarUltimo(bloque);
      datos_ = archivo_->Leer(kPieza);
      pos_ = 0;
    }
    if (datos_.size() - pos_ < 64) {
      GuardarUltimo(bloque);
      return nullptr;
    }
    const auto* en = reinterpret_cast<const uint8_t*>(datos_.data()) + pos_;
    pos_ += 64;
    ultimoEnSitio_ = true;
    return en;
  }
  // Copies up to 64 bytes into `bloque`; at the end of the file fewer bytes
  // (or none) are copied and the rest of `bloque` is left as it was.
  void Leer64(uint8_t* bloque) {
    if (!archivo_) plataforma::Raise(plataforma::vbErrNumeroArchivo);
    GuardarUltimo(bloque);
    size_t copiados = 0;
    while (copiados < 64) {
      if (pos_ == datos_.size()) {
        datos_ = archivo_->Leer(kPieza);
        pos_ = 0;
        if (datos_.empty()) return;
      }
      const size_t n = std::min(64 - copiados, datos_.size() - pos_);
      std::memcpy(bloque + copiados, datos_.data() + pos_, n);
      copiados += n;
      pos_ += n;
    }
  }

 private:
  void GuardarUltimo(uint8_t* bloque) {
    if (ultimoEnSitio_) std::memcpy(bloque, datos_.data() + pos_ - 64, 64);
    ultimoEnSitio_ = false;
  }

  static constexpr size_t kPieza = 1 << 16;
  plataforma::Archivo* archivo_;
  std::string datos_;
  size_t pos_ = 0;
  bool ultimoEnSitio_ = false;
};

plataforma::Archivo& Abierto(const std::unique_ptr<plataforma::Archivo>& f) {
  if (!f) plataforma::Raise(plataforma::vbErrNumeroArchivo);
  return *f;
}

}  // namespace

std::string clsMD5::strMarcaFichero() const { return strMarcaFichero_; }

int16_t clsMD5::intError() const { return intError_; }

std::string clsMD5::strError() const {
  if (intError_ == 0) return "";
  return plataforma::Atrapar("clsMD5", "strError", std::string(),
                             [&] { return plataforma::DescripcionError(intError_); });
}

bool clsMD5::booProcesoOK() const { return intError_ == 0; }

std::string clsMD5::RegisterA() const { return std::to_string(static_cast<int32_t>(estado_[0])); }
std::string clsMD5::RegisterB() const { return std::to_string(static_cast<int32_t>(estado_[1])); }
std::string clsMD5::RegisterC() const { return std::to_string(static_cast<int32_t>(estado_[2])); }
std::string clsMD5::RegisterD() const { return std::to_string(static_cast<int32_t>(estado_[3])); }

std::string clsMD5::DigestFileToHexStr(const std::string& FileName, int32_t p_lngLongitudMarca,
                                       const plataforma::Variant& p_strClave) {
  intError_ = 0;
  strMarcaFichero_.clear();
  std::unique_ptr<plataforma::Archivo> f;
  // Each step that fails keeps its number and the next one runs.
  const auto guardarError = [&] {
    intError_ = static_cast<int16_t>(plataforma::ErrorEnCurso().Number());
  };
  plataforma::PasoConInforme(
      [&] { f = plataforma::Archivo::Abrir(FileName, plataforma::ModoArchivo::Input); },
      guardarError);
  MD5Init();
  if (!p_strClave.IsEmpty())
    plataforma::PasoConInforme([&] { LeerClave(p_strClave); }, guardarError);

  int64_t longitud = 0;
  plataforma::PasoConInforme([&] { longitud = Abierto(f).Longitud(); }, guardarError);
  const int64_t datos = longitud - p_lngLongitudMarca;
  // The closing step cannot count 2^28 bytes or more, so such a file fails
  // from its length alone, before any of it is read.
  if (int64_t{contador_} + datos >= kContadorMaximo) {
    intError_ = static_cast<int16_t>(plataforma::vbErrDesbordamiento);
    if (f) f->Cerrar();
    return GetValues();
  }
  const int64_t resto = datos % 64;
  const int64_t trozos = datos / 64 + (resto > 0 ? 1 : 0);

  // The last chunk is closed without its own transform: that is what leaves
  // some bytes out of the digest (see MD5Final), and the marks rely on it.
  LectorBloques lector(f.get());
  for (int64_t i = 1; i <= trozos; ++i) {
    // Every block but the last is digested where it lies in the piece read;
    // a failed read leaves the block as it was, as Leer64 does.
    const uint8_t* enSitio = nullptr;
    bool copiar = true;
    if (i < trozos) {
      copiar = false;
      plataforma::PasoConInforme(
          [&] {
            enSitio = lector.Siguiente64(bloque_);
            copiar = enSitio == nullptr;
          },
          guardarError);
    }
    if (copiar) plataforma::PasoConInforme([&] { lector.Leer64(bloque_); }, guardarError);
    const int32_t tam = (i == trozos && resto > 0) ? static_cast<int32_t>(resto) : 64;
    plataforma::PasoConInforme(
        [&] {
          if (int64_t{contador_} + tam > INT32_MAX)
            plataforma::Raise(plataforma::vbErrDesbordamiento);
          contador_ += tam;
        },
        guardarError);
    if (i == trozos) {
      plataforma::PasoConInforme([&] { MD5Final(); }, guardarError);
    } else {
      Transformar(enSitio ? enSitio : bloque_);
    }
  }
  if (trozos == 0) plataforma::PasoConInforme([&] { MD5Final(); }, guardarError);

  if (p_lngLongitudMarca > 0) {
    std::string marca;
    plataforma::PasoConInforme(
        [&] {
          if (datos < 0) plataforma::Raise(63);
          Abierto(f).Posicionar(datos);
          const std::string leidos = f->Leer(64);
          std::memcpy(bloque_, leidos.data(), leidos.size());
        },
        guardarError);
    plataforma::PasoConInforme(
        [&] {
          for (int32_t k = 0; k < p_lngLongitudMarca; ++k) {
            if (k >= 64) plataforma::Raise(plataforma::vbErrSubindice);
            marca += plataforma::DeWindows1252(std::string(1, static_cast<char>(bloque_[k])));
          }
        },
        guardarError);
    plataforma::PasoConInforme(
        [&] {
          const int32_t n = plataforma::Len(marca) - 3;
          if (n < 0) plataforma::Raise(plataforma::vbErrLlamadaNoValida);
          strMarcaFichero_ = plataforma::Mid(marca, 2, n);
        },
        guardarError);
  }
  plataforma::PasoConInforme(
      [&] {
        if (f) f->Cerrar();
      },
      guardarError);
  return GetValues();
}

std::string clsMD5::DigestStrToHexStr(const std::string& SourceString) {
  const std::string bytes = plataforma::AWindows1252(SourceString);
  MD5Init();
  Actualizar(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
  MD5Final();
  return GetValues();
}

std::string clsMD5::GetValues() const { return Hex(estado_); }

void clsMD5::MD5Init() {
  contador_ = 0;
  estado_[0] = 0x67452301u;
  estado_[1] = 0xEFCDAB89u;
  estado_[2] = 0x98BADCFEu;
  estado_[3] = 0x10325476u;
}

void clsMD5::MD5Final() {
  if (contador_ >= kContadorMaximo) plataforma::Raise(plataforma::vbErrDesbordamiento, "clsMD5");
  const uint32_t bits = static_cast<uint32_t>(contador_) * 8;
  const int32_t indice = contador_ % 64;
  // Index 56 feeds no pad at all (no 0x80 byte), and past 56 the pad length
  // is taken from the whole counter: both are this system's closing step.
  if (indice <= 56) {
    Actualizar(kRelleno, 56 - indice);
  } else {
    Actualizar(kRelleno, 120 - contador_);
  }
  uint8_t longitud[8] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                         static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
  Actualizar(longitud, 8);
}

void clsMD5::MD5Update(int32_t& InputLen, std::vector<uint8_t>& InputBuffer) {
  if (InputLen > 0 && static_cast<size_t>(InputLen) > InputBuffer.size())
    plataforma::Raise(plataforma::vbErrSubindice, "clsMD5");
  Actualizar(InputBuffer.data(), InputLen);
}

int32_t clsMD5::LongLeftRotate(int32_t& value, int32_t& bits) {
  bits = bits % 32;
  if (bits <= 0) return value;
  uint32_t v = static_cast<uint32_t>(value);
  for (int32_t i = 0; i < bits; ++i) v = (v << 1) | (v >> 31);
  value = static_cast<int32_t>(v);
  return value;
}

void clsMD5::Actualizar(const uint8_t* datos, int32_t n) {
  const int32_t indice = contador_ % 64;
  const int32_t libre = 64 - indice;
  const int64_t nuevo = int64_t{contador_} + n;
  if (nuevo > INT32_MAX || nuevo < INT32_MIN)
    plataforma::Raise(plataforma::vbErrDesbordamiento, "clsMD5");
  contador_ = static_cast<int32_t>(nuevo);
  if (n >= libre) {
    std::memcpy(bloque_ + indice, datos, static_cast<size_t>(libre));
    Transformar();
    int32_t i = libre;
    for (; i + 64 <= n; i += 64) {
      std::memcpy(bloque_, datos + i, 64);
      Transformar();
    }
    std::memcpy(bloque_, datos + i, static_cast<size_t>(n - i));
  } else if (n > 0) {
    std::memcpy(bloque_ + indice, datos, static_cast<size_t>(n));
  }
}

void clsMD5::Transformar() { Transformar(bloque_); }

void clsMD5::Transformar(const uint8_t* bloque) {
  uint32_t x[16];
  Palabras(bloque, x);
  uint32_t a = estado_[0], b = estado_[1], c = estado_[2], d = estado_[3];
  PasoF(a, b, c, d, x[0], 7, kT[0]);
  PasoF(d, a, b, c, x[1], 12, kT[1]);
  PasoF(c, d, a, b, x[2], 17, kT[2]);
  PasoF(b, c, d, a, x[3], 22, kT[3]);
  PasoF(a, b, c, d, x[4], 7, kT[4]);
  PasoF(d, a, b, c, x[5], 12, kT[5]);
  PasoF(c, d, a, b, x[6], 17, kT[6]);
  PasoF(b, c, d, a, x[7], 22, kT[7]);
  PasoF(a, b, c, d, x[8], 7, kT[8]);
  PasoF(d, a, b, c, x[9], 12, kT[9]);
  PasoF(c, d, a, b, x[10], 17, kT[10]);
  PasoF(b, c, d, a, x[11], 22, kT[11]);
  PasoF(a, b, c, d, x[12], 7, kT[12]);
  PasoF(d, a, b, c, x[13], 12, kT[13]);
  PasoF(c, d, a, b, x[14], 17, kT[14]);
  PasoF(b, c, d, a, x[15], 22, kT[15]);
  PasoG(a, b, c, d, x[1], 5, kT[16]);
  PasoG(d, a, b, c, x[6], 9, kT[17]);
  PasoG(c, d, a, b, x[11], 14, kT[18]);
  PasoG(b, c, d, a, x[0], 20, kT[19]);
  PasoG(a, b, c, d, x[5], 5, kT[20]);
  PasoG(d, a, b, c, x[10], 9, kT[21]);
  PasoG(c, d, a, b, x[15], 14, kT[22]);
  PasoG(b, c, d, a, x[4], 20, kT[23]);
  PasoG(a, b, c, d, x[9], 5, kT[24]);
  PasoG(d, a, b, c, x[14], 9, kT[25]);
  PasoG(c, d, a, b, x[3], 14, kT[26]);
  PasoG(b, c, d, a, x[8], 20, kT[27]);
  PasoG(a, b, c, d, x[13], 5, kT[28]);
  PasoG(d, a, b, c, x[2], 9, kT[29]);
  PasoG(c, d, a, b, x[7], 14, kT[30]);
  PasoG(b, c, d, a, x[12], 20, kT[31]);
  PasoH(a, b, c, d, x[5], 4, kT[32]);
  PasoH(d, a, b, c, x[8], 11, kT[33]);
  PasoH(c, d, a, b, x[11], 16, kT[34]);
  PasoH(b, c, d, a, x[14], 23, kT[35]);
  PasoH(a, b, c, d, x[1], 4, kT[36]);
  PasoH(d, a, b, c, x[4], 11, kT[37]);
  PasoH(c, d, a, b, x[7], 16, kT[38]);
  PasoH(b, c, d, a, x[10], 23, kT[39]);
  PasoH(a, b, c, d, x[13], 4, kT[40]);
  PasoH(d, a, b, c, x[0], 11, kT[41]);
  PasoH(c, d, a, b, x[3], 16, kT[42]);
  PasoH(b, c, d, a, x[6], 23, kT[43]);
  PasoH(a, b, c, d, x[9], 4, kT[44]);
  PasoH(d, a, b, c, x[12], 11, kT[45]);
  PasoH(c, d, a, b, x[15], 16, kT[46]);
  PasoH(b, c, d, a, x[2], 23, kT[47]);
  PasoI(a, b, c, d, x[0], 6, kT[48]);
  PasoI(d, a, b, c, x[7], 10, kT[49]);
  PasoI(c, d, a, b, x[14], 15, kT[50]);
  PasoI(b, c, d, a, x[5], 21, kT[51]);
  PasoI(a, b, c, d, x[12], 6, kT[52]);
  PasoI(d, a, b, c, x[3], 10, kT[53]);
  PasoI(c, d, a, b, x[10], 15, kT[54]);
  PasoI(b, c, d, a, x[1], 21, kT[55]);
  PasoI(a, b, c, d, x[8], 6, kT[56]);
  PasoI(d, a, b, c, x[15], 10, kT[57]);
  PasoI(c, d, a, b, x[6], 15, kT[58]);
  PasoI(b, c, d, a, x[13], 21, kT[59]);
  PasoI(a, b, c, d, x[4], 6, kT[60]);
  PasoI(d, a, b, c, x[11], 10, kT[61]);
  PasoI(c, d, a, b, x[2], 15, kT[62]);
  PasoI(b, c, d, a, x[9], 21, kT[63]);
  estado_[0] += a;
  estado_[1] += b;
  estado_[2] += c;
  estado_[3] += d;
}

// Each of the 64 key positions takes the low byte of the key's UTF-16 code
// unit there, or a space past its end.
void clsMD5::LeerClave(const plataforma::Variant& clave) {
  const std::string texto = plataforma::CStr(clave);
  std::vector<uint16_t> unidades;
  const int32_t n = plataforma::Len(texto);
  for (int32_t i = 1; i <= n && unidades.size() < 64; ++i) {
    const int32_t cp = plataforma::AscW(plataforma::Mid(texto, i, 1));
    if (cp > 0xFFFF) {
      unidades.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      unidades.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      unidades.push_back(static_cast<uint16_t>(cp));
    }
  }
  for (size_t i = 0; i < 64; ++i)
    bloque_[i] = i < unidades.size() ? static_cast<uint8_t>(unidades[i] & 0xFF) : 0x20;
  contador_ += 64;
  Transformar();
}

}  // namespace QZUtiles
