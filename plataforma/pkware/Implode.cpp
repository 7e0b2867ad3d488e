#include "plataforma/pkware/Pkware.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "plataforma/pkware/interno/TablasPkware.h"

namespace plataforma {

namespace {

using interno::CodigoPkware;
using interno::kLongitudFin;
using interno::kLongitudMaxima;
using interno::Tablas;
using interno::TablasPkware;

// Hash chains over the last positions of each three-byte string. The ring of
// links is twice the largest dictionary, so a link read inside the window
// was never overwritten by a newer position.
constexpr int kBitsCabeza = 15;
constexpr int64_t kAnilloEnlaces = 8192;
// The search gives up after this many candidates, and does not look one
// byte ahead once a copy is at least this long: the usual balance of speed
// against size.
constexpr int kCandidatosMaximos = 16;
constexpr int kLongitudSuficiente = 64;
// A copy of two bytes carries only eight distance bits.
constexpr int64_t kDistanciaMaximaPar = 256;

struct Coincidencia {
  int longitud = 0;
  int64_t distancia = 0;
};

// Writes codes into a buffer of fixed size that is handed to the sink
// whenever it is nearly full.
class EscritorBits {
 public:
  explicit EscritorBits(const SumideroPkware& sumidero)
      : sumidero_(sumidero), destino_(kCapacidadSalida + kHolguraSalida, '\0') {}
  void Poner(uint32_t bits, int longitud) {
    acumulador_ |= static_cast<uint64_t>(bits) << cuenta_;
    cuenta_ += longitud;
    if (cuenta_ >= 32) {
      for (int i = 0; i < 4; ++i) destino_[pos_++] = static_cast<char>(acumulador_ >> (8 * i));
      acumulador_ >>= 32;
      cuenta_ -= 32;
    }
  }
  // Hands the buffer out once it is half full.
  void VaciarSiLleno() {
    if (pos_ >= kCapacidadSalida / 2) Vaciar();
  }
  // The bytes that can still be written before the capacity is reached.
  int64_t Libre() const { return static_cast<int64_t>(kCapacidadSalida - pos_); }
  void Terminar() {
    while (cuenta_ > 0) {
      destino_[pos_++] = static_cast<char>(acumulador_);
      acumulador_ >>= 8;
      cuenta_ -= 8;
    }
    Vaciar();
  }
  void PonerByte(uint8_t b) { destino_[pos_++] = static_cast<char>(b); }

 private:
  static constexpr size_t kCapacidadSalida = size_t{1} << 16;
  static constexpr size_t kHolguraSalida = 64;

  void Vaciar() {
    if (pos_ > 0) sumidero_(std::string_view(destino_.data(), pos_));
    pos_ = 0;
  }

  const SumideroPkware& sumidero_;
  std::string destino_;
  size_t pos_ = 0;
  uint64_t acumulador_ = 0;
  int cuenta_ = 0;
};

// Positions are counted from the start of the input buffer; when the data
// runs short the buffer slides down, keeping the dictionary behind the
// current position, and every stored position moves with it.
class Compresor {
 public:
  Compresor(const FuentePkware& fuente, bool codificados, int bitsDiccionario,
            const SumideroPkware& sumidero)
      : fuente_(fuente),
        datos_(kBufferPkware),
        d_(datos_.data()),
        codificados_(codificados),
        bitsDiccionario_(bitsDiccionario),
        diccionario_(int64_t{64} << bitsDiccionario),
        t_(Tablas()),
        cabeza_(size_t{1} << kBitsCabeza, -1),
        enlaces_(kAnilloEnlaces, -1),
        cabezaPar_(size_t{1} << 16, -1),
        escritor_(sumidero) {
    PrepararCostes();
  }

  void Comprimir() {
    escritor_.PonerByte(codificados_ ? 1 : 0);
    escritor_.PonerByte(static_cast<uint8_t>(bitsDiccionario_));
    int64_t i = 0;
    Asegurar(i);
    Coincidencia actual = Buscar(i);
    while (i < n_) {
      // Each step moves at least one byte on and writes at most
      // kBytesPorPaso, so the buffers are looked at once per stretch.
      i -= Asegurar(i);
      escritor_.VaciarSiLleno();
      const int64_t datos = fin_ ? n_ - i : n_ - kMargen - i;
      const int64_t hasta =
          i + std::max<int64_t>(1, std::min<int64_t>(datos, escritor_.Libre() / kBytesPorPaso));
      while (i < hasta) {
        if (!Conviene(actual, i)) {
          PonerLiteral(d_[i]);
          ++i;
          actual = Buscar(i);
          continue;
        }
        if (actual.longitud < kLongitudSuficiente && i + 1 < n_) {
          InsertarHasta(i + 1);
          const Coincidencia siguiente = Buscar(i + 1);
          if (siguiente.longitud > actual.longitud && Conviene(siguiente, i + 1)) {
            PonerLiteral(d_[i]);
            ++i;
            actual = siguiente;
            continue;
          }
        }
        PonerCopia(actual);
        i += actual.longitud;
        actual = Buscar(i);
      }
    }
    PonerLongitud(kLongitudFin);
    escritor_.Terminar();
  }

