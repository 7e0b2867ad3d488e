#include "plataforma/Cadenas.h"

#include <algorithm>
#include <cstring>

#include "plataforma/ErrorVB.h"
#include "plataforma/interno/PaginasCodigos.h"
#include "plataforma/interno/Utf8.h"

namespace plataforma {

namespace {

using interno::CaracterUtf8;
using interno::EscribirUtf8;
using interno::LeerUtf8;
using interno::LongitudUtf8;
using interno::OchoAscii;

constexpr size_t npos = std::string_view::npos;

// Case pairs: ASCII, Latin-1, Latin Extended-A, ƒ, Greek and Cyrillic. Every
// pair keeps the length of the UTF-8 form, so a text and its upper-cased
// form have their characters at the same byte offsets; the text comparison
// relies on that to search the upper-cased texts and cut the originals.
char32_t Mayuscula(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c < 0x100) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c == 0xFF ? 0x178 : c;
  }
  if (c < 0x180) {
    const bool impar = (c & 1) != 0;
    if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && impar)
      return c - 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x17A && c <= 0x17E)) && !impar) return c - 1;
    return c;
  }
  if (c == 0x192) return 0x191;
  if (c >= 0x3AC && c <= 0x3CE) {
    if (c == 0x3AC) return 0x386;
    if (c <= 0x3AF) return c - 0x25;
    if (c == 0x3B0) return c;
    if (c == 0x3C2) return 0x3A3;
    if (c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    return c - 0x3F;
  }
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t Minuscula(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if (c < 0x100) return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
  if (c < 0x180) {
    const bool impar = (c & 1) != 0;
    if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && !impar)
      return c + 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && impar) return c + 1;
    return c == 0x178 ? 0xFF : c;
  }
  if (c == 0x191) return 0x192;
  if (c >= 0x386 && c <= 0x3AB) {
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if ((c >= 0x391 && c <= 0x3A1) || c >= 0x3A3) return c + 0x20;
    return c;
  }
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

char AsciiMayuscula(char b) { return (b >= 'a' && b <= 'z') ? static_cast<char>(b - 0x20) : b; }
char AsciiMinuscula(char b) { return (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 0x20) : b; }

// Maps every valid character through `cambio`, ASCII bytes through
// `cambioAscii`; bytes that are not valid UTF-8 stay as they are. The case
// pairs keep lengths, so the result is written over a copy.
template <class Cambio, class CambioAscii>
std::string CambiarCaso(std::string_view s, Cambio cambio, CambioAscii cambioAscii) {
  std::string r(s);
  size_t i = 0;
  while (i < r.size()) {
    if (static_cast<unsigned char>(r[i]) < 0x80) {
      r[i] = cambioAscii(r[i]);
      ++i;
      continue;
    }
    const CaracterUtf8 c = LeerUtf8(s, i);
    if (c.valido) {
      char bytes[4];
      if (interno::CodificarUtf8(cambio(c.codigo), bytes) == c.bytes)
        std::memcpy(&r[i], bytes, c.bytes);
    }
    i += c.bytes;
  }
  return r;
}

// Advances `n` characters from byte `i`; returns the byte reached (the end
// of the text at most) and leaves in `n` the characters that were missing.
size_t AvanzarContando(std::string_view s, size_t i, int64_t& n) {
  while (n > 0 && i < s.size()) {
    if (n >= 8 && i + 8 <= s.size() && OchoAscii(s, i)) {
      i += 8;
      n -= 8;
      continue;
    }
    i += LongitudUtf8(s, i);
    --n;
  }
  return i;
}

size_t Avanzar(std::string_view s, size_t i, int64_t n) { return AvanzarContando(s, i, n); }

// A place in a text: a byte offset that starts a character, and how many
// characters lie before it.
struct Cursor {
  size_t byte = 0;
  int64_t caracter = 0;
};

void AvanzarHasta(std::string_view s, Cursor& c, size_t destino) {
  while (c.byte < destino) {
    c.byte += LongitudUtf8(s, c.byte);
    ++c.caracter;
  }
}

// True when [inicio, fin) of `s`, with `inicio` a character start, ends at a
// character boundary.
bool TerminaEnFrontera(std::string_view s, size_t inicio, size_t fin) {
  while (inicio < fin) inicio += LongitudUtf8(s, inicio);
  return inicio == fin;
}

