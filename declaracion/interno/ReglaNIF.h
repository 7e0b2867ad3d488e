#pragma once

#include <optional>

#include "declaracion/Modelo600.h"
#include "plataforma/Atrapar.h"

namespace QZDeclaracion::interno {

// Runs one query of a validator; a failure shows the detail box of
// booNIFCorrecto and gives no answer.
template <class Consulta>
std::optional<bool> booConsultarNIF(Consulta&& p_Consulta) noexcept {
  return plataforma::Atrapar(
      "Modelo600", "booNIFCorrecto", std::optional<bool>(),
      [&] { return std::optional<bool>(p_Consulta()); },
      [] { Modelo600::MostrarDetalleError("booNIFCorrecto"); });
}

// The acceptance rule of a tax identification number over any validator
// with the reading members of clsValNIF, so that a validator that fails can
// stand in for it. A failure of the format, kind or control test refuses the
// number; a failure of the entity test goes on with the person test.
template <class Validador>
bool booNIFCorrecto(const Validador& p_objNIF, bool p_booAdmitirEntidades) {
  if (!booConsultarNIF([&] { return p_objNIF.booFmt_Correcto(); }).value_or(false)) return false;
  // These kinds carry no control character worth checking.
  const std::optional<bool> especial = booConsultarNIF([&] {
    return p_objNIF.booPFMenorDeEdad() || p_objNIF.booPFResidenteEnExtranjero() ||
           p_objNIF.booPFExtranjeroConNie() || p_objNIF.booPFExtranjeroConNieNoResidente() ||
           p_objNIF.booPFExtranjeroSinNie() || p_objNIF.booPFProvisionalQrt();
  });
  if (!especial) return false;
  if (*especial) return true;
  const bool entidad =
      p_booAdmitirEntidades && booConsultarNIF([&] { return p_objNIF.booPJ(); }).value_or(false);
  if (!entidad && !booConsultarNIF([&] { return p_objNIF.booPF(); }).value_or(false)) return false;
  return booConsultarNIF([&] { return p_objNIF.booVal_Correcto(); }).value_or(false);
}

}  // namespace QZDeclaracion::interno
