#include "utiles/interno/KMV_FIC.h"

#include <exception>

#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"

namespace QZUtiles::KMV_FIC {

std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strFichero) {
  try {
    std::string carpeta = plataforma::Trim(p_strCarpeta);
    std::string fichero = plataforma::Trim(p_strFichero);
    if (carpeta.empty()) return fichero;
    if (plataforma::Right(carpeta, 1) != "\\") carpeta += "\\";
    if (plataforma::Left(fichero, 1) == "\\") fichero = plataforma::Trim(" " + plataforma::Mid(fichero, 2));
    return carpeta + fichero;
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation,
                       "Funciones generales de ficheros:strComponerRuta");
    return std::string();
  }
}

}  // namespace QZUtiles::KMV_FIC