// Finds `buscado` (not empty) at or after the cursor, only where it matches
// whole characters; leaves the cursor on the match and returns its byte
// offset, or npos.
size_t Buscar(std::string_view s, std::string_view buscado, Cursor& c) {
  size_t desde = c.byte;
  while (true) {
    const size_t p = s.find(buscado, desde);
    if (p == npos) return npos;
    AvanzarHasta(s, c, p);
    if (c.byte == p && TerminaEnFrontera(s, p, p + buscado.size())) return p;
    desde = p + 1;
  }
}

// The form in which text comparison searches: upper case, same byte offsets.
std::string Plegar(std::string_view s) { return UCase(s); }

void ExigirNoNegativo(int64_t n) {
  if (n < 0) Raise(vbErrLlamadaNoValida);
}

// Order of the text comparison, in two levels: first the letters without
// case and accents (ñ being a letter of its own, between n and o), then the
// accents. Other characters order by code point, and a byte that is not
// UTF-8 after every character.
struct Peso {
  uint32_t primario;
  uint8_t secundario;
};

enum Acento : uint8_t {
  kSin,
  kAgudo,
  kGrave,
  kCircunflejo,
  kDieresis,
  kTilde,
  kAnillo,
  kCedilla,
  kBarra,
  kCaron
};

struct Descomposicion {
  char base;
  uint8_t acento;
};

// Latin-1 capitals from À (C0) to Þ (DE); base 0 for letters of their own.
constexpr Descomposicion kLatin1[] = {{'a', kGrave},
                                      {'a', kAgudo},
                                      {'a', kCircunflejo},
                                      {'a', kTilde},
                                      {'a', kDieresis},
                                      {'a', kAnillo},
                                      {0, 0},
                                      {'c', kCedilla},
                                      {'e', kGrave},
                                      {'e', kAgudo},
                                      {'e', kCircunflejo},
                                      {'e', kDieresis},
                                      {'i', kGrave},
                                      {'i', kAgudo},
                                      {'i', kCircunflejo},
                                      {'i', kDieresis},
                                      {0, 0},
                                      {'n', kTilde},
                                      {'o', kGrave},
                                      {'o', kAgudo},
                                      {'o', kCircunflejo},
                                      {'o', kTilde},
                                      {'o', kDieresis},
                                      {0, 0},
                                      {'o', kBarra},
                                      {'u', kGrave},
                                      {'u', kAgudo},
                                      {'u', kCircunflejo},
                                      {'u', kDieresis},
                                      {'y', kAgudo},
                                      {0, 0}};

Peso PesoDeCaracter(const CaracterUtf8& c) {
  if (!c.valido) return {(0x110000u + c.codigo) << 8, 0};
  if (c.codigo < 0x80)
    return {static_cast<uint32_t>(AsciiMinuscula(static_cast<char>(c.codigo))) << 8, 0};
  const char32_t m = Mayuscula(c.codigo);
  Descomposicion d{0, 0};
  if (m >= 0xC0 && m <= 0xDE)
    d = kLatin1[m - 0xC0];
  else if (m == 0x178)
    d = {'y', kDieresis};
  else if (m == 0x160)
    d = {'s', kCaron};
  else if (m == 0x17D)
    d = {'z', kCaron};
  if (d.base == 'n') return {(static_cast<uint32_t>('n') << 8) | 0x80, 0};  // Ñ
  if (d.base != 0) return {static_cast<uint32_t>(d.base) << 8, d.acento};
  return {static_cast<uint32_t>(m) << 8, 0};
}

