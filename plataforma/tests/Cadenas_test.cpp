/*
 * Tests a set of Visual Basic style string functions that work on UTF-8 text but count in
 * characters, plus the conversions to and from Windows-1252 and code page 850. Most tests are
 * tables of inputs and expected results run through a loop, with SCOPED_TRACE naming the case that
 * fails. The two byte tables drive the conversions in both directions. Shared rules appear
 * throughout: positions start at 1, a malformed UTF-8 byte counts as one character of its own, and
 * a bad argument raises an error whose number NumeroDeError hands to the test.
 */
#include "plataforma/Cadenas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

constexpr auto kTexto = VbCompareMethod::vbTextCompare;
constexpr auto kBinario = VbCompareMethod::vbBinaryCompare;

using pruebas::NumeroDeError;

// One upper-half byte of a code page and its character in UTF-8. The byte is an int so that values
// from 0x80 up stay positive in the table and in the trace; the tests cast it to char when they
// build the input.
struct ByteYCaracter {
  int byte;
  const char* caracter;
};

// Covers 0x80 to 0xFF. The five positions without a printing character, such as 0x81, map to the
// control character with the same code, U+0081, which is C2 81 in UTF-8. The no-break space and
// the soft hyphen are written as escapes because they cannot be seen in the source.
constexpr ByteYCaracter kWindows1252[] = {
    {0x80, "€"},        {0x81, "\xC2\x81"}, {0x82, "‚"}, {0x83, "ƒ"},
    {0x84, "„"},        {0x85, "…"},        {0x86, "†"}, {0x87, "‡"},
    {0x88, "ˆ"},        {0x89, "‰"},        {0x8A, "Š"}, {0x8B, "‹"},
    {0x8C, "Œ"},        {0x8D, "\xC2\x8D"}, {0x8E, "Ž"}, {0x8F, "\xC2\x8F"},
    {0x90, "\xC2\x90"}, {0x91, "‘"},        {0x92, "’"}, {0x93, "“"},
    {0x94, "”"},        {0x95, "•"},        {0x96, "–"}, {0x97, "—"},
    {0x98, "˜"},        {0x99, "™"},        {0x9A, "š"}, {0x9B, "›"},
    {0x9C, "œ"},        {0x9D, "\xC2\x9D"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
    {0xA0, "\xC2\xA0"}, {0xA1, "¡"},        {0xA2, "¢"}, {0xA3, "£"},
    {0xA4, "¤"},        {0xA5, "¥"},        {0xA6, "¦"}, {0xA7, "§"},
    {0xA8, "¨"},        {0xA9, "©"},        {0xAA, "ª"}, {0xAB, "«"},
    {0xAC, "¬"},        {0xAD, "\xC2\xAD"}, {0xAE, "®"}, {0xAF, "¯"},
    {0xB0, "°"},        {0xB1, "±"},        {0xB2, "²"}, {0xB3, "³"},
    {0xB4, "´"},        {0xB5, "µ"},        {0xB6, "¶"}, {0xB7, "·"},
    {0xB8, "¸"},        {0xB9, "¹"},        {0xBA, "º"}, {0xBB, "»"},
    {0xBC, "¼"},        {0xBD, "½"},        {0xBE, "¾"}, {0xBF, "¿"},
    {0xC0, "À"},        {0xC1, "Á"},        {0xC2, "Â"}, {0xC3, "Ã"},
    {0xC4, "Ä"},        {0xC5, "Å"},        {0xC6, "Æ"}, {0xC7, "Ç"},
    {0xC8, "È"},        {0xC9, "É"},        {0xCA, "Ê"}, {0xCB, "Ë"},
    {0xCC, "Ì"},        {0xCD, "Í"},        {0xCE, "Î"}, {0xCF, "Ï"},
    {0xD0, "Ð"},        {0xD1, "Ñ"},        {0xD2, "Ò"}, {0xD3, "Ó"},
    {0xD4, "Ô"},        {0xD5, "Õ"},        {0xD6, "Ö"}, {0xD7, "×"},
    {0xD8, "Ø"},        {0xD9, "Ù"},        {0xDA, "Ú"}, {0xDB, "Û"},
    {0xDC, "Ü"},        {0xDD, "Ý"},        {0xDE, "Þ"}, {0xDF, "ß"},
    {0xE0, "à"},        {0xE1, "á"},        {0xE2, "â"}, {0xE3, "ã"},
    {0xE4, "ä"},        {0xE5, "å"},        {0xE6, "æ"}, {0xE7, "ç"},
    {0xE8, "è"},        {0xE9, "é"},        {0xEA, "ê"}, {0xEB, "ë"},
    {0xEC, "ì"},        {0xED, "í"},        {0xEE, "î"}, {0xEF, "ï"},
    {0xF0, "ð"},        {0xF1, "ñ"},        {0xF2, "ò"}, {0xF3, "ó"},
    {0xF4, "ô"},        {0xF5, "õ"},        {0xF6, "ö"}, {0xF7, "÷"},
    {0xF8, "ø"},        {0xF9, "ù"},        {0xFA, "ú"}, {0xFB, "û"},
    {0xFC, "ü"},        {0xFD, "ý"},        {0xFE, "þ"}, {0xFF, "ÿ"},
};

// Here each position has a character of its own, many of them box-drawing signs of three UTF-8
// bytes. The euro is absent, which is why converting it to this code page gives a question mark
// further down.
constexpr ByteYCaracter kCp850[] = {
    {0x80, "Ç"}, {0x81, "ü"},        {0x82, "é"}, {0x83, "â"}, {0x84, "ä"},        {0x85, "à"},
    {0x86, "å"}, {0x87, "ç"},        {0x88, "ê"}, {0x89, "ë"}, {0x8A, "è"},        {0x8B, "ï"},
    {0x8C, "î"}, {0x8D, "ì"},        {0x8E, "Ä"}, {0x8F, "Å"}, {0x90, "É"},        {0x91, "æ"},
    {0x92, "Æ"}, {0x93, "ô"},        {0x94, "ö"}, {0x95, "ò"}, {0x96, "û"},        {0x97, "ù"},
    {0x98, "ÿ"}, {0x99, "Ö"},        {0x9A, "Ü"}, {0x9B, "ø"}, {0x9C, "£"},        {0x9D, "Ø"},
    {0x9E, "×"}, {0x9F, "ƒ"},        {0xA0, "á"}, {0xA1, "í"}, {0xA2, "ó"},        {0xA3, "ú"},
    {0xA4, "ñ"}, {0xA5, "Ñ"},        {0xA6, "ª"}, {0xA7, "º"}, {0xA8, "¿"},        {0xA9, "®"},
    {0xAA, "¬"}, {0xAB, "½"},        {0xAC, "¼"}, {0xAD, "¡"}, {0xAE, "«"},        {0xAF, "»"},
    {0xB0, "░"}, {0xB1, "▒"},        {0xB2, "▓"}, {0xB3, "│"}, {0xB4, "┤"},        {0xB5, "Á"},
    {0xB6, "Â"}, {0xB7, "À"},        {0xB8, "©"}, {0xB9, "╣"}, {0xBA, "║"},        {0xBB, "╗"},
    {0xBC, "╝"}, {0xBD, "¢"},        {0xBE, "¥"}, {0xBF, "┐"}, {0xC0, "└"},        {0xC1, "┴"},
    {0xC2, "┬"}, {0xC3, "├"},        {0xC4, "─"}, {0xC5, "┼"}, {0xC6, "ã"},        {0xC7, "Ã"},
    {0xC8, "╚"}, {0xC9, "╔"},        {0xCA, "╩"}, {0xCB, "╦"}, {0xCC, "╠"},        {0xCD, "═"},
    {0xCE, "╬"}, {0xCF, "¤"},        {0xD0, "ð"}, {0xD1, "Ð"}, {0xD2, "Ê"},        {0xD3, "Ë"},
    {0xD4, "È"}, {0xD5, "ı"},        {0xD6, "Í"}, {0xD7, "Î"}, {0xD8, "Ï"},        {0xD9, "┘"},
    {0xDA, "┌"}, {0xDB, "█"},        {0xDC, "▄"}, {0xDD, "¦"}, {0xDE, "Ì"},        {0xDF, "▀"},
    {0xE0, "Ó"}, {0xE1, "ß"},        {0xE2, "Ô"}, {0xE3, "Ò"}, {0xE4, "õ"},        {0xE5, "Õ"},
    {0xE6, "µ"}, {0xE7, "þ"},        {0xE8, "Þ"}, {0xE9, "Ú"}, {0xEA, "Û"},        {0xEB, "Ù"},
    {0xEC, "ý"}, {0xED, "Ý"},        {0xEE, "¯"}, {0xEF, "´"}, {0xF0, "\xC2\xAD"}, {0xF1, "±"},
    {0xF2, "‗"}, {0xF3, "¾"},        {0xF4, "¶"}, {0xF5, "§"}, {0xF6, "÷"},        {0xF7, "¸"},
    {0xF8, "°"}, {0xF9, "¨"},        {0xFA, "·"}, {0xFB, "¹"}, {0xFC, "³"},        {0xFD, "²"},
    {0xFE, "■"}, {0xFF, "\xC2\xA0"},
};

// A complete sequence counts once however many bytes it has: the ñ between two runs of ten digits
// gives 21 characters in 22 bytes. Bytes that form no complete sequence count one each, so the two
// bytes E2 82 of an unfinished character count 2.
TEST(Cadenas, CountsCharactersNotBytes) {
  struct {
    const char* texto;
    int32_t largo;
  } casos[] = {{"", 0},
               {"abc", 3},
               {"año", 3},
               {"€uro", 4},
               {"\xF0\x9F\x98\x80", 1},
               {"0123456789ñ0123456789", 21},
               {"\xC3", 1},
               {"a\xFF"
                "b",
                3},
               {"\xE2\x82", 2}};
  // The literal with FF is split before "b" because a hex escape takes all the hex digits that
  // follow; "\xFFb" would be read as one escape.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.largo, Len(c.texto));
  }
}

