#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The run-time error raised to callers, like the runtime's error object: a
// number, a description and the source that raised it. Every library raises
// its run-time errors as this one exception class.
class ErrorVB : public std::exception {
 public:
  ErrorVB(int32_t numero, std::string descripcion, std::string origen = "");

  int32_t Number() const { return numero_; }
  const std::string& Description() const { return descripcion_; }
  const std::string& Source() const { return origen_; }
  const char* what() const noexcept override { return descripcion_.c_str(); }

 private:
  int32_t numero_;
  std::string descripcion_;
  std::string origen_;
};

// Returns the runtime's standard Spanish text of an error number; numbers
// outside the table give "Error definido por la aplicación o el objeto".
std::string DescripcionError(int32_t numero);

// Raises ErrorVB with the number, the source and the standard text of the
// number (or the given description when it is not empty).
[[noreturn]] void Raise(int32_t numero, const std::string& origen = "",
                        const std::string& descripcion = "");

// The run-time error of the exception being handled, as the runtime's error
// object sees it: an ErrorVB as it is, an exhausted memory (or a text or list
// that cannot grow) as 7 and any other exception as 5, each with its standard
// text. Call it only inside a catch block.
ErrorVB ErrorEnCurso() noexcept;

// The runtime's standard error numbers that the system names.
enum : int32_t {
  vbErrLlamadaNoValida = 5,
  vbErrDesbordamiento = 6,
  vbErrSinMemoria = 7,
  vbErrSubindice = 9,
  vbErrDivisionCero = 11,
  vbErrTipos = 13,
  vbErrNumeroArchivo = 52,
  vbErrArchivoNoEncontrado = 53,
  vbErrModoArchivo = 54,
  vbErrArchivoAbierto = 55,
  vbErrES = 57,
  vbErrArchivoExiste = 58,
  vbErrDiscoLleno = 61,
  vbErrFinArchivo = 62,
  vbErrDemasiadosArchivos = 67,
  vbErrDispositivo = 68,
  vbErrPermiso = 70,
  vbErrDiscoNoListo = 71,
  vbErrAccesoRuta = 75,
  vbErrRutaNoEncontrada = 76,
  vbErrObjeto = 91,
  vbErrNull = 94,
  vbErrElementoMatriz = 340,
  vbErrNoEsMatriz = 343,
  vbErrYaCargado = 360,
  vbErrElementoDiseno = 362,
  vbErrValorPropiedad = 380,
  vbErrPropiedadNoEstablecible = 387,
  vbErrSeRequiereObjeto = 424,
  vbErrMiembro = 438,
  vbErrClaveRepetida = 457,
};

// The object an object variable holds; one never set raises 91
// (vbErrObjeto) with the given source, as the runtime does.
template <class T>
T& Establecido(const std::shared_ptr<T>& objeto, const std::string& origen = "") {
  if (!objeto) Raise(vbErrObjeto, origen);
  return *objeto;
}

}  // namespace plataforma
