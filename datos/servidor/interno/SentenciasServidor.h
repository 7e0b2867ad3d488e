#pragma once

#include <string>

// The statements of the application server. Every value from outside (a
// definition name, a message block or code) is written as a quoted literal,
// table names must be plain identifiers and a language code must be made of
// letters, so that no metadata value or caller argument can change what a
// statement does. A refused name or code raises 5.
namespace QZDatos::interno::SentenciasServidor {

// A text literal: the value in single quotes with each quote doubled.
std::string strLiteral(const std::string& valor);
// The table name itself; raises 5 unless it is letters, digits and "_".
const std::string& strTabla(const std::string& tabla);
// The base name of a language-dependent column followed by the language
// code; raises 5 unless the code is made of letters only.
std::string strColumnaIdioma(const std::string& base, const std::string& idioma);
// True when the code is not empty and made of the letters A-Z, a-z only.
bool booCodigoIdioma(const std::string& idioma);

// "SELECT * FROM [tabla] ORDER BY [INDICE]" for a type table.
std::string strTipos(const std::string& tabla);
std::string strIdiomas();
std::string strMonedas();
// SELECT * FROM [tabla] WHERE [columna]='nombre' ORDER BY [orden]: the form of the
// record, access, screen and grid loaders.
std::string strDefinicion(const std::string& tabla, const std::string& columna,
                          const std::string& nombre, const std::string& orden);
std::string strListaValores(const std::string& tabla, const std::string& nombre);
std::string strMenu(const std::string& tabla, const std::string& nombre);
std::string strMensaje(const std::string& tabla, const std::string& bloque,
                       const std::string& codigo, const std::string& idioma);
std::string strMensajes(const std::string& bloque, const std::string& idioma);

}  // namespace QZDatos::interno::SentenciasServidor
