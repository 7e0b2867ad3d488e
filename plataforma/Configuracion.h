#pragma once

#include <optional>
#include <string>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The regional settings that the runtime's conversions follow. The default
// is the locale of the original installation: Spanish.
struct ConfiguracionRegional {
  std::string separadorDecimal = ",";
  std::string separadorMiles = ".";
  std::string separadorFecha = "/";
  // Order of the parts of a short date: "DMY", "MDY" or "YMD".
  std::string ordenFecha = "DMY";
  // Two-digit years up to this value read as 20yy, above it as 19yy. Unset,
  // the window moves with the clock: up to the current year's two digits
  // plus 20. Every reading of a two-digit year follows it.
  std::optional<int> ultimoAnoSiglo2000;
  // The words a boolean is written with (CStr); CBool reads them as well as
  // "True" and "False".
  std::string textoVerdadero = "Verdadero";
  std::string textoFalso = "Falso";
  // First day of the week when a caller asks for the system's (Weekday with
  // 0): 2, Monday.
  int primerDiaSemana = 2;
};

// Returns the settings in force.
const ConfiguracionRegional& Regional();

// Replaces the settings (tests and hosts with another locale).
void EstablecerRegional(const ConfiguracionRegional& c);

}  // namespace plataforma
