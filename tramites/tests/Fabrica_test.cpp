/*
 * Checks that the factory makes the validation rules when asked for them in capitals, and answers
 * false for the connection's class name.
 */
#include "tramites/Fabrica.h"

#include <gtest/gtest.h>

#include "tramites/nucleo/clsValidaciones.h"

namespace {

TEST(QZTramites_CrearObjeto, CreatesTheValidationRulesByName) {
  std::shared_ptr<plataforma::Objeto> objeto;
  ASSERT_TRUE(QZTramites_CrearObjeto("CLSVALIDACIONES", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZTramites::clsValidaciones>(objeto));
  EXPECT_FALSE(QZTramites_CrearObjeto("clsConexion", &objeto));
}

}  // namespace
