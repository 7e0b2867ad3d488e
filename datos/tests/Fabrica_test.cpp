/*
 * Checks the factory that turns a class name into an object handed back through a shared_ptr to
 * the common base class. Its return value tells whether the name was accepted, and the tests
 * recover the concrete type with dynamic_pointer_cast. Case in the name does not matter, while a
 * class not open to creation or a null name gives false.
 */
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
  // Emptied first, so that the null check after the refused name shows that nothing was put into
  // it.
  objeto.reset();
  EXPECT_FALSE(QZDatos_CrearObjeto("clsRegistro", &objeto));
  EXPECT_EQ(nullptr, objeto);
  EXPECT_FALSE(QZDatos_CrearObjeto(nullptr, &objeto));
}

// Regression: only the server and the connection could be created.
TEST(QZDatos_CrearObjeto, CreatesTheModelClassesCallersMayCreate) {
  struct {
    const char* nombre;
    bool (*esSuClase)(const std::shared_ptr<plataforma::Objeto>&);
  } casos[] = {
      {"colRegIncidencias",
       [](const auto& o) { return !!std::dynamic_pointer_cast<QZDatos::colRegIncidencias>(o); }},
      {"clsRegIncidencia",
       [](const auto& o) { return !!std::dynamic_pointer_cast<QZDatos::clsRegIncidencia>(o); }},
      {"clsDefRegistro",
       [](const auto& o) { return !!std::dynamic_pointer_cast<QZDatos::clsDefRegistro>(o); }},
      {"clsDefRegistroItem",
       [](const auto& o) { return !!std::dynamic_pointer_cast<QZDatos::clsDefRegistroItem>(o); }},
      {"iDefinicion",
       [](const auto& o) { return !!std::dynamic_pointer_cast<QZDatos::iDefinicion>(o); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::shared_ptr<plataforma::Objeto> objeto;
    ASSERT_TRUE(QZDatos_CrearObjeto(c.nombre, &objeto));
    EXPECT_TRUE(c.esSuClase(objeto));
  }
  // Creation alone is not enough for a definition: one fresh from the factory must already be able
  // to produce a record.
  std::shared_ptr<plataforma::Objeto> objeto;
  ASSERT_TRUE(QZDatos_CrearObjeto("clsDefRegistro", &objeto));
  EXPECT_NE(nullptr,
            std::dynamic_pointer_cast<QZDatos::clsDefRegistro>(objeto)->objCrearRegistro());
}

}  // namespace
