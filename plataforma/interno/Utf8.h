#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace plataforma::interno {

// One character read from a UTF-8 text. A byte that does not start a
// well-formed sequence (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF) is a character of its own, one byte long, with `valido`
// false and `codigo` the byte itself; so every byte belongs to exactly one
// character and no operation cuts a sequence.
struct CaracterUtf8 {
  char32_t codigo;
  uint32_t bytes;
  bool valido;
};

inline bool EsContinuacion(unsigned char b) { return (b & 0xC0) == 0x80; }

inline CaracterUtf8 LeerUtf8(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1, true};
  const CaracterUtf8 invalido{b0, 1, false};
  const size_t resto = s.size() - i;
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (resto < 2 || !EsContinuacion(b(1))) return invalido;
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (b(1) & 0x3F)), 2, true};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (resto < 3 || !EsContinuacion(b(1)) || !EsContinuacion(b(2))) return invalido;
    if (b0 == 0xE0 && b(1) < 0xA0) return invalido;  // overlong
    if (b0 == 0xED && b(1) > 0x9F) return invalido;  // surrogate
    return {static_cast<char32_t>(((b0 & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F)), 3,
            true};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (resto < 4 || !EsContinuacion(b(1)) || !EsContinuacion(b(2)) || !EsContinuacion(b(3)))
      return invalido;
    if (b0 == 0xF0 && b(1) < 0x90) return invalido;  // overlong
    if (b0 == 0xF4 && b(1) > 0x8F) return invalido;  // above U+10FFFF
    return {static_cast<char32_t>(((b0 & 0x07) << 18) | ((b(1) & 0x3F) << 12) |
                                  ((b(2) & 0x3F) << 6) | (b(3) & 0x3F)),
            4, true};
  }
  return invalido;
}

// Byte length of the character that starts at byte `i`.
inline size_t LongitudUtf8(std::string_view s, size_t i) {
  if (static_cast<unsigned char>(s[i]) < 0x80) return 1;
  return LeerUtf8(s, i).bytes;
}

// True when the 8 bytes from `i` are all ASCII (the caller checks that they exist).
inline bool OchoAscii(std::string_view s, size_t i) {
  uint64_t bloque;
  std::memcpy(&bloque, s.data() + i, sizeof bloque);
  return (bloque & 0x8080808080808080ULL) == 0;
}

// Writes the UTF-8 form of a code point (as EscribirUtf8) into `destino`,
// which has room for 4 bytes; returns the bytes written.
inline size_t CodificarUtf8(char32_t c, char* destino) {
  if (c < 0x80) {
    destino[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    destino[0] = static_cast<char>(0xC0 | (c >> 6));
    destino[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    destino[0] = static_cast<char>(0xE0 | (c >> 12));
    destino[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    destino[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  destino[0] = static_cast<char>(0xF0 | (c >> 18));
  destino[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  destino[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  destino[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// Appends the UTF-8 form of a code point (surrogates and values above
// U+10FFFF are the caller's to reject).
inline void EscribirUtf8(char32_t c, std::string& destino) {
  char bytes[4];
  destino.append(bytes, CodificarUtf8(c, bytes));
}

}  // namespace plataforma::interno
