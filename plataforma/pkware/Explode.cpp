#include "plataforma/pkware/Pkware.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// Reads the LSB-first bit stream through a buffer that is refilled from the
// source; every read is checked against what is left, so a truncated stream
// is seen before any bit past its end is used.
class LectorBits {
 public:
  explicit LectorBits(const FuentePkware& fuente) : fuente_(fuente), d_(kBufferEntrada) {
    Rellenar();
  }

  // Takes the two header bytes; false when the stream is shorter.
  bool Cabecera(uint8_t& modo, uint8_t& bits) {
    if (n_ < 2) return false;
    modo = d_[0];
    bits = d_[1];
    pos_ = 2;
    return true;
  }

  // Keeps at least 32 bits ahead while the input lasts.
  void Cargar() {
    if (cuenta_ >= 32) return;
    if (pos_ + 8 > n_ && !fin_) Rellenar();
    if (pos_ + 8 <= n_) {
      uint64_t v;
      std::memcpy(&v, d_.data() + pos_, 8);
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
  uint32_t Mirar(int n) const {
    return static_cast<uint32_t>(acumulador_ & ((uint64_t{1} << n) - 1));
  }
  void Saltar(int n) {
    acumulador_ >>= n;
    cuenta_ -= n;
  }

 private:
  static constexpr size_t kBufferEntrada = size_t{1} << 16;

  // Moves the unread bytes to the front and reads until the buffer is full
  // or the source ends.
  void Rellenar() {
    std::memmove(d_.data(), d_.data() + pos_, n_ - pos_);
    n_ -= pos_;
    pos_ = 0;
    while (!fin_ && n_ < d_.size()) {
      const size_t leidos = fuente_(reinterpret_cast<char*>(d_.data() + n_), d_.size() - n_);
      if (leidos == 0) fin_ = true;
      n_ += leidos;
    }
  }

  const FuentePkware& fuente_;
  std::vector<uint8_t> d_;
  size_t n_ = 0;
  size_t pos_ = 0;
  bool fin_ = false;
  uint64_t acumulador_ = 0;
  int cuenta_ = 0;
};

// The output window: a buffer of fixed size that goes to the sink whenever
// it fills, keeping the last dictionary's bytes for the copies that follow.
// Every write goes through a checked reserve, with room for the longest
// copy and its eight-byte overrun.
class Salida {
 public:
  explicit Salida(const SumideroPkware& sumidero) : sumidero_(sumidero), s_(kBufferPkware, '\0') {}
  void Reservar(size_t n) {
    if (pos_ + n > s_.size()) Vaciar();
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
  // The number of bytes produced so far.
  uint64_t Posicion() const { return base_ + pos_; }
  void Terminar() {
    if (pos_ > escrito_) sumidero_(std::string_view(s_.data() + escrito_, pos_ - escrito_));
    escrito_ = pos_;
  }

 private:
  // The largest distance of a copy (dictionary of 4096 bytes).
  static constexpr size_t kVentana = 4096;

  void Vaciar() {
    Terminar();
    const size_t guardar = std::min(pos_, kVentana);
    std::memmove(s_.data(), s_.data() + pos_ - guardar, guardar);
    base_ += pos_ - guardar;
    pos_ = guardar;
    escrito_ = guardar;
  }

  const SumideroPkware& sumidero_;
  std::string s_;
  size_t pos_ = 0;
  size_t escrito_ = 0;
  uint64_t base_ = 0;
};

class Expansor {
 public:
  Expansor(const FuentePkware& fuente, const SumideroPkware& sumidero)
      : lector_(fuente), salida_(sumidero), t_(Tablas()) {}

  // Reads and checks the header.
  ResultadoPkware Cabecera() {
    uint8_t modo = 0;
    uint8_t bits = 0;
    if (!lector_.Cabecera(modo, bits)) return ResultadoPkware::DatosIncorrectos;
    if (modo > 1) return ResultadoPkware::ModoNoValido;
    if (bits < 4 || bits > 6) return ResultadoPkware::DiccionarioNoValido;
    codificados_ = modo == 1;
    bitsDiccionario_ = bits;
    return ResultadoPkware::Correcto;
  }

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
  bool codificados_ = false;
  int bitsDiccionario_ = 0;
};

}  // namespace

ResultadoPkware ExplodeFlujo(const FuentePkware& leer, const SumideroPkware& escribir) {
  Expansor expansor(leer, escribir);
  const ResultadoPkware cabecera = expansor.Cabecera();
  if (cabecera != ResultadoPkware::Correcto) return cabecera;
  if (!expansor.Expandir()) return ResultadoPkware::DatosIncorrectos;
  expansor.Terminar();
  return ResultadoPkware::Correcto;
}

FuentePkware FuenteEnMemoria(std::string_view datos, size_t pieza) {
  return [datos, pieza, pos = size_t{0}](char* destino, size_t maximo) mutable {
    const size_t n = std::min({maximo, pieza, datos.size() - pos});
    std::memcpy(destino, datos.data() + pos, n);
    pos += n;
    return n;
  };
}

ResultadoPkware Explode(std::string_view comprimido, std::string& datos) {
  datos.clear();
  datos.reserve(comprimido.size() * 4);
  const SumideroPkware escribir = [&](std::string_view pieza) { datos.append(pieza); };
  const ResultadoPkware r = ExplodeFlujo(FuenteEnMemoria(comprimido), escribir);
  if (r != ResultadoPkware::Correcto) datos.clear();
  return r;
}

}  // namespace plataforma
