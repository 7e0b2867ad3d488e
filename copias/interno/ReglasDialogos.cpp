/*
 * Builds the paths and texts of the two backup file windows from their arguments alone, keeping no
 * state. Both path functions use the same helper for the final separator but treat the name
 * differently: one keeps it, the other forces the backup extension. The language letter is
 * compared exactly, so a lower-case "e" is not Basque.
 */
#include "copias/interno/ReglasDialogos.h"

#include "plataforma/Cadenas.h"

namespace QZCopias::interno::dialogos {

namespace {

bool Basco(const std::string& strIdioma) { return strIdioma == "E"; }

// An empty folder stays empty instead of becoming the root, and "C:\" does not get a second
// separator.
std::string ConBarra(const std::string& carpeta) {
  if (carpeta.empty() || plataforma::Right(carpeta, 1) == "\\") return carpeta;
  return carpeta + "\\";
}

}  // namespace

std::string strArchivoEscogidoElegir(const std::string& carpeta, const std::string& nombre) {
  return plataforma::Trim(plataforma::Trim(ConBarra(carpeta)) + plataforma::Trim(nombre));
}

std::string strArchivoEscogidoGuardar(const std::string& carpeta, const std::string& nombre) {
  if (nombre.empty()) return ConBarra(carpeta);
  // The cut is at the first dot, not the last: "copia.2004.zip" becomes "copia.QRT".
  const int32_t punto = plataforma::InStr(nombre, ".");
  const std::string base = punto == 0 ? nombre : plataforma::Left(nombre, punto - 1);
  return ConBarra(carpeta) + base + ".QRT";
}

std::string TituloElegir(const std::string& strIdioma) {
  return Basco(strIdioma) ? "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"
                          : "Seleccionar el fichero de copia de seguridad para restaurar";
}

std::string TituloGuardar(const std::string& strIdioma) {
  return Basco(strIdioma) ? "Adierazi segurtasun kopia gordeko den fitxategiaren izena"
                          : "Indicar el nombre del fichero donde crear la copia de seguridad";
}

std::string TextoAceptar(const std::string& strIdioma) {
  return Basco(strIdioma) ? "&Onartu" : "&Aceptar";
}

std::string TextoCancelar(const std::string& strIdioma) {
  return Basco(strIdioma) ? "&Ezeztatu" : "&Cancelar";
}

FiltroCopia FiltroTodos() { return {"*.*", "Todos los archivos", "Artxivo Guztiak"}; }

std::string EntradaFiltro(const FiltroCopia& filtro, const std::string& strIdioma) {
  return (Basco(strIdioma) ? filtro.strDes_Eus : filtro.strDes_Cas) + " (" + filtro.strWildCard +
         ")";
}

std::string PreguntaPerdida(const std::string& strIdioma) {
  // Tests for "C" where the other texts test for "E", so with any other letter the Basque question
  // goes with Spanish captions.
  if (strIdioma == "C") {
    return "Al restaurar la copia de seguridad perderá todos los datos "
           "que tiene en el programa en este momento , siendo sustituidos por los de la "
           "copia de seguridad. ¿Desea continuar?";
  }
  return "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak "
         "galduko dituzu eta haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?";
}

}  // namespace QZCopias::interno::dialogos
