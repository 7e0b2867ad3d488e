#pragma once

#include <cstdint>
#include <string>

#include "plataforma/Collection.h"
#include "tramites/Exporta.h"

// The report lines of the procedures' report printer: blank lines, rules,
// dash lines, header lines and their items, the column descriptors of a
// table and its totals block. Printing goes to the printer in force.
namespace QZTRAMITES_API QZTramites {
namespace FInformes {

// Characters of a "_" rule and of a "-" dash line: 150 when the printer is
// in landscape, else 118.
int32_t lngLargoRegla();
// n blank lines (9 bold); nothing for 0 or less.
void ImprimirLineasBlanco(int16_t n);
// One "_" rule (9 bold).
void ImprimirSeparador();
// n dash lines (9 bold); nothing for 0 or less.
void ImprimirGuiones(int16_t n);
// Appends a new, empty header line.
void AnadirLineaCabecera(plataforma::Collection& p_colLineas);
// Appends {"VAL", "TAM"} to the last header line; nothing when there is none.
void AnadirItemCabecera(const std::string& p_strValor, int16_t p_intTama,
                        plataforma::Collection& p_colLineas);
// Formats a value by its type code: 32 date, 33 whole number, 34 to 38
// numbers with 2, 1, 3, 4 and 5 decimals, any other code the text as it is.
// Zeros (and, but for 34, negative values) give "" unless p_booCeros; a value
// that cannot be converted gives "".
std::string strFormatear(int32_t p_lngTipo, const plataforma::Variant& p_varValor, bool p_booCeros);
// Builds a column descriptor and appends it to the target (or, with
// p_booGrupo, to the "COLS" of the target's last item). A failure shows its
// description in a box with the platform's default title.
void AnadirColumna(const std::string& p_strTitulo, int16_t p_intAncho, int32_t p_lngAlin,
                   int32_t p_lngTipo, int32_t p_lngAlinTit, bool p_booTotal,
                   plataforma::Collection& p_colDestino, bool p_booGrupo);
// Prints the totals block (rule, blank, totals line at 9 bold, blank): the
// caption in column p_intPosicion (0: the first column without a total,
// written back).
void ImprimirTotales(const plataforma::Collection& p_colColumnas, int16_t& p_intPosicion,
                     const std::string& p_strLiteral);

}  // namespace FInformes
}  // namespace QZTramites