// Lengths beyond the text are cut to what exists, and a start just past the end gives an empty
// string: the text "CAñóN" has 5 characters, so Mid from 6 returns nothing without raising an
// error.
TEST(Cadenas, CutsWholeCharacters) {
  EXPECT_EQ("añ", Left("año", 2));
  EXPECT_EQ("año", Left("año", 10));
  EXPECT_EQ("", Left("año", 0));
  EXPECT_EQ("ño", Right("año", 2));
  EXPECT_EQ("año", Right("año", 5));
  EXPECT_EQ("", Right("año", 0));
  EXPECT_EQ("ñó", Mid("CAñóN", 3, 2));
  EXPECT_EQ("óN", Mid("CAñóN", 4));
  EXPECT_EQ("óN", Mid("CAñóN", 4, 10));
  EXPECT_EQ("", Mid("CAñóN", 6));
  EXPECT_EQ("", Mid("CAñóN", 2, 0));
  // Character 2 is the whole four-byte emoji. Counting bytes would give the same start here, but a
  // length in bytes would cut it, as the Left and Right cases above show for ñ.
  EXPECT_EQ(
      "\xF0\x9F\x98\x80"
      "b",
      Mid("a\xF0\x9F\x98\x80"
          "b",
          2));
  // A lead byte with no valid continuation is a character by itself, so the cut falls right after
  // it and does not swallow the "a".
  EXPECT_EQ("\xC3", Left("\xC3"
                         "abc",
                         1));
}