 private:
  // Data the searches of one step may look at: the longest copy and the
  // byte after it, twice (a search one byte ahead, then the search after
  // the longest copy).
  static constexpr int64_t kMargen = 2 * (kLongitudMaxima + 2);
  // A literal and a copy: at most 14 + 30 bits.
  static constexpr int64_t kBytesPorPaso = 6;

  // Keeps kMargen bytes after position i in the buffer, so that every
  // search sees what a search over the whole input would see; returns how
  // far the positions moved down.
  int64_t Asegurar(int64_t i) {
    if (fin_ || n_ - i >= kMargen) return 0;
    const int64_t paso = Deslizar(i);
    while (!fin_ && n_ < static_cast<int64_t>(datos_.size())) {
      const size_t leidos = fuente_(reinterpret_cast<char*>(datos_.data() + n_),
                                    datos_.size() - static_cast<size_t>(n_));
      if (leidos == 0) fin_ = true;
      n_ += static_cast<int64_t>(leidos);
    }
    return paso;
  }

  // Drops the data more than a dictionary behind position i. The step is a
  // multiple of the ring of links, so each position keeps its place in the
  // ring.
  int64_t Deslizar(int64_t i) {
    const int64_t paso = (i - diccionario_) / kAnilloEnlaces * kAnilloEnlaces;
    if (paso <= 0) return 0;
    std::memmove(datos_.data(), datos_.data() + paso, static_cast<size_t>(n_ - paso));
    n_ -= paso;
    insertado_ -= paso;
    for (auto* tabla : {&cabeza_, &enlaces_, &cabezaPar_}) {
      for (int64_t& p : *tabla) p = p >= paso ? p - paso : -1;
    }
    return paso;
  }

  void PrepararCostes() {
    for (int c = 0; c < 256; ++c)
      costeLiteral_[c] = codificados_ ? 1 + t_.literales[c].longitud : 9;
    for (int s = 0; s < 16; ++s) {
      const CodigoPkware c = t_.longitudes[s];
      const int base = t_.baseLongitud[s];
      for (uint32_t extra = 0; extra < (1u << t_.extraLongitud[s]); ++extra) {
        const int lon = base + static_cast<int>(extra);
        codigoLongitud_[lon] = 1u | (uint32_t{c.bits} << 1) | (extra << (1 + c.longitud));
        bitsLongitud_[lon] = static_cast<uint8_t>(1 + c.longitud + t_.extraLongitud[s]);
      }
    }
  }

  uint32_t Hash3(int64_t p) const {
    const uint32_t v = uint32_t{d_[p]} | (uint32_t{d_[p + 1]} << 8) | (uint32_t{d_[p + 2]} << 16);
    return (v * 2654435761u) >> (32 - kBitsCabeza);
  }
  uint32_t Par(int64_t p) const { return uint32_t{d_[p]} | (uint32_t{d_[p + 1]} << 8); }

  // Adds every position before `hasta` to the chains (each one once).
  void InsertarHasta(int64_t hasta) {
    for (; insertado_ < hasta; ++insertado_) {
      if (insertado_ + 2 < n_) {
        const uint32_t h = Hash3(insertado_);
        enlaces_[insertado_ & (kAnilloEnlaces - 1)] = cabeza_[h];
        cabeza_[h] = insertado_;
      }
      if (insertado_ + 1 < n_) cabezaPar_[Par(insertado_)] = insertado_;
    }
  }

  int LongitudComun(int64_t a, int64_t b, int maximo) const {
    int lon = 0;
    while (lon + 8 <= maximo) {
      uint64_t x, y;
      std::memcpy(&x, d_ + a + lon, 8);
      std::memcpy(&y, d_ + b + lon, 8);
      if (x != y) return lon + (__builtin_ctzll(x ^ y) >> 3);
      lon += 8;
    }
    while (lon < maximo && d_[a + lon] == d_[b + lon]) ++lon;
    return lon;
  }

