#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/Exporta.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The runtime's text functions over UTF-8 texts. Positions and lengths count
// characters (code points), never bytes, and are 1-based as in the runtime.
// A negative length or a start below 1 raises 5, as the runtime does.
// Text comparison (vbTextCompare) ignores case, Spanish and Basque letters
// included (á and Á, ñ and Ñ, ç and Ç), but not accents (á differs from a).

int32_t Len(std::string_view s);
std::string Left(std::string_view s, int32_t n);
std::string Right(std::string_view s, int32_t n);
// Characters from `inicio` on; a negative `n` means to the end.
std::string Mid(std::string_view s, int32_t inicio, int32_t n = -1);

// Position of `buscado` in `s` from `inicio`, 0 when not found; an empty
// `buscado` gives `inicio` (when it lies within the text + 1).
int32_t InStr(int32_t inicio, std::string_view s, std::string_view buscado,
              VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);
int32_t InStr(std::string_view s, std::string_view buscado,
              VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);
// Last position of `buscado` at or before `inicio` (-1: from the end).
int32_t InStrRev(std::string_view s, std::string_view buscado, int32_t inicio = -1,
                 VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);

// Replaces `veces` occurrences (-1: all) from `inicio` on; as the runtime,
// the result starts at `inicio`.
std::string Replace(std::string_view s, std::string_view buscado, std::string_view nuevo,
                    int32_t inicio = 1, int32_t veces = -1,
                    VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);

std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Remove spaces (the space character only).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string Space(int32_t n);
// `n` times the first character of `caracter`; raises 5 when it is empty.
std::string String(int32_t n, std::string_view caracter);

// -1, 0 or 1.
int StrComp(std::string_view a, std::string_view b,
            VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);

// True when the two texts are equal without regard to case (text comparison).
bool IgualesSinCaso(std::string_view a, std::string_view b);

// Code point of the first character (AscW); raises 5 for the empty text.
int32_t AscW(std::string_view s);
// The character of a code point (ChrW); raises 5 outside Unicode.
std::string ChrW(int32_t codigo);
// The Windows-1252 byte of the first character, "?" (63) when it has none;
// raises 5 for the empty text.
int32_t Asc(std::string_view s);
// The character of a Windows-1252 byte; raises 5 outside 0 to 255.
std::string Chr(int32_t codigo);

// Conversions at the boundary of files written in the system's 8-bit code
// pages. A character with no mapping becomes "?". Bytes that are not valid
// UTF-8 become "?" too.
std::string AWindows1252(std::string_view utf8);
std::string DeWindows1252(std::string_view bytes);
std::string ACp850(std::string_view utf8);
std::string DeCp850(std::string_view bytes);

}  // namespace plataforma