int Signo(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int CompararTexto(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  int acentos = 0;
  while (i < a.size() && j < b.size()) {
    const CaracterUtf8 ca = LeerUtf8(a, i), cb = LeerUtf8(b, j);
    i += ca.bytes;
    j += cb.bytes;
    const Peso pa = PesoDeCaracter(ca), pb = PesoDeCaracter(cb);
    if (pa.primario != pb.primario) return pa.primario < pb.primario ? -1 : 1;
    if (acentos == 0) acentos = Signo(int(pa.secundario) - int(pb.secundario));
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return acentos;
}

bool MismoCaracterSinCaso(std::string_view a, size_t& i, std::string_view b, size_t& j) {
  const auto ba = static_cast<unsigned char>(a[i]), bb = static_cast<unsigned char>(b[j]);
  if (ba < 0x80 && bb < 0x80) {
    ++i;
    ++j;
    return AsciiMayuscula(char(ba)) == AsciiMayuscula(char(bb));
  }
  const CaracterUtf8 ca = LeerUtf8(a, i), cb = LeerUtf8(b, j);
  i += ca.bytes;
  j += cb.bytes;
  if (ca.valido != cb.valido) return false;
  if (!ca.valido) return ca.codigo == cb.codigo;
  return Mayuscula(ca.codigo) == Mayuscula(cb.codigo);
}

}  // namespace

int32_t Len(std::string_view s) {
  int64_t n = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (i + 8 <= s.size() && OchoAscii(s, i)) {
      i += 8;
      n += 8;
      continue;
    }
    i += LongitudUtf8(s, i);
    ++n;
  }
  return static_cast<int32_t>(n);
}

std::string Left(std::string_view s, int32_t n) {
  ExigirNoNegativo(n);
  return std::string(s.substr(0, Avanzar(s, 0, int64_t{n})));
}

std::string Right(std::string_view s, int32_t n) {
  ExigirNoNegativo(n);
  const int32_t largo = Len(s);
  if (n >= largo) return std::string(s);
  return std::string(s.substr(Avanzar(s, 0, int64_t{largo - n})));
}

std::string Mid(std::string_view s, int32_t inicio, int32_t n) {
  if (inicio < 1) Raise(vbErrLlamadaNoValida);
  const size_t desde = Avanzar(s, 0, int64_t{inicio - 1});
  if (n < 0) return std::string(s.substr(desde));
  return std::string(s.substr(desde, Avanzar(s, desde, int64_t{n}) - desde));
}

int32_t InStr(int32_t inicio, std::string_view s, std::string_view buscado, VbCompareMethod modo) {
  if (inicio < 1) Raise(vbErrLlamadaNoValida);
  if (s.empty()) return 0;
  int64_t faltan = inicio - 1;
  Cursor c{AvanzarContando(s, 0, faltan), inicio - 1};
  if (buscado.empty()) return faltan == 0 ? inicio : 0;
  if (c.byte >= s.size()) return 0;
  size_t p;
  if (modo == VbCompareMethod::vbTextCompare) {
    const std::string resto = Plegar(s.substr(c.byte));  // only the part searched
    c.byte = 0;
    p = Buscar(resto, Plegar(buscado), c);
  } else {
    p = Buscar(s, buscado, c);
  }
  return p == npos ? 0 : static_cast<int32_t>(c.caracter + 1);
}

int32_t InStr(std::string_view s, std::string_view buscado, VbCompareMethod modo) {
  return InStr(1, s, buscado, modo);
}

int32_t InStrRev(std::string_view s, std::string_view buscado, int32_t inicio,
                 VbCompareMethod modo) {
  if (inicio == 0 || inicio < -1) Raise(vbErrLlamadaNoValida);
  if (s.empty()) return 0;
  const int32_t largo = Len(s);
  if (inicio == -1) inicio = largo;
  if (inicio > largo) return 0;
  if (buscado.empty()) return inicio;
  const size_t limite = Avanzar(s, 0, int64_t{inicio});
  std::string ps, pb;
  if (modo == VbCompareMethod::vbTextCompare) {
    ps = Plegar(s);
    pb = Plegar(buscado);
    s = ps;
    buscado = pb;
  }
  int32_t ultima = 0;
  Cursor c;
  while (true) {
    const size_t p = Buscar(s, buscado, c);
    if (p == npos || p + buscado.size() > limite) break;
    ultima = static_cast<int32_t>(c.caracter + 1);
    c.byte += LongitudUtf8(s, c.byte);
    ++c.caracter;
  }
  return ultima;
}

