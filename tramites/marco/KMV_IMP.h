#pragma once

#include <cstdint>
#include <string>

#include "tramites/Exporta.h"

// The print line of the procedures' reports, on the printer in force.
namespace QZTRAMITES_API QZTramites {
namespace KMV_IMP {

// Prints one line in "Courier new" (or "Courier" when the printer lacks it)
// of `p_intTamano` points, on a transparent background, and moves to the
// start of the next line. Printer failures raise.
void ImprimirCadena(bool p_booNegrita, const std::string& p_strTexto, int16_t p_intTamano);
// Sets the report font without printing.
void FuenteInforme(bool p_booNegrita, int16_t p_intTamano);

}  // namespace KMV_IMP
}  // namespace QZTramites