// The limits are the first values outside the valid range: -1 for lengths, 0 for starts, 256 for
// Chr and 0x110000 for ChrW, whose surrogate codes are refused too. For the start of InStrRev and
// the count of Replace, -1 has a meaning, so the refused value is -2.
TEST(Cadenas, RaisesInvalidArgumentForNegativeLengthsAndStartsBelowOne) {
  struct {
    const char* nombre;
    // The std::function type lets lambdas of different types share one array; each runs later,
    // inside NumeroDeError.
    std::function<void()> llamada;
  } casos[] = {
      {"Left", [] { Left("abc", -1); }},
      {"Right", [] { Right("abc", -1); }},
      {"Mid", [] { Mid("abc", 0); }},
      {"InStr", [] { InStr(0, "abc", "a"); }},
      {"InStrRev 0", [] { InStrRev("abc", "a", 0); }},
      {"InStrRev -2", [] { InStrRev("abc", "a", -2); }},
      {"Replace inicio", [] { Replace("abc", "a", "b", 0); }},
      {"Replace veces", [] { Replace("abc", "a", "b", 1, -2); }},
      {"Space", [] { Space(-1); }},
      {"String", [] { String(-1, "a"); }},
      {"String vacio", [] { String(2, ""); }},
      {"Asc", [] { Asc(""); }},
      {"AscW", [] { AscW(""); }},
      {"Chr -1", [] { Chr(-1); }},
      {"Chr 256", [] { Chr(256); }},
      {"ChrW surrogate", [] { ChrW(0xD800); }},
      {"ChrW grande", [] { ChrW(0x110000); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(vbErrLlamadaNoValida, NumeroDeError(c.llamada));
  }
}

// Positions are characters: the second euro in "€1 €2" is at 4, though its byte offset is 5. An
// empty search string is found at the start position up to one past the end, so 4 works for "abc"
// and 5 gives 0; in an empty text the answer is 0 even from 1. A stray lead byte can be found as a
// character of its own, but the same byte inside a complete é cannot.
TEST(Cadenas, InStrFindsCharacterPositions) {
  struct {
    int32_t inicio;
    const char* texto;
    const char* buscado;
    VbCompareMethod modo;
    int32_t posicion;
  } casos[] = {
      {1, "CAÑÓN", "ÑÓ", kBinario, 3},
      {1, "CAÑÓN", "ñó", kBinario, 0},
      {1, "CAÑÓN", "ñó", kTexto, 3},
      {1, "cañón", "ÑÓN", kTexto, 3},
      {1, "cañón", "ON", kTexto, 0},  // accents count
      {1, "Ñandú y ñandú", "ñandú", kBinario, 9},
      {2, "Ñandú y ñandú", "ÑANDÚ", kTexto, 9},
      {1, "Açaí", "ÇA", kTexto, 2},
      {1, "€1 €2", "€", kBinario, 1},
      {2, "€1 €2", "€", kBinario, 4},
      {5, "€1 €2", "€", kBinario, 0},
      {1, "abc", "", kBinario, 1},
      {3, "abc", "", kBinario, 3},
      {4, "abc", "", kBinario, 4},
      {5, "abc", "", kBinario, 0},
      {1, "", "", kBinario, 0},
      {1, "", "a", kBinario, 0},
      {9, "abc", "a", kBinario, 0},
      {1, "\xC3\xA9", "\xC3", kBinario, 0},  // never half a character
      {1, "\xC3\xA9", "\xA9", kBinario, 0},
      {1,
       "x\xC3"
       "a",
       "\xC3", kBinario, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + c.buscado);
    EXPECT_EQ(c.posicion, InStr(c.inicio, c.texto, c.buscado, c.modo));
  }
  // The short form searches from the first character.
  EXPECT_EQ(3, InStr("cañón", "ñ"));
}

// A start of -1 means the end of the text. The whole match must lie within the first inicio
// characters: in "ñaña", "ña" from 3 gives 1 because the later match ends at 4, and from 4 it
// gives 3. A start past the end gives 0. An empty search string returns the start itself, or the
// length for -1.
TEST(Cadenas, InStrRevFindsLastMatchEndingAtOrBeforeStart) {
  struct {
    const char* texto;
    const char* buscado;
    int32_t inicio;
    VbCompareMethod modo;
    int32_t posicion;
  } casos[] = {
      {"ñaña", "ñ", -1, kBinario, 3},
      {"ñaña", "Ñ", -1, kTexto, 3},
      {"ñaña", "Ñ", -1, kBinario, 0},
      {"ñaña", "ña", 3, kBinario, 1},
      {"ñaña", "ña", 4, kBinario, 3},
      {"aaa", "aa", -1, kBinario, 2},
      {"abc", "", -1, kBinario, 3},
      {"abc", "", 2, kBinario, 2},
      {"abc", "c", 5, kBinario, 0},
      {"", "a", -1, kBinario, 0},
      {"C:\\DIR\\FICHERO.TXT", "\\", -1, kBinario, 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + c.buscado);
    EXPECT_EQ(c.posicion, InStrRev(c.texto, c.buscado, c.inicio, c.modo));
  }
}

// The result begins at inicio, so what comes before is dropped: "aXbXc" from 3 gives "b-c", and
// from 9 nothing. A count of -1 replaces all matches and 0 none. Inserted text is not searched
// again, or "a" to "aa" would not end at "aaaa". An empty search string changes nothing.
TEST(Cadenas, ReplaceStartsAtStartAndHonoursCount) {
  struct {
    const char* texto;
    const char* buscado;
    const char* nuevo;
    int32_t inicio;
    int32_t veces;
    VbCompareMethod modo;
    const char* resultado;
  } casos[] = {
      {"aXbXc", "X", "-", 1, -1, kBinario, "a-b-c"},   {"aXbXc", "X", "-", 1, 1, kBinario, "a-bXc"},
      {"aXbXc", "X", "-", 3, -1, kBinario, "b-c"},     {"aXbXc", "X", "-", 1, 0, kBinario, "aXbXc"},
      {"aXbXc", "", "-", 1, -1, kBinario, "aXbXc"},    {"aXbXc", "X", "-", 9, -1, kBinario, ""},
      {"ABab", "a", "z", 1, -1, kTexto, "zBzb"},       {"ABab", "a", "z", 1, -1, kBinario, "ABzb"},
      {"Ñu, ñu", "ñu", "ÑÚ", 1, -1, kTexto, "ÑÚ, ÑÚ"}, {"ñaña", "ñ", "", 2, -1, kBinario, "aa"},
      {"aa", "a", "aa", 1, -1, kBinario, "aaaa"},      {"", "a", "b", 1, -1, kBinario, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + c.buscado);
    EXPECT_EQ(c.resultado, Replace(c.texto, c.buscado, c.nuevo, c.inicio, c.veces, c.modo));
  }
}

// Each pair must convert in both directions, so letters without a one-to-one partner are kept out
// of the table. The lowercase ÿ is in Latin-1 but its capital Ÿ is U+0178, beyond it.
TEST(Cadenas, ChangesCaseOfSpanishBasqueAndLatin1Letters) {
  struct {
    const char* minusculas;
    const char* mayusculas;
  } casos[] = {
      {"áéíóúüñç", "ÁÉÍÓÚÜÑÇ"}, {"àâãäåæèêëìîïðòôõöøùûýþ", "ÀÂÃÄÅÆÈÊËÌÎÏÐÒÔÕÖØÙÛÝÞ"},
      {"ÿšžœ", "ŸŠŽŒ"},         {"abc xyz 0123", "ABC XYZ 0123"},
      {"αβγ жэ", "ΑΒΓ ЖЭ"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.minusculas);
    EXPECT_EQ(c.mayusculas, UCase(c.minusculas));
    EXPECT_EQ(c.minusculas, LCase(c.mayusculas));
  }
  // These stay as they are in both directions, although Unicode has capital forms related to ß and
  // µ.
  EXPECT_EQ("ß×÷µ€", UCase("ß×÷µ€"));
  EXPECT_EQ("ß×÷µ€", LCase("ß×÷µ€"));
  // Malformed bytes pass through unchanged while the ASCII letters around them are converted.
  EXPECT_EQ(
      "A\xFF"
      "B\xC3",
      UCase("a\xFF"
            "b\xC3"));
}

// Guards against case pairs whose UTF-8 forms differ in length. Unicode, for instance, uppercases
// the dotless ı (two bytes) to I (one byte); using that mapping would make this test fail.
TEST(Cadenas, CaseChangeKeepsByteLengthOfEveryCharacter) {
  for (int32_t c = 1; c < 0x3000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string s = ChrW(c);
    // ASSERT stops at the first bad character and prints its code, so one wrong range does not
    // produce thousands of failures.
    ASSERT_EQ(s.size(), UCase(s).size()) << c;
    ASSERT_EQ(s.size(), LCase(s).size()) << c;
  }
}

// Just the space character is removed: with " \tx\n " the outer spaces go, and the tab and line
// break they enclosed remain.
TEST(Cadenas, TrimRemovesSpacesOnly) {
  EXPECT_EQ("ñ a", Trim("  ñ a  "));
  EXPECT_EQ("ñ a  ", LTrim("  ñ a  "));
  EXPECT_EQ("  ñ a", RTrim("  ñ a  "));
  EXPECT_EQ("\tx\n", Trim(" \tx\n "));
  EXPECT_EQ("", Trim("   "));
  EXPECT_EQ("", Trim(""));
}

// String repeats the first character of its argument, a whole one and not a byte, so "ñx" three
// times gives "ñññ". A count of 0 is valid and gives an empty string.
TEST(Cadenas, SpaceAndStringRepeatOneCharacter) {
  EXPECT_EQ("   ", Space(3));
  EXPECT_EQ("", Space(0));
  EXPECT_EQ("ñññ", String(3, "ñx"));
  EXPECT_EQ("**", String(2, "*"));
  EXPECT_EQ("", String(0, "*"));
}

// Binary order follows character codes, so "árbol" comes after "b" (E1 against 62), while text
// order places á next to a and gives -1. In text order ñ is a letter of its own between n and o:
// "nz" comes before "ña", which would be reversed if ñ were an accented n. An accent still breaks
// a tie, so "á" follows "a".
TEST(Cadenas, StrCompOrdersBinaryByCodeAndTextBySpanishLetters) {
  struct {
    const char* a;
    const char* b;
    VbCompareMethod modo;
    int resultado;
  } casos[] = {
      {"a", "A", kBinario, 1},
      {"a", "A", kTexto, 0},
      {"ÑANDÚ", "ñandú", kTexto, 0},
      {"ÑANDÚ", "ñandú", kBinario, -1},
      {"Çedilla", "çEDILLA", kTexto, 0},
      {"pingüino", "PINGÜINO", kTexto, 0},
      {"á", "a", kTexto, 1},
      {"árbol", "b", kTexto, -1},
      {"árbol", "b", kBinario, 1},
      {"ñ", "n", kTexto, 1},
      {"ñ", "o", kTexto, -1},
      {"nz", "ña", kTexto, -1},
      {"ab", "abc", kTexto, -1},
      {"abc", "ab", kBinario, 1},
      {"", "", kTexto, 0},
      {"b", "", kTexto, 1},
      {"Zeta", "árbol", kTexto, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.resultado, StrComp(c.a, c.b, c.modo));
    // Swapping the arguments must flip the sign, so each row tests two orders, and the results are
    // exactly -1, 0 or 1.
    EXPECT_EQ(-c.resultado, StrComp(c.b, c.a, c.modo));
  }
}

// Two different malformed bytes are unequal, and one equals itself, so broken text still compares
// byte by byte.
TEST(Cadenas, IgualesSinCasoIgnoresCaseButNotAccents) {
  struct {
    const char* a;
    const char* b;
    bool iguales;
  } casos[] = {
      {"Importe", "IMPORTE", true},
      {"año", "AÑO", true},
      {"Çà", "çÀ", true},
      {"Ü", "ü", true},
      {"ano", "año", false},
      {"a", "á", false},
      {"abc", "abcd", false},
      {"", "", true},
      {"\xC3", "\xC3", true},
      {"\xC3", "\xC4", false},
      {"ÿ", "Ÿ", true},
      {"x", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.iguales, IgualesSinCaso(c.a, c.b));
    EXPECT_EQ(c.iguales, IgualesSinCaso(c.b, c.a));
    // Must agree with a text comparison that returns 0; a change to the case rules of one function
    // has to be made in the other as well.
    EXPECT_EQ(c.iguales, StrComp(c.a, c.b, kTexto) == 0);
  }
}

// The euro is 0x80 for Asc and Chr, the Windows-1252 code, but 0x20AC for AscW and ChrW. Asc gives
// a question mark for characters outside that code page, such as ā, and for malformed bytes.
TEST(Cadenas, AscAndChrUseWindows1252AscWAndChrWUnicode) {
  EXPECT_EQ(65, Asc("Abc"));
  EXPECT_EQ(0xF1, Asc("ñ"));
  EXPECT_EQ(0x80, Asc("€"));
  EXPECT_EQ('?', Asc("ā"));
  EXPECT_EQ('?', Asc("\xC3"));
  EXPECT_EQ(0x20AC, AscW("€uro"));
  EXPECT_EQ(0x1F600, AscW("\xF0\x9F\x98\x80"));
  EXPECT_EQ("€", Chr(0x80));
  EXPECT_EQ("ñ", Chr(0xF1));
  // Built with an explicit length because a plain literal would end at the zero byte and compare
  // as empty.
  EXPECT_EQ(std::string(1, '\0'), Chr(0));
  EXPECT_EQ("€", ChrW(0x20AC));
  // Negative codes are read as 16-bit values: -257 + 65536 = 65279, which is 0xFEFF, or EF BB BF
  // in UTF-8.
  EXPECT_EQ("\xEF\xBB\xBF", ChrW(-257));
  EXPECT_EQ("\xF0\x9F\x98\x80", ChrW(0x1F600));
}

// Going both ways shows that the mapping is one to one: no two bytes share a character, and the
// positions without a printing character also survive the round trip.
TEST(Cadenas, ConvertsEveryWindows1252Byte) {
  for (const auto& c : kWindows1252) {
    SCOPED_TRACE(c.byte);
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(c.caracter, DeWindows1252(byte));
    EXPECT_EQ(byte, AWindows1252(c.caracter));
  }
}

TEST(Cadenas, ConvertsEveryCp850Byte) {
  for (const auto& c : kCp850) {
    SCOPED_TRACE(c.byte);
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(c.caracter, DeCp850(byte));
    EXPECT_EQ(byte, ACp850(c.caracter));
  }
}

// The string holds all 128 values, zero included, so the conversions must go by length and not
// stop at a zero byte.
TEST(Cadenas, KeepsAsciiInBothCodePages) {
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii.push_back(static_cast<char>(b));
  EXPECT_EQ(ascii, AWindows1252(ascii));
  EXPECT_EQ(ascii, DeWindows1252(ascii));
  EXPECT_EQ(ascii, ACp850(ascii));
  EXPECT_EQ(ascii, DeCp850(ascii));
}

// A valid character missing from the code page gives one question mark whatever its length, while
// a malformed sequence gives one for each byte. So the overlong C0 AF gives two, an encoded
// surrogate three and a code beyond U+10FFFF four. U+0080 is valid UTF-8 but has no place in
// Windows-1252, where byte 0x80 is the euro. The unfinished E2 82 does not consume the "x" after
// it.
TEST(Cadenas, MarksUnmappedAndInvalidInputWithQuestionMark) {
  struct {
    const char* utf8;
    const char* windows1252;
    const char* cp850;
  } casos[] = {
      {"Año 2024 €", "A\xF1o 2024 \x80", "A\xA4o 2024 ?"},
      {"Peña ─ ı",
       "Pe\xF1"
       "a ? ?",
       "Pe\xA4"
       "a \xC4 \xD5"},
      {"ā\xF0\x9F\x98\x80", "??", "??"},
      {"\xC2\x80", "?", "?"},
      {"a\xC3", "a?", "a?"},
      {"\xC0\xAF", "??", "??"},
      {"\xED\xA0\x80", "???", "???"},
      {"\xF4\x90\x80\x80", "????", "????"},
      {"\xE2\x82"
       "x",
       "??x", "??x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.windows1252, AWindows1252(c.utf8));
    EXPECT_EQ(c.cp850, ACp850(c.utf8));
  }
}

// Changing code page takes two steps with UTF-8 in between: ñ goes from A4 to its UTF-8 form and
// then to F1. The last check runs the same letters backwards and must return the starting bytes.
TEST(Cadenas, ConvertsBetweenCodePagesThroughUtf8) {
  const std::string oem = "\xA4\xA5\x80\x87\x81\x9A";  // ñÑÇçüÜ in code page 850
  EXPECT_EQ("ñÑÇçüÜ", DeCp850(oem));
  EXPECT_EQ("\xF1\xD1\xC7\xE7\xFC\xDC", AWindows1252(DeCp850(oem)));
  EXPECT_EQ(oem, ACp850(DeWindows1252("\xF1\xD1\xC7\xE7\xFC\xDC")));
}

}  // namespace
}  // namespace plataforma