std::string Replace(std::string_view s, std::string_view buscado, std::string_view nuevo,
                    int32_t inicio, int32_t veces, VbCompareMethod modo) {
  if (inicio < 1 || veces < -1) Raise(vbErrLlamadaNoValida);
  s = s.substr(Avanzar(s, 0, int64_t{inicio - 1}));
  if (s.empty() || buscado.empty() || veces == 0) return std::string(s);
  std::string ps, pb;
  std::string_view donde = s, que = buscado;
  if (modo == VbCompareMethod::vbTextCompare) {
    ps = Plegar(s);
    pb = Plegar(buscado);
    donde = ps;
    que = pb;
  }
  std::string r;
  r.reserve(s.size());
  Cursor c;
  size_t copiado = 0;
  for (int32_t hechas = 0; veces < 0 || hechas < veces; ++hechas) {
    const size_t p = Buscar(donde, que, c);
    if (p == npos) break;
    r.append(s.substr(copiado, p - copiado));
    r.append(nuevo);
    copiado = p + que.size();
    c.byte = copiado;
  }
  r.append(s.substr(copiado));
  return r;
}

std::string UCase(std::string_view s) { return CambiarCaso(s, Mayuscula, AsciiMayuscula); }

std::string LCase(std::string_view s) { return CambiarCaso(s, Minuscula, AsciiMinuscula); }

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// The space is ASCII and never part of a longer sequence, so trimming works
// on bytes.
std::string LTrim(std::string_view s) {
  const size_t p = s.find_first_not_of(' ');
  return p == npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
  const size_t p = s.find_last_not_of(' ');
  return p == npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Space(int32_t n) {
  ExigirNoNegativo(n);
  return std::string(static_cast<size_t>(n), ' ');
}

std::string String(int32_t n, std::string_view caracter) {
  ExigirNoNegativo(n);
  if (caracter.empty()) Raise(vbErrLlamadaNoValida);
  const std::string_view uno = caracter.substr(0, LongitudUtf8(caracter, 0));
  std::string r;
  r.reserve(uno.size() * static_cast<size_t>(n));
  for (int32_t k = 0; k < n; ++k) r.append(uno);
  return r;
}

// Binary comparison orders by bytes, which for UTF-8 is the order of the
// code points.
int StrComp(std::string_view a, std::string_view b, VbCompareMethod modo) {
  if (modo == VbCompareMethod::vbTextCompare) return CompararTexto(a, b);
  return Signo(a.compare(b));
}

// Upper-casing keeps byte lengths, so texts of different sizes differ.
bool IgualesSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (!MismoCaracterSinCaso(a, i, b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

int32_t AscW(std::string_view s) {
  if (s.empty()) Raise(vbErrLlamadaNoValida);
  const CaracterUtf8 c = LeerUtf8(s, 0);
  return c.valido ? static_cast<int32_t>(c.codigo) : 0xFFFD;
}

// As the runtime, a negative code from -32768 stands for the 16-bit unit of
// the same bits (ChrW(&HFEFF) is written ChrW(-257)).
std::string ChrW(int32_t codigo) {
  if (codigo >= -32768 && codigo < 0) codigo += 65536;
  if (codigo < 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
    Raise(vbErrLlamadaNoValida);
  std::string r;
  EscribirUtf8(static_cast<char32_t>(codigo), r);
  return r;
}

int32_t Asc(std::string_view s) {
  if (s.empty()) Raise(vbErrLlamadaNoValida);
  const CaracterUtf8 c = LeerUtf8(s, 0);
  const int byte = c.valido ? interno::Windows1252().Byte(c.codigo) : -1;
  return byte < 0 ? '?' : byte;
}

std::string Chr(int32_t codigo) {
  if (codigo < 0 || codigo > 255) Raise(vbErrLlamadaNoValida);
  std::string r;
  EscribirUtf8(interno::Windows1252().Caracter(static_cast<uint8_t>(codigo)), r);
  return r;
}

std::string AWindows1252(std::string_view utf8) { return interno::Windows1252().DeUtf8(utf8); }

std::string DeWindows1252(std::string_view bytes) { return interno::Windows1252().AUtf8(bytes); }

std::string ACp850(std::string_view utf8) { return interno::Cp850().DeUtf8(utf8); }

std::string DeCp850(std::string_view bytes) { return interno::Cp850().AUtf8(bytes); }

}  // namespace plataforma
