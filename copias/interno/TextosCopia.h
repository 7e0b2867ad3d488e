/*
 * Holds the fixed texts of the backup manager as inline constants, so all the code that includes
 * them shares one definition. Names ending in Cas and Eus form pairs with the same message in
 * Spanish and Basque; the others have no Basque twin. Some descriptions are fragments, to be
 * joined to a name or path.
 */
#pragma once

// The texts and titles of the backup manager, in one place.
namespace QZCopias::interno::textos {

inline constexpr const char* kTituloQrt = "QRT";
// The two languages of a message are separate constants, so a change of meaning has to be made in
// both.
inline constexpr const char* kSobreescribirCas = "El Fichero ya existe ¿Desea sobreescribirlo?";
inline constexpr const char* kSobreescribirEus = "Fitxategi hau badago. Gainean idatzi nahi duzu?";
inline constexpr const char* kNoComprimidoCas = "No se ha podido comprimir el fichero";
inline constexpr const char* kNoComprimidoEus = "Fitxategia ezin izan da konprimatu";
inline constexpr const char* kNoDescomprimidoCas = "No se ha podido descomprimir el fichero";
inline constexpr const char* kNoDescomprimidoEus = "Fitxategia ezin izan da deskonprimatu";

// The key is never shown: the box only says that it does not match.
inline constexpr const char* kClaveNoCoincide =
    "La clave no coincide con la de ésta copia de seguridad";
inline constexpr const char* kTituloClave = "Restaurar copia de seguridad";

// Descriptions of the refusals that guard the files on disk.
inline constexpr const char* kCopiaDanada = "La copia de seguridad está dañada o incompleta";
// The colon and space at the end let the path follow directly.
inline constexpr const char* kRutaNoValida = "Ruta de fichero no válida en la copia de seguridad: ";
inline constexpr const char* kRutaFuera =
    "La ruta queda fuera de la carpeta de la copia de seguridad: ";
inline constexpr const char* kSinCarpeta =
    "No se ha indicado la carpeta donde restaurar la copia de seguridad";
inline constexpr const char* kCopiaEsFichero =
    "El fichero de la copia de seguridad es uno de los ficheros que se copian: ";
// The space at the start lets this follow the name of what does not fit, without adding a
// separator.
inline constexpr const char* kNoCabe = " no cabe en la copia de seguridad";
inline constexpr const char* kNoRepresentable =
    " tiene caracteres que no se pueden guardar en la copia de seguridad";
inline constexpr const char* kDemasiadoGrande =
    "El fichero es demasiado grande para la copia de seguridad: ";
inline constexpr const char* kDemasiadasEntradas =
    "Demasiados ficheros para una copia de seguridad";
inline constexpr const char* kClaveConSalto =
    "La clave de la copia de seguridad no puede contener saltos de línea";

}  // namespace QZCopias::interno::textos
