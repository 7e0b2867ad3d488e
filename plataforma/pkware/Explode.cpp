#include "plataforma/pkware/Pkware.h"

#include <cstring>

#include "plataforma/pkware/interno/TablasPkware.h"

namespace plataforma {

namespace {

using interno::EntradaDecodificacion;
using interno::kBitsMaxDistancia;
using interno::kBitsMaxLiteral;
using interno::kBitsMaxLongitud;
using interno::kLongitudFin;
using interno::kLongitudMaxima;
using interno::Tablas;
using interno::TablasPkware;

// Reads the LSB-first bit stream; every read is checked against what is
// left, so a truncated stream is seen before any bit past its end is used.
class LectorBits {
 public:
  LectorBits(const uint8_t* datos, size_t n) : d_(datos), n_(n) {}

  // Keeps at least 32 bits ahead while the input lasts.
  void Cargar() {
    if (cuenta_ >= 32) return;
    if (pos_ + 8 <= n_) {
      uint64_t v;
      std::memcpy(&v, d_ + pos_, 8);
      acumulador_ |= v << cuenta_;
      pos_ += static_cast<size_t>((63 - cuenta_) >> 3);
      cuenta_ |= 56;
      return;
    }
    while (cuenta_ <= 56 && pos_ < n_) {
      acumulador_ |= static_cast<uint64_t>(d_[pos_++]) << cuenta_;
      cuenta_ += 8;
    }
  }
  int Disponibles() const { return cuenta_; }
  uint32_t Mirar(int n) const { return static_cast<uint32_t>(acumulador_ & ((uint64_t{1} << n) - 1)); }
  void Saltar(int n) {
    acumulador_ >>= n;
    cuenta_ -= n;
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t pos_ = 0;
  uint64_t acumulador_ = 0;
  int cuenta_ = 0;
};

// Grows the output in large steps; every write goes through a checked
// reserve, with room for the longest copy and its eight-byte overrun.
class Salida {
 public:
  explicit Salida(std::string& s, size_t previsto) : s_(s) { s_.resize(previsto < 65536 ? 65536 : previsto); }
  void Reservar(size_t n) {
    if (pos_ + n > s_.size()) s_.resize((pos_ + n) * 2);
  }
  void Poner(uint8_t c) { s_[pos_++] = static_cast<char>(c); }
  // Copies `lon` bytes from `dist` back; overlapping copies repeat the data.
  void Copiar(size_t dist, int lon) {
    char* a = s_.data() + pos_;
    const char* de = a - dist;
    if (dist >= 8) {
      for (int k = 0; k < lon; k += 8) std::memcpy(a + k, de + k, 8);
    } else {
      for (int k = 0; k < lon; ++k) a[k] = de[k];
    }
    pos_ += static_cast<size_t>(lon);
  }
  size_t Posicion() const { return pos_; }
  void Terminar() { s_.resize(pos_); }

 private:
  std::string& s_;
  size_t pos_ = 0;
};

class Expansor {
 public:
  Expansor(std::string_view comprimido, std::string& datos)
      : lector_(reinterpret_cast<const uint8_t*>(comprimido.data()) + 2, comprimido.size() - 2),
        salida_(datos, comprimido.size() * 4),
        t_(Tablas()),
        codificados_(comprimido[0] == 1),
        bitsDiccionario_(static_cast<uint8_t>(comprimido[1])) {}

  bool Expandir() {
    for (;;) {
      lector_.Cargar();
      salida_.Reservar(kLongitudMaxima + 8);
      if (lector_.Disponibles() < 1) return false;
      const bool copia = lector_.Mirar(1) != 0;
      lector_.Saltar(1);
      if (!copia) {
        if (!Literal()) return false;
        continue;
      }
      int lon = 0;
      if (!Longitud(lon)) return false;
      if (lon == kLongitudFin) return true;
      if (!Copia(lon)) return false;
    }
  }

  void Terminar() { salida_.Terminar(); }

 private:
  bool Decodificar(const EntradaDecodificacion* tabla, int bits, int& simbolo) {
    const EntradaDecodificacion e = tabla[lector_.Mirar(bits)];
    if (e.longitud == 0 || e.longitud > lector_.Disponibles()) return false;
    lector_.Saltar(e.longitud);
    simbolo = e.simbolo;
    return true;
  }

  bool Bits(int n, uint32_t& valor) {
    if (n > lector_.Disponibles()) return false;
    valor = lector_.Mirar(n);
    lector_.Saltar(n);
    return true;
  }

  bool Literal() {
    int c = 0;
    if (codificados_) {
      if (!Decodificar(t_.decLiterales.data(), kBitsMaxLiteral, c)) return false;
    } else {
      uint32_t v = 0;
      if (!Bits(8, v)) return false;
      c = static_cast<int>(v);
    }
    salida_.Poner(static_cast<uint8_t>(c));
    return true;
  }

  bool Longitud(int& lon) {
    int s = 0;
    uint32_t extra = 0;
    if (!Decodificar(t_.decLongitudes.data(), kBitsMaxLongitud, s)) return false;
    if (!Bits(t_.extraLongitud[s], extra)) return false;
    lon = t_.baseLongitud[s] + static_cast<int>(extra);
    return true;
  }

  bool Copia(int lon) {
    int s = 0;
    uint32_t bajos = 0;
    const int bitsBajos = lon == 2 ? 2 : bitsDiccionario_;
    if (!Decodificar(t_.decDistancias.data(), kBitsMaxDistancia, s)) return false;
    if (!Bits(bitsBajos, bajos)) return false;
    const size_t dist = ((static_cast<size_t>(s) << bitsBajos) | bajos) + 1;
    if (dist > salida_.Posicion()) return false;
    salida_.Copiar(dist, lon);
    return true;
  }

  LectorBits lector_;
  Salida salida_;
  const TablasPkware& t_;
  bool codificados_;
  int bitsDiccionario_;
};

}  // namespace

ResultadoPkware Explode(std::string_view comprimido, std::string& datos) {
  datos.clear();
  if (comprimido.size() < 2) return ResultadoPkware::DatosIncorrectos;
  const uint8_t modo = static_cast<uint8_t>(comprimido[0]);
  const uint8_t bits = static_cast<uint8_t>(comprimido[1]);
  if (modo > 1) return ResultadoPkware::ModoNoValido;
  if (bits < 4 || bits > 6) return ResultadoPkware::DiccionarioNoValido;
  Expansor expansor(comprimido, datos);
  if (!expansor.Expandir()) {
    datos.clear();
    return ResultadoPkware::DatosIncorrectos;
  }
  expansor.Terminar();
  return ResultadoPkware::Correcto;
}

}  // namespace plataforma
