/*
 * Sets the report font anew before each line it prints, so a line does not depend on the font left
 * by earlier printing.
 */
#include "tramites/marco/KMV_IMP.h"

#include "plataforma/Cadenas.h"
#include "plataforma/impresora/Printer.h"

namespace QZTramites::KMV_IMP {

using namespace plataforma;

void FuenteInforme(bool p_booNegrita, int16_t p_intTamano) {
  Printer& impresora = ImpresoraEnVigor();
  impresora.ScaleMode(vbTwips);
  impresora.FontTransparent(true);
  impresora.FontName("Courier new");
  impresora.FontSize(p_intTamano);
  impresora.FontBold(p_booNegrita);
  // The name is read back because the printer may have put another font in place; the prefix test
  // ignores case and accepts longer names.
  if (UCase(Trim(impresora.FontName())).rfind("COURIER NEW", 0) != 0) {
    impresora.FontSize(p_intTamano);
    impresora.FontName("Courier");
    impresora.FontBold(p_booNegrita);
  }
}

void ImprimirCadena(bool p_booNegrita, const std::string& p_strTexto, int16_t p_intTamano) {
  FuenteInforme(p_booNegrita, p_intTamano);
  ImpresoraEnVigor().Print(p_strTexto);
}

}  // namespace QZTramites::KMV_IMP
