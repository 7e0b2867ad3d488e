#pragma once

#include <string>

#include "copias/iDialogosCopia.h"

// What the two backup file windows compute and say, apart from their
// controls: the chosen path they report and their texts in Spanish or Basque.
namespace QZCopias::interno::dialogos {

// The path F_ELEGIR reports: the folder with a final "\" and the file name,
// trimmed.
std::string strArchivoEscogidoElegir(const std::string& carpeta, const std::string& nombre);
// The path F_GUARDAR reports: the folder with a final "\" and the name with
// what follows its first "." replaced by the backup extension ".QRT".
std::string strArchivoEscogidoGuardar(const std::string& carpeta, const std::string& nombre);

// Captions and button texts: Basque when the letter is "E", else Spanish.
std::string TituloElegir(const std::string& strIdioma);
std::string TituloGuardar(const std::string& strIdioma);
std::string TextoAceptar(const std::string& strIdioma);
std::string TextoCancelar(const std::string& strIdioma);

// The filter F_ELEGIR adds after the caller's ones, for every file.
FiltroCopia FiltroTodos();
// A filter as the filter box lists it: its description, " (", pattern, ")".
std::string EntradaFiltro(const FiltroCopia& filtro, const std::string& strIdioma);

// The data-loss question of F_ELEGIR: Spanish only when the letter is "C".
std::string PreguntaPerdida(const std::string& strIdioma);

}  // namespace QZCopias::interno::dialogos
