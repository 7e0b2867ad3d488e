#include "datos/Fabrica.h"

#include <gtest/gtest.h>

#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"

namespace {

TEST(QZDatos_CrearObjeto, CreatesTheCreatableClassesByName) {
  std::shared_ptr<plataforma::Objeto> objeto;
  ASSERT_TRUE(QZDatos_CrearObjeto("clsServApp", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::clsServApp>(objeto));
  ASSERT_TRUE(QZDatos_CrearObjeto("CLSCONEXIONBD", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::clsConexionBD>(objeto));
  objeto.reset();
  EXPECT_FALSE(QZDatos_CrearObjeto("clsRegistro", &objeto));
  EXPECT_EQ(nullptr, objeto);
  EXPECT_FALSE(QZDatos_CrearObjeto(nullptr, &objeto));
}

}  // namespace
