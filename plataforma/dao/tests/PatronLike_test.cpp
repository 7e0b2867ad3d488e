/*
 * Runs CoincideLike over a table of text, pattern and expected answer, tracing each row so that a
 * failure shows its own pair.
 */
#include "plataforma/dao/interno/PatronLike.h"

#include <gtest/gtest.h>

using plataforma::dao::interno::CoincideLike;

TEST(PatronLike, MatchesTheOriginalWildcards) {
  // The SQL wildcards % and _ are plain characters here: "50%" does not match "500". An empty []
  // stands for no character, so a[]b matches ab, and a [ that is not closed is literal. Letters
  // compare without case, accented ones too.
  struct {
    const char* texto;
    const char* patron;
    bool coincide;
  } casos[] = {
      {"GARCIA", "GAR*", true}, {"garcia", "GAR*", true},   {"GARCIA", "*CIA", true},
      {"GARCIA", "*RC*", true}, {"GARCIA", "G?RCIA", true}, {"GRCIA", "G?RCIA", false},
      {"A1B", "A#B", true},     {"AXB", "A#B", false},      {"B", "[A-C]", true},
      {"D", "[A-C]", false},    {"D", "[!A-C]", true},      {"b", "[A-C]", true},
      {"*", "[*]", true},       {"X", "[*]", false},        {"A?", "A[?]", true},
      {"AB", "A[?]", false},    {"50%", "50%", true},       {"500", "50%", false},
      {"A_B", "A_B", true},     {"AXB", "A_B", false},      {"", "*", true},
      {"", "?", false},         {"ab", "a[]b", true},       {"[x", "[x", true},
      {"ñandú", "Ñ*Ú", true},   {"ÑANDU", "?ANDU", true},   {"abcabc", "*abc", true},
      {"abcab", "*abc", false}, {"aaa", "a*a*a", true},     {"aa", "a*a*a", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " LIKE " + c.patron);
    EXPECT_EQ(c.coincide, CoincideLike(c.texto, c.patron));
  }
}
