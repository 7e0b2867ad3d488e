/*
 * Checks how runtime errors are described, raised and recovered. DescripcionError maps a number to
 * its standard Spanish text; Raise throws an error with a number, a source and that text unless
 * another is given. Establecido guards the use of an object pointer, and ErrorEnCurso turns
 * whatever exception is being handled into an ErrorVB.
 */
#include "plataforma/ErrorVB.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "pruebas/ErrorEsperado.h"

namespace plataforma {
namespace {

TEST(ErrorVB, DescribesStandardNumbers) {
  struct {
    int32_t numero;
    const char* texto;
  } casos[] = {
      {5, "Llamada a procedimiento o argumento no válidos"},
      {6, "Desbordamiento"},
      {7, "Memoria insuficiente"},
      {9, "El subíndice está fuera del intervalo"},
      {11, "División por cero"},
      {13, "No coinciden los tipos"},
      {52, "Nombre o número de archivo incorrecto"},
      {53, "No se ha encontrado el archivo"},
      {54, "Modo de archivo incorrecto"},
      {55, "El archivo ya está abierto"},
      {57, "Error de E/S de dispositivo"},
      {58, "El archivo ya existe"},
      {61, "Disco lleno"},
      {62, "La entrada sobrepasa el final del archivo"},
      {67, "Demasiados archivos"},
      {68, "Dispositivo no disponible"},
      {70, "Permiso denegado"},
      {71, "El disco no está listo"},
      {75, "Error de acceso a la ruta o el archivo"},
      {76, "No se ha encontrado la ruta de acceso"},
      {91, "Variable de tipo Object o la variable de bloque With no está establecida"},
      {94, "Uso no válido de Null"},
      {380, "El valor de la propiedad no es válido"},
      {424, "Se requiere un objeto"},
      {438, "El objeto no admite esta propiedad o método"},
      {457, "Esta clave ya está asociada con un elemento de esta colección"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(c.texto, DescripcionError(c.numero));
  }
}

TEST(ErrorVB, DescribesUnknownNumbersAsApplicationDefined) {
  // Zero, a negative number and gaps between known numbers, such as 4, share one general text
  // instead of failing.
  for (int32_t numero : {0, 1, 4, 1000, 3022, -1}) {
    SCOPED_TRACE(numero);
    EXPECT_EQ("Error definido por la aplicación o el objeto", DescripcionError(numero));
  }
}

TEST(ErrorVB, RaiseCarriesNumberSourceAndStandardText) {
  const auto e = pruebas::ErrorDe([] { Raise(vbErrClaveRepetida, "Collection.Add"); });
  // Stops the test here if nothing was raised, because the lines below dereference e.
  ASSERT_TRUE(e);
  EXPECT_EQ(457, e->Number());
  EXPECT_EQ("Collection.Add", e->Source());
  EXPECT_EQ("Esta clave ya está asociada con un elemento de esta colección", e->Description());
  // Code that catches only the standard exception type must read the same text.
  EXPECT_STREQ(e->Description().c_str(), e->what());
}

TEST(ErrorVB, RaiseKeepsAGivenDescription) {
  pruebas::EsperarError([] { Raise(vbErrTipos, "clsRegistro", "El campo no es de tipo texto"); },
                        13, "El campo no es de tipo texto");
}

TEST(ErrorVB, AnObjectNeverSetRaises91WithItsSource) {
  const auto numero = std::make_shared<int>(7);
  // Comparing addresses shows that the caller gets the object itself and not a copy.
  EXPECT_EQ(numero.get(), &Establecido(numero, "clsPrueba"));
  const auto e = pruebas::ErrorDe([] { Establecido(std::shared_ptr<int>(), "clsPrueba"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(91, e->Number());
  EXPECT_EQ("clsPrueba", e->Source());
}

}  // namespace
}  // namespace plataforma

namespace plataforma {
namespace {

TEST(ErrorVB, ErrorEnCursoReadsTheExceptionBeingHandled) {
  // Both memory exceptions, bad_alloc and length_error, become 7. Other exceptions become 5, even
  // a thrown int, which has no message to read.
  struct {
    std::function<void()> lanzar;
    int32_t numero;
  } casos[] = {
      {[] { Raise(vbErrTipos, "prueba"); }, 13},
      {[] { throw std::bad_alloc(); }, 7},
      {[] { throw std::length_error("larga"); }, 7},
      {[] { throw std::runtime_error("otra"); }, 5},
      {[] { throw 42; }, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    try {
      c.lanzar();
    } catch (...) {
      // Takes no argument because it reads the current exception, so it has to be called inside
      // the handler.
      const ErrorVB e = ErrorEnCurso();
      EXPECT_EQ(c.numero, e.Number());
      // The message of a foreign exception, such as "otra", is replaced by the standard text of
      // the number.
      EXPECT_EQ(DescripcionError(c.numero), e.Description());
    }
  }
}

}  // namespace
}  // namespace plataforma
