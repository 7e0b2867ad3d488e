#pragma once

#include <string_view>

namespace plataforma::dao::interno {

// Tells whether a text matches a pattern of the original engine's LIKE,
// without regard to case: "*" any run of characters, "?" one character,
// "#" one digit, "[...]" one character of a set or range, "[!...]" one
// character outside it ("[*]" is a literal "*"). "%" and "_" are ordinary
// characters. An unclosed "[" is an ordinary character.
bool CoincideLike(std::string_view texto, std::string_view patron);

}  // namespace plataforma::dao::interno
