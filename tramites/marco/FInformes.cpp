/*
 * Builds the text of tabular reports and sends it line by line to the printer in force through
 * KMV_IMP. Header lines and column descriptors are nested Collections whose items carry text keys,
 * so whoever fills or reads them must use the same keys. AnadirColumna starts a column with 0
 * under TOT; ImprimirTotales formats whatever stands there with strFormatear and fits it to the
 * column width with strJustificar.
 */
#include "tramites/marco/FInformes.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/impresora/Printer.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/KMV_IMP.h"

namespace QZTramites::FInformes {

using namespace plataforma;

namespace {

constexpr const char* kModulo = "FInformes";

// A number with `decimales` decimals, "." between thousands and "," before
// the decimals; at least one integer digit.
std::string NumeroConMiles(double valor, int decimales) {
  char buffer[64];
  // The digits come from the absolute value, already rounded; the sign is decided at the end. With
  // 0 decimals there is no point, so find answers npos and the whole text is the integer part.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimales, std::fabs(valor));
  std::string digitos(buffer);
  const auto punto = digitos.find('.');
  std::string entero = digitos.substr(0, punto);
  std::string resultado;
  for (size_t i = 0; i < entero.size(); ++i) {
    // A separator goes in when a multiple of three digits is still to come: 1234567 has 6 left at
    // i = 1 and 3 left at i = 4, which gives 1.234.567.
    if (i > 0 && (entero.size() - i) % 3 == 0) resultado += '.';
    resultado += entero[i];
  }
  if (punto != std::string::npos) resultado += "," + digitos.substr(punto + 1);
  // A value that rounds to zero loses its minus: -0.001 with 2 decimals gives 0,00.
  const bool cero = resultado.find_first_not_of("0.,") == std::string::npos;
  return (valor < 0 && !cero ? "-" : "") + resultado;
}

int DecimalesDeTipo(int32_t tipo) {
  switch (tipo) {
    case 34:
      return 2;
    case 35:
      return 1;
    case 36:
      return 3;
    case 37:
      return 4;
    case 38:
      return 5;
    default:
      return -1;
  }
}

}  // namespace

int32_t lngLargoRegla() { return ImpresoraEnVigor().Orientation() == vbPRORLandscape ? 150 : 118; }

void ImprimirLineasBlanco(int16_t n) {
  for (int16_t i = 0; i < n; ++i) KMV_IMP::ImprimirCadena(true, "", 9);
}

void ImprimirSeparador() { KMV_IMP::ImprimirCadena(true, String(lngLargoRegla(), "_"), 9); }

void ImprimirGuiones(int16_t n) {
  for (int16_t i = 0; i < n; ++i) KMV_IMP::ImprimirCadena(true, String(lngLargoRegla(), "-"), 9);
}

void AnadirLineaCabecera(Collection& p_colLineas) {
  p_colLineas.Add(Variant(std::make_shared<Collection>()));
}

void AnadirItemCabecera(const std::string& p_strValor, int16_t p_intTama, Collection& p_colLineas) {
  if (p_colLineas.Count() == 0) return;
  auto item = std::make_shared<Collection>();
  item->Add(Variant(p_strValor), Variant(std::string("VAL")));
  item->Add(Variant(p_intTama), Variant(std::string("TAM")));
  // Collections count from 1, so Count is the index of the last line; the pointer reaches the line
  // held there and the item is added in place.
  p_colLineas.Item(Variant(p_colLineas.Count())).Objeto_<Collection>()->Add(Variant(item));
}

std::string strFormatear(int32_t p_lngTipo, const Variant& p_varValor, bool p_booCeros) {
  return Atrapar(kModulo, "strFormatear", std::string(), [&]() -> std::string {
    if (p_lngTipo == 32) {
      // A null or blank value reads as 0 and gives an empty text before CDate is tried; p_booCeros
      // has no say for dates.
      if (Val(plataforma::TextoSinNulo(p_varValor)) <= 0) return "";
      return FormatFecha(CDate(p_varValor), "dd/mm/yyyy");
    }
    if (p_lngTipo == 33) {
      const int32_t n = CLng(p_varValor);
      if (n <= 0 && !p_booCeros) return "";
      return NumeroConMiles(n, 0);
    }
    const int decimales = DecimalesDeTipo(p_lngTipo);
    if (decimales < 0) return plataforma::TextoSinNulo(p_varValor);
    const double valor = CDbl(p_varValor);
    // Type 34 keeps negatives: -1234.5 gives -1.234,50, while type 35 gives an empty text for it
    // unless p_booCeros is set.
    const bool vacio = p_lngTipo == 34 ? valor == 0 : valor <= 0;
    if (vacio && !p_booCeros) return "";
    return NumeroConMiles(valor, decimales);
  });
}

void AnadirColumna(const std::string& p_strTitulo, int16_t p_intAncho, int32_t p_lngAlin,
                   int32_t p_lngTipo, int32_t p_lngAlinTit, bool p_booTotal,
                   Collection& p_colDestino, bool p_booGrupo) {
  Ejecutar(
      kModulo, "AnadirColumna",
      [&] {
        auto columna = std::make_shared<Collection>();
        columna->Add(Variant(p_strTitulo), Variant(std::string("TITULO")));
        columna->Add(Variant(p_intAncho), Variant(std::string("ANCHO")));
        columna->Add(Variant(p_lngAlin), Variant(std::string("ALIN")));
        columna->Add(Variant(p_lngTipo), Variant(std::string("TIPO")));
        // A title alignment of 0 means that the title follows the alignment of the data.
        columna->Add(Variant(p_lngAlinTit == 0 ? p_lngAlin : p_lngAlinTit),
                     Variant(std::string("ALINTIT")));
        columna->Add(Variant(p_booTotal), Variant(std::string("TOTCOL")));
        columna->Add(Variant(int32_t{0}), Variant(std::string("TOT")));
        if (!p_booGrupo) {
          p_colDestino.Add(Variant(columna));
        } else {
          auto grupo = p_colDestino.Item(Variant(p_colDestino.Count())).Objeto_<Collection>();
          grupo->Item(Variant(std::string("COLS"))).Objeto_<Collection>()->Add(Variant(columna));
        }
      },
      [] {
        const ErrorVB error = ErrorEnCurso();
        Ignorar([&] { MsgBox(error.Description(), vbOKOnly); });
      });
}

void ImprimirTotales(const Collection& p_colColumnas, int16_t& p_intPosicion,
                     const std::string& p_strLiteral) {
  ImprimirSeparador();
  ImprimirLineasBlanco(1);
  std::string linea;
  int16_t i = 0;
  for (const auto& e : p_colColumnas) {
    // Counted outside the trapped part, so a column that fails adds no text but the later ones
    // keep their positions.
    ++i;
    Ignorar([&] {
      const auto& col = *e.valor.Objeto_<Collection>();
      const bool totalizada = CBool(col.Item(Variant(std::string("TOTCOL"))));
      const int32_t ancho = CLng(col.Item(Variant(std::string("ANCHO"))));
      std::string valor = strFormatear(CLng(col.Item(Variant(std::string("TIPO")))),
                                       col.Item(Variant(std::string("TOT"))), false);
      // A type printed as plain text gives "0" for a zero total; clearing it leaves the cell
      // blank, as the numeric types already do.
      if (!totalizada || valor == "0") valor.clear();
      // Once set, the position is no longer 0 and stays put. When every column is totalled it
      // remains 0 and no caption is printed.
      if (!totalizada && p_intPosicion == 0) p_intPosicion = i;
      if (i == p_intPosicion) {
        linea += B_Utilidades_Comun::strJustificar(p_strLiteral, 31, 12, ancho) + " ";
      } else {
        // Type 31 makes strJustificar handle the total as text; type 33 would drop its sign and
        // fill with zeros.
        linea += B_Utilidades_Comun::strJustificar(
                     valor, 31, CLng(col.Item(Variant(std::string("ALIN")))), ancho) +
                 " ";
      }
    });
  }
  KMV_IMP::ImprimirCadena(true, linea, 9);
  ImprimirLineasBlanco(1);
}

}  // namespace QZTramites::FInformes
