#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "plataforma/formas/Exporta.h"
#include "plataforma/formas/Form.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A text that its control does not show whole: the control's name (with its
// index, "lbl(3)") and the text.
struct TextoCortado {
  std::string control;
  std::string texto;
  bool operator==(const TextoCortado&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const TextoCortado& t) {
  return o << t.control << ": \"" << t.texto << "\"";
}

// The captions of the labels, buttons, check boxes, option buttons and
// frames, and the rows of the lists, of the form's shown controls that do
// not fit inside their control as its font measures them and as the
// control lays its text out (wrapped or on one line, beside a check box's
// box). A list row is cut when it is wider than the list, or when it lies
// below the list's bottom with no scroll bar to reach it. Loads the form.
std::vector<TextoCortado> TextosCortados(Form& form);

}  // namespace formas
}  // namespace plataforma
