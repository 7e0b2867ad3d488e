#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "pruebas/FuenteEnVigor.h"

namespace plataforma::pruebas {

// Puts a fault source of the trapped routines in force for the life of the
// object, then puts back the one it replaced.
class FallosRutinas : public FuenteEnVigor<FuenteFallosRutinas, &EstablecerFallosRutinas> {
 public:
  using FuenteEnVigor::FuenteEnVigor;
  // Makes the routine of that class raise the run-time error each time it
  // runs.
  FallosRutinas(std::string clase, std::string rutina, int32_t numero = vbErrLlamadaNoValida)
      : FuenteEnVigor([clase = std::move(clase), rutina = std::move(rutina), numero](
                          std::string_view c, std::string_view r) {
          if (c == clase && r == rutina) Raise(numero, clase);
        }) {}
};

// Makes the named routine raise the given run-time error the first time it
// runs while the guard lives, and counts how often it did.
class FalloProvocado {
 public:
  FalloProvocado(std::string clase, std::string rutina, int32_t numero = vbErrLlamadaNoValida)
      : fuente_([this, clase = std::move(clase), rutina = std::move(rutina), numero](
                    std::string_view c, std::string_view r) {
          if (disparos_ == 0 && c == clase && r == rutina) {
            ++disparos_;
            Raise(numero, clase);
          }
        }) {}

  int disparos() const { return disparos_; }

 private:
  int disparos_ = 0;
  FallosRutinas fuente_;
};

// The text of the internal-failure box for an error number.
inline std::string TextoCaja(int32_t numero) {
  return "[" + std::to_string(numero) + "]:" + DescripcionError(numero);
}

// One routine made to fail: its class and routine names as the fault seam
// hears them, what the user does that reaches it (checking the fallback
// there), and the boxes it must show, one "title | buttons | text" line each.
struct FalloDeRutina {
  std::string clase;
  std::string rutina;
  std::function<void()> accion;
  std::string cajas;
};

// Runs each case with its routine raising `numero` the first time it is
// reached, and checks that it was reached and which boxes were shown.
inline void ComprobarFallosDeRutinas(const std::vector<FalloDeRutina>& casos,
                                     int32_t numero = vbErrLlamadaNoValida) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase + "." + c.rutina);
    GrabadorMensajes cajas;
    int disparos = 0;
    {
      FallosRutinas fallos([&](std::string_view clase, std::string_view rutina) {
        if (clase == c.clase && rutina == c.rutina && disparos++ == 0) Raise(numero, c.clase);
      });
      c.accion();
    }
    EXPECT_EQ(1, disparos);
    std::string vistas;
    for (const auto& caja : cajas->cajas) {
      vistas += caja.titulo + " | " + std::to_string(caja.botones) + " | " + caja.texto + "\n";
    }
    EXPECT_EQ(c.cajas, vistas);
  }
}

}  // namespace plataforma::pruebas
