#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plataforma::interno {

// An 8-bit code page whose lower half is ASCII: the characters of bytes 0x80
// to 0xFF and, for the way back, the same pairs sorted by character.
class PaginaCodigos {
 public:
  explicit constexpr PaginaCodigos(const std::array<char32_t, 128>& alto);

  // The character of a byte (every byte has one).
  char32_t Caracter(uint8_t byte) const { return byte < 0x80 ? byte : alto_[byte - 0x80]; }
  // The byte of a character; -1 when the page has none.
  int Byte(char32_t caracter) const;

  // Converts UTF-8 to the page's bytes: a character the page lacks and a
  // byte that is not valid UTF-8 both become "?".
  std::string DeUtf8(std::string_view utf8) const;
  // Converts the page's bytes to UTF-8.
  std::string AUtf8(std::string_view bytes) const;

 private:
  struct Par {
    char32_t caracter;
    uint8_t byte;
  };
  std::array<char32_t, 128> alto_;
  std::array<Par, 128> inversa_;
};

// Windows-1252 as Windows converts it: the five bytes the page leaves
// undefined (81, 8D, 8F, 90, 9D) stand for the control characters of the
// same number, so that every byte goes and comes back unchanged.
const PaginaCodigos& Windows1252();
// Code page 850 (the OEM page of the original installation).
const PaginaCodigos& Cp850();

}  // namespace plataforma::interno
