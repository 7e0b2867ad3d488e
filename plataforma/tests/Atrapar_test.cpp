#include "plataforma/Atrapar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "plataforma/MsgBox.h"

namespace {

TEST(Atrapar, ShowsNumberAndDescriptionUnderTitle) {
  plataforma::GrabadorMensajes grabador;
  plataforma::ErrorVB mostrado(0, "");
  try {
    plataforma::Raise(9, "Prueba");
  } catch (...) {
    mostrado = plataforma::MostrarErrorEnCurso("[Prueba]: Rutina");
  }
  EXPECT_EQ(9, mostrado.Number());
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ("[9]:" + plataforma::DescripcionError(9), grabador->cajas[0].texto);
  EXPECT_EQ(10, grabador->cajas[0].botones);
  EXPECT_EQ("[Prueba]: Rutina", grabador->cajas[0].titulo);
}

TEST(Atrapar, MapsOtherExceptionsToRuntimeNumbers) {
  struct { const char* nombre; int32_t numero; } casos[] = {{"logic_error", 5}, {"bad_alloc", 7}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    plataforma::GrabadorMensajes grabador;
    try {
      if (c.numero == 7) throw std::bad_alloc();
      throw std::logic_error("x");
    } catch (...) {
      plataforma::MostrarErrorEnCurso("T", plataforma::vbCritical);
    }
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ("[" + std::to_string(c.numero) + "]:" + plataforma::DescripcionError(c.numero),
              grabador->cajas[0].texto);
    EXPECT_EQ(plataforma::vbCritical, grabador->cajas[0].botones);
  }
}

}  // namespace
