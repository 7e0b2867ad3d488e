/*
 * Matches a text against a LIKE pattern by turning both into code points, so that one element
 * consumes one whole character rather than one byte. The pattern is first compiled into a list of
 * elements, with each bracketed set already reduced to ranges, and a single loop then walks text
 * and list together. No state outlives a call, and a malformed pattern raises nothing here: it
 * degrades to literals.
 */
#include "plataforma/dao/interno/PatronLike.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/Cadenas.h"

namespace plataforma::dao::interno {

namespace {

// Code points of a UTF-8 text; a malformed byte stands for itself.
std::u32string CodigosDe(std::string_view s) {
  std::u32string r;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int largo = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (largo <= 1 || i + largo > s.size()) {
      r += static_cast<char32_t>(c);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: for C3 B1, C3 & 1F gives 3, and the loop makes (3
    // << 6) | 31 = F1.
    char32_t codigo = c & (0x7f >> largo);
    for (int k = 1; k < largo; ++k)
      codigo = (codigo << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    r += codigo;
    i += largo;
  }
  return r;
}

// One element of a compiled pattern.
struct Elemento {
  enum Tipo { Literal, Cualquiera, Digito, Conjunto, Asterisco } tipo = Literal;
  char32_t codigo = 0;
  bool negado = false;
  std::vector<std::pair<char32_t, char32_t>> rangos;
};

// Reads the set that starts after "[" at `i`; false when no "]" closes it.
bool LeerConjunto(const std::u32string& p, size_t& i, Elemento& e) {
  // The first "]" closes the set, so "]" cannot be a member.
  size_t cierre = p.find(U']', i);
  if (cierre == std::u32string::npos) return false;
  e.tipo = Elemento::Conjunto;
  size_t j = i;
  if (j < cierre && p[j] == U'!') {
    e.negado = true;
    ++j;
  }
  while (j < cierre) {
    // A "-" makes a range only with a member on both sides; in "[a-]" it is a plain member.
    if (j + 2 < cierre && p[j + 1] == U'-') {
      e.rangos.emplace_back(p[j], p[j + 2]);
      j += 3;
    } else {
      e.rangos.emplace_back(p[j], p[j]);
      ++j;
    }
  }
  i = cierre + 1;
  return true;
}

std::vector<Elemento> Compilar(const std::u32string& p) {
  std::vector<Elemento> r;
  size_t i = 0;
  while (i < p.size()) {
    char32_t c = p[i++];
    Elemento e;
    e.codigo = c;
    if (c == U'*') e.tipo = Elemento::Asterisco;
    if (c == U'?') e.tipo = Elemento::Cualquiera;
    if (c == U'#') e.tipo = Elemento::Digito;
    if (c == U'[') {
      // Works on a copy of the position: if the set is unclosed, `e` stays a literal "[" and
      // reading resumes just after it.
      size_t j = i;
      if (LeerConjunto(p, j, e)) i = j;
    }
    r.push_back(std::move(e));
  }
  return r;
}

bool CoincideUno(const Elemento& e, char32_t c) {
  switch (e.tipo) {
    case Elemento::Literal:
      return e.codigo == c;
    case Elemento::Cualquiera:
      return true;
    case Elemento::Digito:
      return c >= U'0' && c <= U'9';
    case Elemento::Conjunto: {
      bool dentro = false;
      for (auto [desde, hasta] : e.rangos) dentro = dentro || (c >= desde && c <= hasta);
      return dentro != e.negado;
    }
    default:
      return false;
  }
}

}  // namespace

bool CoincideLike(std::string_view texto, std::string_view patron) {
  std::u32string t = CodigosDe(UCase(texto));
  std::vector<Elemento> p = Compilar(CodigosDe(UCase(patron)));
  // Greedy walk that goes back to the last "*" on a mismatch; every other
  // element takes exactly one character (an empty "[]" takes none).
  size_t i = 0, j = 0;
  // On a mismatch the last "*" takes one more character: "AAB" against "*AB" fails at the second
  // "A", then restarts there and matches.
  size_t estrella = std::string::npos, trasEstrella = 0;
  while (i < t.size()) {
    if (j < p.size() && p[j].tipo == Elemento::Conjunto && p[j].rangos.empty()) {
      ++j;
    } else if (j < p.size() && p[j].tipo == Elemento::Asterisco) {
      estrella = j++;
      trasEstrella = i;
    } else if (j < p.size() && CoincideUno(p[j], t[i])) {
      ++i;
      ++j;
    } else if (estrella != std::string::npos) {
      j = estrella + 1;
      i = ++trasEstrella;
    } else {
      return false;
    }
  }
  // Once the text is used up, only elements that can take nothing may remain.
  while (j < p.size() && (p[j].tipo == Elemento::Asterisco ||
                          (p[j].tipo == Elemento::Conjunto && p[j].rangos.empty()))) {
    ++j;
  }
  return j == p.size();
}

}  // namespace plataforma::dao::interno
