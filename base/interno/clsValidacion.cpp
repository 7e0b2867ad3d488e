/*
 * Keeps the validators' shared state behind accessors whose bodies run through a trapping wrapper.
 * Assigning a text drops the earlier results and marks a non-empty one for analysis; the owner
 * then records shape, value and failure code through the setters. The getters combine the flags,
 * so a right value implies a right shape, and a right shape implies an assigned text.
 */
#include "base/interno/clsValidacion.h"

#include "plataforma/Atrapar.h"

namespace QZBase::interno {
namespace {
constexpr const char* kClase = "clsValidacion";
}

template <class R, class Cuerpo>
R clsValidacion::Atrapar(const char* p_strTitulo, R p_vacio, Cuerpo&& p_cuerpo) const noexcept {
  // The title serves both as the routine name for the trapping layer and as the title of the box,
  // so changing it changes both.
  return plataforma::Atrapar(kClase, p_strTitulo, std::move(p_vacio), p_cuerpo,
                             [&] { Tratar_Error(p_strTitulo); });
}

template <class Cuerpo>
void clsValidacion::Ejecutar(const char* p_strTitulo, Cuerpo&& p_cuerpo) noexcept {
  plataforma::Ejecutar(kClase, p_strTitulo, p_cuerpo, [&] { Tratar_Error(p_strTitulo); });
}

// The state keeps no code of its own failures: the validator that owns it
// decides what its caller sees.
void clsValidacion::Tratar_Error(const char* p_strTitulo) const noexcept {
  plataforma::MostrarErrorEnCurso(p_strTitulo);
}

void clsValidacion::strValor(const std::string& p_strValor) {
  Ejecutar("Let_strValor", [&] {
    // A text already analysed keeps its results: once booValor_Cambiado_ is False, assigning "12"
    // over "12" does nothing. While analysis is still due, the same text is stored again.
    if (p_strValor == strValor_ && !booValor_Cambiado_ && booValor_Iniciado_) return;
    strValor_ = p_strValor;
    // Goes through the setter, so that the value flag falls together with the shape flag.
    booFormato_Correcto(false);
    intError_ = 0;
    if (p_strValor.empty()) {
      booValor_Iniciado_ = false;
    } else {
      booValor_Iniciado_ = true;
      booValor_Cambiado_ = true;
    }
  });
}

std::string clsValidacion::strValor() const {
  return Atrapar("Get_strValor", std::string(),
                 [&] { return booValor_Iniciado_ ? strValor_ : std::string(); });
}

bool clsValidacion::booValor_Iniciado() const {
  return Atrapar("Get_booValor_Iniciado", false, [&] { return booValor_Iniciado_; });
}

void clsValidacion::booValor_Iniciado(bool p_booValor) {
  Ejecutar("Let_booValor_Iniciado", [&] { booValor_Iniciado_ = p_booValor; });
}

bool clsValidacion::booValor_Cambiado() const {
  return Atrapar("Get_booValor_Cambiado", false, [&] { return booValor_Cambiado_; });
}

void clsValidacion::booValor_Cambiado(bool p_booValor) {
  Ejecutar("Let_booValor_Cambiado", [&] { booValor_Cambiado_ = p_booValor; });
}

bool clsValidacion::booFormato_Correcto() const {
  return Atrapar("Get_booFormato_Correcto", false,
                 [&] { return booValor_Iniciado_ && booFormato_Correcto_; });
}

void clsValidacion::booFormato_Correcto(bool p_booValor) {
  Ejecutar("Let_booFormato_Correcto", [&] {
    booFormato_Correcto_ = p_booValor;
    // A value cannot stay right once its shape is wrong. Storing True leaves the value flag alone,
    // as it needs its own check.
    if (!p_booValor) booValor_Correcto_ = false;
  });
}

bool clsValidacion::booValor_Correcto() const {
  // Asks the getter and not the field, so the condition that a text is assigned applies here too.
  return Atrapar("Get_booValor_Correcto", false,
                 [&] { return booFormato_Correcto() && booValor_Correcto_; });
}

void clsValidacion::booValor_Correcto(bool p_booValor) {
  Ejecutar("Let_booValor_Correcto", [&] {
    booValor_Correcto_ = p_booValor;
    // Storing False leaves the code alone, so the reason of a failure can be stored before or
    // after the flag.
    if (p_booValor) intError_ = 0;
  });
}

int16_t clsValidacion::intError() const {
  return Atrapar("Get_intError", int16_t{0}, [&] { return intError_; });
}

void clsValidacion::intError(int16_t p_intError) {
  Ejecutar("Let_intError", [&] { intError_ = p_intError; });
}

}  // namespace QZBase::interno
