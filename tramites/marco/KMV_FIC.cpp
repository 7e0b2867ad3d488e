/*
 * Joins a folder and a file name purely as text, settling which side supplies the separator.
 */
#include "tramites/marco/KMV_FIC.h"

#include "plataforma/Cadenas.h"
#include "tramites/interno/CajaError.h"

namespace QZTramites::KMV_FIC {

std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strFichero) {
  try {
    std::string carpeta = plataforma::Trim(p_strCarpeta);
    std::string fichero = plataforma::Trim(p_strFichero);
    if (carpeta.empty()) return fichero;
    if (plataforma::Right(carpeta, 1) != "\\") carpeta += "\\";
    // One leading backslash of the name is dropped, since the folder now ends in one: C:\DATOS and
    // \A.INI give C:\DATOS\A.INI.
    if (plataforma::Left(fichero, 1) == "\\") fichero = plataforma::LTrim(" " + plataforma::Mid(fichero, 2));
    return carpeta + fichero;
  } catch (...) {
    interno::MostrarError("Funciones generales de ficheros:strComponerRuta");
    return "";
  }
}

}  // namespace QZTramites::KMV_FIC
