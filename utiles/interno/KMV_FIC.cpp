/*
 * Joins a folder and a file name into one path with a backslash between them, giving an empty
 * string on failure.
 */
#include "utiles/interno/KMV_FIC.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZUtiles::KMV_FIC {

std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strFichero) {
  const auto componer = [&] {
    std::string carpeta = plataforma::Trim(p_strCarpeta);
    std::string fichero = plataforma::Trim(p_strFichero);
    // Without a folder the name is returned as it is, a leading backslash included.
    if (carpeta.empty()) return fichero;
    if (plataforma::Right(carpeta, 1) != "\\") carpeta += "\\";
    // Drops one leading backslash only, so "C:\Datos" and "\a.txt" give "C:\Datos\a.txt".
    if (plataforma::Left(fichero, 1) == "\\")
      fichero = plataforma::Trim(" " + plataforma::Mid(fichero, 2));
    return carpeta + fichero;
  };
  return plataforma::Atrapar("KMV_FIC", "strComponerRuta", std::string(), componer, [] {
    plataforma::MostrarDescripcionEnCurso("Funciones generales de ficheros:strComponerRuta");
  });
}

}  // namespace QZUtiles::KMV_FIC
