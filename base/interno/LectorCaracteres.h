#pragma once

#include <string>
#include <string_view>

namespace QZBase::interno {

// Walks a UTF-8 text one character at a time, each character cut by the
// platform's character functions, so that a long text is read in one pass
// instead of one search from its start per position. The text must outlive
// the reader.
class LectorCaracteres {
 public:
  explicit LectorCaracteres(std::string_view p_strTexto) : resto_(p_strTexto) {}

  bool booFin() const { return resto_.empty(); }
  // The next character; "" at the end of the text.
  std::string strSiguiente();

 private:
  std::string_view resto_;
};

// True for the characters "0" to "9".
bool booEsDigito(std::string_view p_strCaracter);

}  // namespace QZBase::interno