  // The longest earlier copy of the data at i within the dictionary, the
  // nearest among equals; a two-byte copy only when no longer one exists.
  Coincidencia Buscar(int64_t i) {
    InsertarHasta(i);
    Coincidencia mejor;
    if (i + 1 >= n_) return mejor;
    const int maximo = static_cast<int>(std::min<int64_t>(kLongitudMaxima, n_ - i));
    const int64_t limite = i - diccionario_;
    if (i + 2 < n_) {
      int64_t candidato = cabeza_[Hash3(i)];
      for (int vueltas = kCandidatosMaximos; candidato >= 0 && candidato >= limite && vueltas > 0;
           --vueltas) {
        if (d_[candidato + mejor.longitud] == d_[i + mejor.longitud]) {
          const int lon = LongitudComun(candidato, i, maximo);
          if (lon > mejor.longitud) {
            mejor = {lon, i - candidato};
            if (lon == maximo) break;
          }
        }
        const int64_t anterior = enlaces_[candidato & (kAnilloEnlaces - 1)];
        if (anterior >= candidato) break;
        candidato = anterior;
      }
    }
    if (mejor.longitud < 3) {
      mejor = {};
      const int64_t par = cabezaPar_[Par(i)];
      if (par >= 0 && i - par <= kDistanciaMaximaPar) mejor = {2, i - par};
    }
    return mejor;
  }

  int CosteCopia(const Coincidencia& c) const {
    const int64_t v = c.distancia - 1;
    const int bitsBajos = c.longitud == 2 ? 2 : bitsDiccionario_;
    return bitsLongitud_[c.longitud] + t_.distancias[v >> bitsBajos].longitud + bitsBajos;
  }

  // True when the copy takes fewer bits than its bytes as literals.
  bool Conviene(const Coincidencia& c, int64_t i) const {
    if (c.longitud < 2) return false;
    const int coste = CosteCopia(c);
    int literales = 0;
    for (int k = 0; k < c.longitud && literales <= coste; ++k)
      literales += costeLiteral_[d_[i + k]];
    return coste < literales;
  }

  void PonerLiteral(uint8_t c) {
    if (codificados_) {
      const CodigoPkware cod = t_.literales[c];
      escritor_.Poner(uint32_t{cod.bits} << 1, 1 + cod.longitud);
    } else {
      escritor_.Poner(uint32_t{c} << 1, 9);
    }
  }

  void PonerLongitud(int lon) { escritor_.Poner(codigoLongitud_[lon], bitsLongitud_[lon]); }

  void PonerCopia(const Coincidencia& c) {
    PonerLongitud(c.longitud);
    const uint32_t v = static_cast<uint32_t>(c.distancia - 1);
    const int bitsBajos = c.longitud == 2 ? 2 : bitsDiccionario_;
    const CodigoPkware cod = t_.distancias[v >> bitsBajos];
    escritor_.Poner(cod.bits | ((v & ((1u << bitsBajos) - 1)) << cod.longitud),
                    cod.longitud + bitsBajos);
  }

  const FuentePkware& fuente_;
  std::vector<uint8_t> datos_;
  const uint8_t* d_;
  int64_t n_ = 0;
  bool fin_ = false;
  bool codificados_;
  int bitsDiccionario_;
  int64_t diccionario_;
  const TablasPkware& t_;
  std::vector<int64_t> cabeza_;
  std::vector<int64_t> enlaces_;
  std::vector<int64_t> cabezaPar_;
  int64_t insertado_ = 0;
  EscritorBits escritor_;
  int costeLiteral_[256] = {};
  uint32_t codigoLongitud_[kLongitudFin + 1] = {};
  uint8_t bitsLongitud_[kLongitudFin + 1] = {};
};

}  // namespace

ResultadoPkware ImplodeFlujo(const FuentePkware& leer, LiteralesPkware literales,
                             uint32_t diccionario, const SumideroPkware& escribir) {
  int bits = 0;
  switch (diccionario) {
    case 1024:
      bits = 4;
      break;
    case 2048:
      bits = 5;
      break;
    case 4096:
      bits = 6;
      break;
    default:
      return ResultadoPkware::DiccionarioNoValido;
  }
  if (literales != LiteralesPkware::Binarios && literales != LiteralesPkware::Codificados)
    return ResultadoPkware::ModoNoValido;
  Compresor(leer, literales == LiteralesPkware::Codificados, bits, escribir).Comprimir();
  return ResultadoPkware::Correcto;
}

ResultadoPkware Implode(std::string_view datos, LiteralesPkware literales, uint32_t diccionario,
                        std::string& comprimido) {
  std::string salida;
  salida.reserve(datos.size() + datos.size() / 2 + 16);
  const SumideroPkware escribir = [&](std::string_view pieza) { salida.append(pieza); };
  const ResultadoPkware r = ImplodeFlujo(FuenteEnMemoria(datos), literales, diccionario, escribir);
  if (r == ResultadoPkware::Correcto) comprimido = std::move(salida);
  return r;
}

}  // namespace plataforma
