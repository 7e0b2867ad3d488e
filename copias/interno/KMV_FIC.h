#pragma once

#include <string>

namespace QZCopias::KMV_FIC {

// Path and file functions of the backup manager. Paths are written the
// system's way ("\" separators); the disk is reached through the platform's
// file layer. The text functions show a run-time failure in an information
// box titled "Funciones generales de ficheros:" + their name and give "".

// Returns the trimmed path up to and including its last "\" ("" without one).
std::string strExtraerRuta(const std::string& p_strRuta);
// Returns the part of the trimmed path after its last "\".
std::string strExtraerNombreFichero(const std::string& p_strRuta);
// Returns the file name of the path without its last "." and what follows.
std::string strNombreSinExtension(const std::string& p_strRuta);

// True when the length of the file at the trimmed path can be read.
bool booExisteFichero(const std::string& p_strRuta);
// Leaves the file writable (the archive attribute only); True when done.
bool booQuitarAtributos(const std::string& p_strRuta);
// Clears the file's attributes and deletes it; True when it was deleted.
bool booBorrarFichero(const std::string& p_strRuta);
// Creates the folder; failures (an existing folder among them) are ignored.
void CrearCarpeta(const std::string& p_strRuta);
// True when both files have the same length and bytes. A file that cannot
// be read shows a box titled "Comparar Ficheros" and gives False.
bool booCompararFicheros(const std::string& p_strFicheroA, const std::string& p_strFicheroB);

}  // namespace QZCopias::KMV_FIC
