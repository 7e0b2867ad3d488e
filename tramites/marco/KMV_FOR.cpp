/*
 * Converts number texts to values and back, with lngBAS_VAL as the single place where a text
 * becomes an integer. lngPAN_VAL and strLongBAS_PAN are built on it, so a change in what it
 * accepts reaches both. A failure is trapped in the innermost function, and the outer one simply
 * goes on with the 0 or empty text it receives.
 */
#include "tramites/marco/KMV_FOR.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Numeros.h"

namespace QZTramites::KMV_FOR {

namespace {

constexpr const char* kModulo = "KMV_FOR";
const std::string kTitulo = "Funciones generales de conversión de formatos";

}  // namespace

void voidTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno,
                       std::string& p_strEntero, std::string& p_strDecimal) {
  // Cleared first so that a failed split leaves the three parts empty; p_strNumero must therefore
  // not be the same string as one of them.
  p_strSigno.clear();
  p_strEntero.clear();
  p_strDecimal.clear();
  plataforma::Ejecutar(
      kModulo, "voidTrocearNumero",
      [&] {
        // Split as every typed number is read (plataforma/Numeros.h).
        const plataforma::NumeroTecleado partes = plataforma::TrocearNumeroTecleado(p_strNumero);
        p_strSigno = partes.strSigno;
        p_strEntero = partes.strEntero;
        p_strDecimal = partes.strDecimal;
      },
      [] { plataforma::MostrarDescripcionEnCurso(kTitulo + ":voidTrocearNumero"); });
}

int32_t lngBAS_VAL(const std::string& p_strTexto) {
  return plataforma::Atrapar(
      kModulo, "lngBAS_VAL", int32_t{0},
      [&] {
        std::string texto = plataforma::Trim(p_strTexto);
        // Blank or non-numeric text answers 0 quietly; a failure in CLng goes to the handler,
        // which shows it.
        if (texto.empty() || !plataforma::IsNumeric(plataforma::Variant(texto))) return int32_t{0};
        return plataforma::CLng(plataforma::Variant(texto));
      },
      [] { plataforma::MostrarDescripcionEnCurso(kTitulo + ":lngBAS_VAL"); });
}

double lngPAN_VAL(const std::string& p_strTexto) {
  // The result is a double but holds a whole number, because the text passes through a 32-bit
  // integer.
  return plataforma::Atrapar(
      kModulo, "lngPAN_VAL", 0.0, [&] { return static_cast<double>(lngBAS_VAL(p_strTexto)); },
      [] { plataforma::MostrarDescripcionEnCurso(kTitulo + ":lngPAN_VAL"); });
}

std::string strLongVAL_PAN(int32_t p_lngNumero) {
  return plataforma::Atrapar(
      kModulo, "strLongVAL_PAN", std::string(),
      [&] { return p_lngNumero == 0 ? std::string() : std::to_string(p_lngNumero); },
      [] { plataforma::MostrarDescripcionEnCurso(kTitulo + ":strLongVAL_PAN"); });
}

std::string strLongBAS_PAN(const std::string& p_strTexto) {
  // Normalises by going through the number: " 007 " becomes 7 and then "7", while "0" and "abc"
  // both end as an empty text.
  return plataforma::Atrapar(
      kModulo, "strLongBAS_PAN", std::string(),
      [&] { return strLongVAL_PAN(lngBAS_VAL(p_strTexto)); },
      [] { plataforma::MostrarDescripcionEnCurso(kTitulo + ":strLongBAS_PAN"); });
}

}  // namespace QZTramites::KMV_FOR
