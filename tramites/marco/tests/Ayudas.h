#pragma once

#include <functional>
#include <memory>
#include <string>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/tests/CarpetaTramites.h"

namespace QZTramites::pruebas {

// A test folder with the procedure database and a connection open on it.
class ConexionAbierta : public CarpetaTramites {
 protected:
  void SetUp() override {
    CarpetaTramites::SetUp();
    conexion_ = std::make_shared<clsConexion>();
    ASSERT_TRUE(conexion_->booAbrirBaseDatos(RutaBase(), 0, 0));
  }
  void TearDown() override {
    conexion_.reset();
    CarpetaTramites::TearDown();
  }
  // The number of the ErrorVB that `accion` raises (0 when none) and its text.
  static int32_t NumeroError(const std::function<void()>& accion, std::string* texto = nullptr) {
    const auto error = plataforma::pruebas::ErrorDe(accion);
    if (error && texto != nullptr) *texto = error->Description();
    return error ? error->Number() : 0;
  }
  std::shared_ptr<clsConexion> conexion_;
};

}  // namespace QZTramites::pruebas
