#include "tramites/marco/KMV_FOR.h"

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Numeros.h"
#include "tramites/interno/CajaError.h"

namespace QZTramites::KMV_FOR {

namespace {

const std::string kTitulo = "Funciones generales de conversión de formatos";

}  // namespace

void voidTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno,
                       std::string& p_strEntero, std::string& p_strDecimal) {
  p_strSigno.clear();
  p_strEntero.clear();
  p_strDecimal.clear();
  try {
    // Split as every typed number is read (plataforma/Numeros.h).
    const plataforma::NumeroTecleado partes = plataforma::TrocearNumeroTecleado(p_strNumero);
    p_strSigno = partes.strSigno;
    p_strEntero = partes.strEntero;
    p_strDecimal = partes.strDecimal;
  } catch (...) {
    interno::MostrarError(kTitulo + ":voidTrocearNumero");
  }
}

int32_t lngBAS_VAL(const std::string& p_strTexto) {
  try {
    std::string texto = plataforma::Trim(p_strTexto);
    if (texto.empty() || !plataforma::IsNumeric(plataforma::Variant(texto))) return 0;
    return plataforma::CLng(plataforma::Variant(texto));
  } catch (...) {
    interno::MostrarError(kTitulo + ":lngBAS_VAL");
    return 0;
  }
}

double lngPAN_VAL(const std::string& p_strTexto) {
  try {
    return static_cast<double>(lngBAS_VAL(p_strTexto));
  } catch (...) {
    interno::MostrarError(kTitulo + ":lngPAN_VAL");
    return 0;
  }
}

std::string strLongVAL_PAN(int32_t p_lngNumero) {
  try {
    return p_lngNumero == 0 ? std::string() : std::to_string(p_lngNumero);
  } catch (...) {
    interno::MostrarError(kTitulo + ":strLongVAL_PAN");
    return "";
  }
}

std::string strLongBAS_PAN(const std::string& p_strTexto) {
  try {
    return strLongVAL_PAN(lngBAS_VAL(p_strTexto));
  } catch (...) {
    interno::MostrarError(kTitulo + ":strLongBAS_PAN");
    return "";
  }
}

}  // namespace QZTramites::KMV_FOR
