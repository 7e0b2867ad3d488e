#pragma once

#include <cstdint>
#include <string>

#include "plataforma/MsgBox.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// Shows message boxes as real Qt message boxes when the program runs with a
// display, and on standard error (answering with the default button)
// without one. Loading the form runtime puts it in place of the console
// presenter; tests still install their recording presenter over it.
class PresentadorQt : public PresentadorMensajes {
 public:
  int32_t Mostrar(const std::string& texto, int32_t botones, const std::string& titulo) override;
};

}  // namespace formas
}  // namespace plataforma
