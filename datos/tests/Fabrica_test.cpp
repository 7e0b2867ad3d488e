#include "datos/Fabrica.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsRegIncidencia.h"
#include "datos/modelo/colRegIncidencias.h"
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

// Regression: only the server and the connection could be created.
TEST(QZDatos_CrearObjeto, CreatesTheModelClassesCallersMayCreate) {
  std::shared_ptr<plataforma::Objeto> objeto;
  ASSERT_TRUE(QZDatos_CrearObjeto("colRegIncidencias", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::colRegIncidencias>(objeto));
  ASSERT_TRUE(QZDatos_CrearObjeto("clsRegIncidencia", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::clsRegIncidencia>(objeto));
  ASSERT_TRUE(QZDatos_CrearObjeto("clsDefRegistro", &objeto));
  auto definicion = std::dynamic_pointer_cast<QZDatos::clsDefRegistro>(objeto);
  ASSERT_NE(nullptr, definicion);
  EXPECT_NE(nullptr, definicion->objCrearRegistro());
  ASSERT_TRUE(QZDatos_CrearObjeto("clsDefRegistroItem", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::clsDefRegistroItem>(objeto));
  ASSERT_TRUE(QZDatos_CrearObjeto("iDefinicion", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDatos::iDefinicion>(objeto));
}

}  // namespace
