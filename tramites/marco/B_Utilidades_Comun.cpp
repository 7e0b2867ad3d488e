/*
 * Reads and writes INI values, pads the cells of printed reports and moves the focus on as the Tab
 * key would. Both INI routines get their path from strRutaIni, which may ask for the Windows
 * folder or the current one. The public functions run their work inside Atrapar or Ejecutar, and
 * results that must survive a failure are kept in variables outside the lambda.
 */
#include "tramites/marco/B_Utilidades_Comun.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Ini.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Screen.h"

namespace QZTramites::B_Utilidades_Comun {

namespace {

constexpr const char* kModulo = "B_Utilidades_Comun";
constexpr uint32_t kBuffer = 1024;

std::string CarpetaActual() {
  return plataforma::Atrapar(kModulo, "CarpetaActual", std::string(),
                             [] { return plataforma::CurDir(); });
}

bool TieneSalto(const std::string& texto) {
  return texto.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// Blanks around both parts are dropped and the backslash is added only when missing: "C:\datos"
// and "C:\datos\" with "a.ini" both give "C:\datos\a.ini".
std::string strRutaIni(const std::string& p_strCarpeta, const std::string& p_strFichero) {
  // After a failure the path is the folder as far as it was built.
  std::string ruta = p_strCarpeta;
  plataforma::Ejecutar(kModulo, "strRutaIni", [&] {
    // The marker is recognised in upper or lower case, but only when it is the whole folder text.
    if (plataforma::UCase(plataforma::Trim(ruta)) == "($WINDIR)") ruta = strDirectorioWindows();
    // Comes after the marker is replaced, so an empty Windows folder also falls back to the
    // current one.
    if (plataforma::Trim(ruta).empty()) ruta = CarpetaActual();
    ruta = plataforma::Trim(ruta);
    if (!ruta.empty() && plataforma::Right(ruta, 1) != "\\") ruta += "\\";
    ruta = plataforma::Trim(ruta + plataforma::Trim(p_strFichero));
  });
  return ruta;
}

std::string strDirectorioWindows() {
  return plataforma::Atrapar(kModulo, "strDirectorioWindows", std::string(), [] {
    std::string carpeta = plataforma::CarpetaWindows();
    // Keeps at most 1023 characters, one less than kBuffer.
    return strCortarBuffer(carpeta, std::min<int32_t>(plataforma::Len(carpeta), kBuffer - 1));
  });
}

// A length of zero or less gives an empty text without reaching Left.
std::string strCortarBuffer(const std::string& p_strBuffer, int32_t p_lngLongitud) {
  return plataforma::Atrapar(kModulo, "strCortarBuffer", std::string(), [&] {
    return p_lngLongitud <= 0 ? std::string() : plataforma::Left(p_strBuffer, p_lngLongitud);
  });
}

std::string strLeerIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                       const std::string& p_strSeccion, const std::string& p_strClave,
                       const std::string& p_strDefecto) {
  return plataforma::Atrapar(
      kModulo, "strLeerIni", std::string(),
      [&] {
        std::string ruta = strRutaIni(p_strCarpeta, p_strFichero);
        std::string buffer;
        uint32_t leidos = plataforma::GetPrivateProfileString(p_strSeccion, p_strClave,
                                                              p_strDefecto, buffer, kBuffer, ruta);
        // Only the count returned by the call decides how much of the buffer is the value.
        return strCortarBuffer(buffer, static_cast<int32_t>(leidos));
      },
      [] { plataforma::MostrarDescripcionEnCurso("Leer INI"); });
}

void EscribirIni(const std::string& p_strCarpeta, const std::string& p_strFichero,
                 const std::string& p_strSeccion, const std::string& p_strClave,
                 const std::string& p_strValor) {
  plataforma::Ejecutar(
      kModulo, "EscribirIni",
      [&] {
        // A line break would end the line in the file and start a line of its
        // own, which later reads as another key or section.
        if (TieneSalto(p_strSeccion) || TieneSalto(p_strClave) || TieneSalto(p_strValor)) {
          // Raised before the path is built, so nothing is written and the handler below shows the
          // message.
          plataforma::Raise(plataforma::vbErrValorPropiedad, "B_Utilidades_Comun.EscribirIni",
                            "El valor no puede contener saltos de línea");
        }
        std::string ruta = strRutaIni(p_strCarpeta, p_strFichero);
        // A result of 0 means failure and is raised as an error, so that it reaches the same box.
        if (plataforma::WritePrivateProfileString(p_strSeccion, p_strClave, p_strValor, ruta) ==
            0) {
          plataforma::Raise(plataforma::vbErrES, "B_Utilidades_Comun.EscribirIni");
        }
      },
      [] { plataforma::MostrarDescripcionEnCurso("Escribir INI"); });
}

}  // namespace QZTramites::B_Utilidades_Comun

namespace QZTramites::B_Utilidades_Comun {

// Type 33 is padded with zeros and loses a leading sign, any other type is padded with blanks:
// "+42" of type 33, alignment 10 and width 5 gives "00042".
std::string strJustificar(const std::string& p_strTexto, int32_t p_lngTipo, int32_t p_lngAlineacion,
                          int32_t p_lngAncho) {
  constexpr int32_t kEntero = 33;
  // After a failure the text as far as it was prepared.
  std::string texto;
  std::string justificado;
  plataforma::Ejecutar(
      kModulo, "strJustificar",
      [&] {
        texto = plataforma::RTrim(p_strTexto);
        if (p_lngTipo == kEntero && !texto.empty()) {
          const std::string primero = plataforma::Left(texto, 1);
          if (primero == "+" || primero == "-") texto = plataforma::Trim(plataforma::Mid(texto, 2));
        }
        // Type 33 keeps its last characters and the rest their first: at width 5, "1234567"
        // becomes "34567" as type 33 and "12345" otherwise.
        if (plataforma::Len(texto) > p_lngAncho) {
          texto = p_lngTipo == kEntero ? plataforma::Right(texto, p_lngAncho)
                                       : plataforma::Left(texto, p_lngAncho);
          // The blanks the cut leaves at an end are filled again as the
          // alignment says, so that the cell keeps its width and the rest of
          // the row its columns.
          texto = plataforma::Trim(texto);
        }
        const int32_t largo = plataforma::Len(texto);
        // Measured after the cut and its trim, so it counts the blanks removed there: "Calle
        // Mayor" at width 6 is cut to "Calle" and lacks 1.
        const int32_t faltan = p_lngAncho - largo;
        const std::string relleno = p_lngTipo == kEntero ? "0" : " ";
        int32_t izquierda = 0;
        int32_t derecha = 0;
        // 10 fills on the left, 11 on the right and 12 on both sides. With another code both
        // counts stay 0 and the text comes back unpadded.
        if (p_lngAlineacion == 10) izquierda = faltan;
        if (p_lngAlineacion == 11) derecha = faltan;
        if (p_lngAlineacion == 12) {
          izquierda = faltan / 2;
          // An odd remainder goes to the right: 5 missing characters are split into 2 and 3.
          derecha = faltan - izquierda;
        }
        justificado =
            plataforma::String(izquierda, relleno) + texto + plataforma::String(derecha, relleno);
      },
      [&] {
        plataforma::MostrarDescripcionEnCurso("Imprimir Informe: strJustificar");
        // The caller still gets the text, without padding and perhaps not yet cut to the width.
        justificado = std::move(texto);
      });
  return justificado;
}

}  // namespace QZTramites::B_Utilidades_Comun

namespace QZTramites::B_Utilidades_Comun {

void EnviarTecla_Tab(int16_t& KeyAscii) {
  plataforma::Ejecutar(
      kModulo, "EnviarTecla_Tab",
      [] {
        // The runtime moves the focus itself; nothing is injected into the
        // system's input.
        if (plataforma::formas::Form* activo = plataforma::formas::Screen::ActiveForm()) {
          activo->SiguienteControl();
        }
      },
      [] { plataforma::MostrarFalloEnCurso("B_Utilidades_Comun.EnviarTecla_Tab"); });
  // Outside the guarded step, so the key is cleared even when moving the focus fails; a KeyPress
  // handler discards a key by setting it to 0.
  KeyAscii = 0;
}

}  // namespace QZTramites::B_Utilidades_Comun
