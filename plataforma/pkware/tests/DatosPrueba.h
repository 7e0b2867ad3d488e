/*
 * Generates repeatable input for the tests: word text, pseudo-random bytes and literal byte
 * strings. The generator's sequence is fixed by the C++ standard and used without a distribution,
 * so a seed gives the same data on every platform.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace plataforma::prueba {

// Text like the system's files: words of a notary's form, line breaks and
// numbers, from a fixed seed.
inline std::string TextoParecido(size_t n, uint32_t semilla = 7) {
  static const char* const palabras[] = {
      "el ",        "de ",        "notario ",       "la ",
      "impuesto ",  "sobre ",     "transmisiones ", "patrimoniales ",
      "y ",         "actos ",     "jurídicos ",     "documentados",
      "\r\n",       "600 ",       "EXPEDIENTE ",    "NIF ",
      "12345678Z ", "Bilbao ",    "finca ",         "urbana ",
      "valor ",     "declarado ", "1.234,56 ",      "€ "};
  std::mt19937 g(semilla);
  std::string s;
  s.reserve(n + 32);
  while (s.size() < n) s += palabras[g() % std::size(palabras)];
  // The last word may pass n; the cut can split a multibyte character, so treat the result as
  // bytes.
  s.resize(n);
  return s;
}

inline std::string Aleatorio(size_t n, uint32_t semilla = 11) {
  std::mt19937 g(semilla);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(g());
  return s;
}

// Taking int lets callers write values above 127 without a narrowing error.
inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

}  // namespace plataforma::prueba
