#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZBase::pruebas {

// Makes the named routine raise the given run-time error the first time it
// runs while the guard lives.
class FalloProvocado {
 public:
  FalloProvocado(std::string clase, std::string rutina,
                 int32_t numero = plataforma::vbErrLlamadaNoValida)
      : clase_(std::move(clase)), rutina_(std::move(rutina)), numero_(numero) {
    plataforma::EstablecerFallosRutinas([this](std::string_view clase, std::string_view rutina) {
      if (disparos_ == 0 && clase == clase_ && rutina == rutina_) {
        ++disparos_;
        plataforma::Raise(numero_, clase_);
      }
    });
  }
  ~FalloProvocado() { plataforma::EstablecerFallosRutinas(nullptr); }
  FalloProvocado(const FalloProvocado&) = delete;
  FalloProvocado& operator=(const FalloProvocado&) = delete;

  int disparos() const { return disparos_; }

 private:
  std::string clase_;
  std::string rutina_;
  int32_t numero_;
  int disparos_ = 0;
};

// The text of the internal-failure box for an error number.
inline std::string TextoCaja(int32_t numero) {
  return "[" + std::to_string(numero) + "]:" + plataforma::DescripcionError(numero);
}

}  // namespace QZBase::pruebas
