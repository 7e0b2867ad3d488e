/*
 * Builds the text of the server's SELECT statements and runs none of them. Table names given by
 * the caller pass through strTabla, compared values through strLiteral and language codes through
 * strColumnaIdioma, and the pieces are then joined. A refused name or code raises while the text
 * is being built, so no partial statement is returned. No state is kept between calls, so they may
 * come in any order.
 */
#include "datos/servidor/interno/SentenciasServidor.h"

#include "datos/modelo/interno/LiteralSQL.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos::interno::SentenciasServidor {

namespace {

bool EsLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

std::string strDefinicionOrdenada(const std::string& tabla, const std::string& columna,
                                  const std::string& nombre,
                                  const std::vector<std::string>& orden) {
  // The columns of `orden` sort in the order given, the first one leading.
  return "SELECT * FROM " + NombreSQL(strTabla(tabla)) + " WHERE " + NombreSQL(columna) + "=" +
         strLiteral(nombre) + " ORDER BY " + ListaNombresSQL(orden);
}

}  // namespace

std::string strLiteral(const std::string& valor) { return LiteralTexto(valor); }

// Returns the caller's own string, not a copy, so the result must not outlive the argument.
const std::string& strTabla(const std::string& tabla) {
  bool valida = !tabla.empty();
  // Plain ASCII ranges, whatever the locale: "Menu_2" passes, while a space, a bracket, a dot or
  // an accented letter is refused.
  for (char c : tabla) valida = valida && (EsLetra(c) || EsDigito(c) || c == '_');
  if (!valida) plataforma::Raise(plataforma::vbErrLlamadaNoValida, "ServApp");
  return tabla;
}

bool booCodigoIdioma(const std::string& idioma) {
  bool valido = !idioma.empty();
  for (char c : idioma) valido = valido && EsLetra(c);
  return valido;
}

std::string strColumnaIdioma(const std::string& base, const std::string& idioma) {
  // The code becomes part of a column name, where quoting as a literal cannot help: "meTexto" with
  // "ES" gives meTextoES, and "E1" raises.
  if (!booCodigoIdioma(idioma)) plataforma::Raise(plataforma::vbErrLlamadaNoValida, "ServApp");
  return base + idioma;
}

std::string strTipos(const std::string& tabla) {
  return "SELECT * FROM " + NombreSQL(strTabla(tabla)) + " ORDER BY " + NombreSQL("INDICE");
}

std::string strIdiomas() {
  return "SELECT * FROM " + NombreSQL("Idiomas") + " ORDER BY " + NombreSQL("idINDICE");
}

std::string strMonedas() {
  return "SELECT * FROM " + NombreSQL("Monedas") + " ORDER BY " + NombreSQL("moINDICE");
}

std::string strDefinicion(const std::string& tabla, const std::string& columna,
                          const std::string& nombre, const std::string& orden) {
  return strDefinicionOrdenada(tabla, columna, nombre, {orden});
}

std::string strListaValores(const std::string& tabla, const std::string& nombre) {
  return "SELECT * FROM " + NombreSQL(strTabla(tabla)) + " WHERE " + NombreSQL("lvClave") + " =" +
         strLiteral(nombre) + " ORDER BY " + NombreSQL("lvIndice");
}

std::string strMenu(const std::string& tabla, const std::string& nombre) {
  // Rows come by level, then menu, then index, so a loader reads each level whole before the next.
  return strDefinicionOrdenada(tabla, "dmNombre", nombre, {"dmNivel", "dmMenu", "dmIndex"});
}

std::string strMensaje(const std::string& tabla, const std::string& bloque,
                       const std::string& codigo, const std::string& idioma) {
  return "SELECT " + NombreSQL(strColumnaIdioma("meTexto", idioma)) + " FROM " +
         NombreSQL(strTabla(tabla)) + " WHERE " + NombreSQL("meBloque") + " =" +
         strLiteral(bloque) + " AND " + NombreSQL("meCodigo") + " =" + strLiteral(codigo);
}

std::string strMensajes(const std::string& bloque, const std::string& idioma) {
  // The code is column 0 and the text column 1, for readers that go by position.
  return "SELECT " + ListaNombresSQL({"meCodigo", strColumnaIdioma("meTexto", idioma)}) + " FROM " +
         NombreSQL("Mensajes") + " WHERE " + NombreSQL("meBloque") + " =" + strLiteral(bloque) +
         " ORDER BY " + NombreSQL("meCodigo");
}

}  // namespace QZDatos::interno::SentenciasServidor
