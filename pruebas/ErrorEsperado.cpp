/*
 * Runs a callable and turns the ErrorVB it raises into a value that tests can inspect. ErrorDe
 * does the catching and the other two build on it; exceptions of another type pass through to the
 * caller.
 */
#include "pruebas/ErrorEsperado.h"

#include <gtest/gtest.h>

namespace plataforma::pruebas {

std::optional<ErrorVB> ErrorDe(const std::function<void()>& llamada) {
  try {
    llamada();
  } catch (const ErrorVB& e) {
    return e;
  }
  return std::nullopt;
}

int32_t NumeroDeError(const std::function<void()>& llamada) {
  const auto error = ErrorDe(llamada);
  return error ? error->Number() : 0;
}

void EsperarError(const std::function<void()>& llamada, int32_t numero,
                  const std::string& descripcion, const std::optional<std::string>& origen) {
  const auto error = ErrorDe(llamada);
  // Leaves before the checks below, which read the error.
  if (!error) {
    ADD_FAILURE() << "no error raised, expected " << numero;
    return;
  }
  EXPECT_EQ(numero, error->Number());
  EXPECT_EQ(descripcion.empty() ? DescripcionError(numero) : descripcion, error->Description());
  if (origen) {
    EXPECT_EQ(*origen, error->Source());
  }
}

}  // namespace plataforma::pruebas
