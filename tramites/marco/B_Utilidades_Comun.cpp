#include "tramites/marco/B_Utilidades_Comun.h"


#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Ini.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Screen.h"
#include "tramites/interno/CajaError.h"

namespace QZTramites::B_Utilidades_Comun {

namespace {

constexpr uint32_t kBuffer = 1024;

std::string CarpetaActual() {
  try {
    return plataforma::CurDir();
  } catch (...) {
    return "";
  }
}

bool TieneSalto(const std::string& texto) { return texto.find_first_of("\r\n") != std::string::npos; }

}  // namespace

std::string strRutaIni(const std::string& p_strCarpeta, const std::string& p_strFichero) {
  std::string carpeta = p_strCarpeta;
  try {
    if (plataforma::UCase(plataforma::Trim(carpeta)) == "($WINDIR)") carpeta = strDirectorioWindows();
    if (plataforma::Trim(carpeta).empty()) carpeta = CarpetaActual();
    carpeta = plataforma::Trim(carpeta);
    if (!carpeta.empty() && plataforma::Right(carpeta, 1) != "\\") carpeta += "\\";
    return plataforma::Trim(carpeta + plataforma::Trim(p_strFichero));
  } catch (...) {
    return carpeta;
  }
}

std::string strDirectorioWindows() {
  try {
    std::string carpeta = plataforma::CarpetaWindows();
    return strCortarBuffer(carpeta, std::min<int32_t>(plataforma::Len(carpeta), kBuffer - 1));
  } catch (...) {
    return "";
  }
}

std::string strCortarBuffer(const std::string& p_strBuffer, int32_t p_lngLongitud) {
  try {
    return p_lngLongitud <= 0 ? std::string() : plataforma::Left(p_strBuffer, p_lngLongitud);
  } catch (...) {
    return "";
  }
}

std::string strLeerIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                       const std::string& p_strSeccion, const std::string& p_strClave,
                       const std::string& p_strDefecto) {
  try {
    std::string ruta = strRutaIni(p_strCarpeta, p_strFichero);
    std::string buffer;
    uint32_t leidos = plataforma::GetPrivateProfileString(p_strSeccion, p_strClave, p_strDefecto, buffer,
                                                          kBuffer, ruta);
    return strCortarBuffer(buffer, static_cast<int32_t>(leidos));
  } catch (...) {
    interno::MostrarError("Leer INI");
    return "";
  }
}

void EscribirIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                 const std::string& p_strSeccion, const std::string& p_strClave,
                 const std::string& p_strValor) {
  try {
    // A line break would end the line in the file and start a line of its
    // own, which later reads as another key or section.
    if (TieneSalto(p_strSeccion) || TieneSalto(p_strClave) || TieneSalto(p_strValor)) {
      plataforma::Raise(plataforma::vbErrValorPropiedad, "B_Utilidades_Comun.EscribirIni",
                        "El valor no puede contener saltos de línea");
    }
    std::string ruta = strRutaIni(p_strCarpeta, p_strFichero);
    if (plataforma::WritePrivateProfileString(p_strSeccion, p_strClave, p_strValor, ruta) == 0) {
      plataforma::Raise(plataforma::vbErrES, "B_Utilidades_Comun.EscribirIni");
    }
  } catch (...) {
    interno::MostrarError("Escribir INI");
  }
}

}  // namespace QZTramites::B_Utilidades_Comun

namespace QZTramites::B_Utilidades_Comun {

std::string strJustificar(const std::string& p_strTexto, int32_t p_lngTipo, int32_t p_lngAlineacion,
                          int32_t p_lngAncho) {
  constexpr int32_t kEntero = 33;
  std::string texto;
  try {
    texto = plataforma::RTrim(p_strTexto);
    if (p_lngTipo == kEntero && !texto.empty()) {
      const std::string primero = plataforma::Left(texto, 1);
      if (primero == "+" || primero == "-") texto = plataforma::Trim(plataforma::Mid(texto, 2));
    }
    if (plataforma::Len(texto) > p_lngAncho) {
      texto = p_lngTipo == kEntero ? plataforma::Right(texto, p_lngAncho) : plataforma::Left(texto, p_lngAncho);
      // The blanks the cut leaves at an end are filled again as the
      // alignment says, so that the cell keeps its width and the rest of
      // the row its columns.
      texto = plataforma::Trim(texto);
    }
    const int32_t largo = plataforma::Len(texto);
    const int32_t faltan = p_lngAncho - largo;
    const std::string relleno = p_lngTipo == kEntero ? "0" : " ";
    int32_t izquierda = 0;
    int32_t derecha = 0;
    if (p_lngAlineacion == 10) izquierda = faltan;
    if (p_lngAlineacion == 11) derecha = faltan;
    if (p_lngAlineacion == 12) {
      izquierda = faltan / 2;
      derecha = faltan - izquierda;
    }
    return plataforma::String(izquierda, relleno) + texto + plataforma::String(derecha, relleno);
  } catch (...) {
    interno::MostrarError("Imprimir Informe: strJustificar");
    return texto;
  }
}

}  // namespace QZTramites::B_Utilidades_Comun

namespace QZTramites::B_Utilidades_Comun {

void EnviarTecla_Tab(int16_t& KeyAscii) {
  try {
    // The runtime moves the focus itself; nothing is injected into the
    // system's input.
    if (plataforma::formas::Form* activo = plataforma::formas::Screen::ActiveForm()) {
      activo->SiguienteControl();
    }
  } catch (...) {
    const plataforma::ErrorVB error = plataforma::ErrorEnCurso();
    try {
      plataforma::MsgBox(error.Description() + "\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n",
                         plataforma::vbInformation, "Error");
    } catch (...) {
    }
  }
  KeyAscii = 0;
}

}  // namespace QZTramites::B_Utilidades_Comun
