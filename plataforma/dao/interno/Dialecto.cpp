/*
 * Rewrites a statement of the original dialect as SQLite's by cutting it into pieces and changing
 * only those that differ. TraducirSQL leads: Tokenizar cuts the text, the end of the statement is
 * found, its first word is checked, and then LeerInsercionEnArchivo looks for a copy into another
 * file; any other statement goes whole through Emitir. There is no full grammar here, so unknown
 * names and most syntax errors are left for SQLite to report. Pieces are views into the caller's
 * text, which must outlive them.
 */
#include "plataforma/dao/interno/Dialecto.h"

#include <charconv>
#include <cstdio>

#include "plataforma/Fechas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao::interno {

namespace {

constexpr const char* kOrigen = "DAO.Database";

bool EsInicioNombre(char c) {
  // Bytes from 0x80 up count as letters, which keeps a UTF-8 name such as AÑO in one piece. The
  // cast is needed because char may be signed, and those bytes would then be negative.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool EsParteNombre(char c) { return EsInicioNombre(c) || EsDigito(c) || c == '$'; }

bool EsEspacio(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Position just past a literal that starts at `i` with `cierre` as its quote;
// a doubled quote inside stays in the literal. A doubled "]" inside a
// bracketed name is how NombreSQL writes a "]" of the name; outside one, "]]"
// is never valid, so no statement that ran before reads differently.
size_t FinLiteral(std::string_view s, size_t i, char cierre) {
  // Starts past the opening quote, which would otherwise be taken for the closing one. In 'it''s'
  // the pair is jumped over and the end falls after the last quote.
  size_t j = i + 1;
  while (j < s.size()) {
    if (s[j] == cierre) {
      if (j + 1 < s.size() && s[j + 1] == cierre) {
        j += 2;
        continue;
      }
      return j + 1;
    }
    ++j;
  }
  // A literal that is never closed takes the rest of the text.
  return s.size();
}

size_t FinNumero(std::string_view s, size_t i) {
  size_t j = i;
  while (j < s.size() && (EsDigito(s[j]) || s[j] == '.')) ++j;
  // The exponent joins the number only if a digit follows it: "12e+3" is one piece, while "12em"
  // ends after "12" and leaves "em" as a word.
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && EsDigito(s[k])) {
      j = k;
      while (j < s.size() && EsDigito(s[j])) ++j;
    }
  }
  return j;
}

size_t FinSimbolo(std::string_view s, size_t i) {
  static constexpr std::string_view kDobles[] = {"<>", "<=", ">=", "!=", "||", "==", "<<", ">>"};
  for (auto d : kDobles) {
    // Near the end of the text substr gives a single character, which matches no pair, so no
    // bounds check is needed.
    if (s.substr(i, 2) == d) return i + 2;
  }
  return i + 1;
}

// Reads one piece starting at `i`; returns its end.
size_t FinPieza(std::string_view s, size_t i, Pieza::Tipo& tipo) {
  // Needs `i` inside the text. Each path sets `tipo` and returns an end beyond `i`, which is what
  // lets Tokenizar's loop finish.
  char c = s[i];
  if (EsEspacio(c)) {
    size_t j = i;
    while (j < s.size() && EsEspacio(s[j])) ++j;
    tipo = Pieza::Espacio;
    return j;
  }
  // Comments are recognised before symbols, or "--" would be split into two minus signs. The
  // newline is left out and becomes part of the next space piece.
  if (s.substr(i, 2) == "--") {
    size_t j = s.find('\n', i);
    tipo = Pieza::Comentario;
    return j == std::string_view::npos ? s.size() : j;
  }
  if (s.substr(i, 2) == "/*") {
    size_t j = s.find("*/", i + 2);
    tipo = Pieza::Comentario;
    return j == std::string_view::npos ? s.size() : j + 2;
  }
  switch (c) {
    case '\'':
      tipo = Pieza::Cadena;
      return FinLiteral(s, i, '\'');
    case '"':
      tipo = Pieza::CadenaDoble;
      return FinLiteral(s, i, '"');
    case '[':
      tipo = Pieza::Corchete;
      return FinLiteral(s, i, ']');
    case ';':
      tipo = Pieza::PuntoYComa;
      return i + 1;
    case '#': {
      // A "#" opens a date only when another one follows; alone it is a plain symbol.
      size_t j = s.find('#', i + 1);
      if (j != std::string_view::npos) {
        tipo = Pieza::Fecha;
        return j + 1;
      }
      tipo = Pieza::Simbolo;
      return i + 1;
    }
    default:
      break;
  }
  if (EsInicioNombre(c)) {
    size_t j = i;
    while (j < s.size() && EsParteNombre(s[j])) ++j;
    tipo = Pieza::Palabra;
    return j;
  }
  // A point begins a number only before a digit, as in ".5". In "T.Nombre" it stays a symbol,
  // which Emitir relies on to recognise "T.*".
  if (EsDigito(c) || (c == '.' && i + 1 < s.size() && EsDigito(s[i + 1]))) {
    tipo = Pieza::Numero;
    return FinNumero(s, i);
  }
  tipo = Pieza::Simbolo;
  return FinSimbolo(s, i);
}

// `palabra` must be given in upper case, as only the piece is folded. A bracketed [DELETE] is
// another kind of piece and so never passes for the keyword.
bool EsPalabra(const Pieza& p, std::string_view palabra) {
  if (p.tipo != Pieza::Palabra || p.texto.size() != palabra.size()) return false;
  for (size_t i = 0; i < palabra.size(); ++i) {
    char a = p.texto[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (a != palabra[i]) return false;
  }
  return true;
}

bool EsSimbolo(const Pieza& p, std::string_view simbolo) {
  return p.tipo == Pieza::Simbolo && p.texto == simbolo;
}

// Any word passes, keywords included; callers settle the meaning by position.
bool EsNombre(const Pieza& p) { return p.tipo == Pieza::Palabra || p.tipo == Pieza::Corchete; }

bool Significativa(const Pieza& p) {
  return p.tipo != Pieza::Espacio && p.tipo != Pieza::Comentario;
}

// The text inside a quoted literal or a bracketed name, with its doubled
// quotes (or closing brackets) made single.
std::string ContenidoLiteral(std::string_view literal) {
  char comilla = literal.front() == '[' ? ']' : literal.front();
  std::string_view dentro = literal.substr(1);
  // The closing mark is removed only if present, since FinLiteral also accepts an unclosed
  // literal.
  if (!dentro.empty() && dentro.back() == comilla) dentro.remove_suffix(1);
  std::string resultado;
  for (size_t i = 0; i < dentro.size(); ++i) {
    resultado += dentro[i];
    // Skips the second of a pair, so "a""b" gives a"b and [a]]b] gives a]b.
    if (dentro[i] == comilla && i + 1 < dentro.size() && dentro[i + 1] == comilla) ++i;
  }
  return resultado;
}

// A bracketed name as SQLite reads it. SQLite's brackets end at the first
// "]", so a name holding one goes as an SQLite identifier.
std::string NombreParaSQLite(std::string_view corchete) {
  // Without a doubled bracket the name is already valid in SQLite and is copied as written; [a]]b]
  // becomes `a]b`.
  if (corchete.find("]]") == std::string_view::npos) return std::string(corchete);
  return Identificador(NombreSinCorchetes(corchete));
}

std::string LiteralSimple(std::string_view contenido) {
  std::string resultado = "'";
  for (char c : contenido) {
    resultado += c;
    if (c == '\'') resultado += '\'';
  }
  return resultado + "'";
}

// Reads up to three numbers separated by `sep`; false when the text is not so.
bool LeerPartes(std::string_view s, char sep, int (&partes)[3], int minimo) {
  int n = 0;
  size_t i = 0;
  // `i` may equal the size, so that a separator at the end yields one more, empty part, which is
  // then refused.
  while (i <= s.size() && n < 3) {
    size_t j = s.find(sep, i);
    std::string_view parte = s.substr(i, j == std::string_view::npos ? s.size() - i : j - i);
    auto [p, ec] = std::from_chars(parte.data(), parte.data() + parte.size(), partes[n]);
    // The number must fill its whole part: "5a", an empty part or a stray space makes the reading
    // fail.
    if (ec != std::errc() || p != parte.data() + parte.size() || parte.empty()) return false;
    ++n;
    if (j == std::string_view::npos) break;
    i = j + 1;
    // A separator after the third number means a fourth part, so "1-2-3-4" is refused.
    if (n == 3) return false;
  }
  // Missing parts count as zero: "14:30" with a minimum of 2 gives 14, 30, 0.
  for (int k = n; k < 3; ++k) partes[k] = 0;
  return n >= minimo;
}

// A date literal (#m/d/yyyy#, #yyyy-mm-dd#, with an optional h:n[:s] time)
// as the day serial that DATETIME columns hold.
std::string SerialDeLiteralFecha(std::string_view literal) {
  // FinPieza makes a date piece only with both "#" marks, so there are always two characters to
  // remove.
  std::string_view dentro = literal.substr(1, literal.size() - 2);
  while (!dentro.empty() && dentro.front() == ' ') dentro.remove_prefix(1);
  while (!dentro.empty() && dentro.back() == ' ') dentro.remove_suffix(1);
  size_t espacio = dentro.find(' ');
  std::string_view dia = dentro.substr(0, espacio);
  std::string_view hora = espacio == std::string_view::npos ? "" : dentro.substr(espacio + 1);
  int d[3];
  int h[3] = {0, 0, 0};
  // A dash selects year-month-day; otherwise the order is month/day/year whatever the system's
  // settings, so #3/5/2024# is the 5th of March.
  bool iso = dia.find('-') != std::string_view::npos;
  bool bien =
      LeerPartes(dia, iso ? '-' : '/', d, 3) && (hora.empty() || LeerPartes(hora, ':', h, 2));
  if (!bien) RaiseDAO(daoErrSintaxis, kOrigen, literal);
  int ano = iso ? d[0] : d[2];
  int mes = iso ? d[1] : d[0];
  int diaMes = iso ? d[2] : d[1];
  if (mes < 1 || mes > 12 || diaMes < 1 || diaMes > 31 || h[0] > 23 || h[1] > 59 || h[2] > 59) {
    RaiseDAO(daoErrSintaxis, kOrigen, literal);
  }
  double serial = DateSerial(ano, mes, diaMes).serial + TimeSerial(h[0], h[1], h[2]).serial;
  char texto[32];
  // to_chars writes the shortest text that reads back as the same double, with a point in any
  // locale. The literal therefore compares equal to the same serial bound as a parameter. It adds
  // no terminator, hence the end pointer below.
  auto [p, ec] = std::to_chars(texto, texto + sizeof texto, serial);
  (void)ec;
  return std::string(texto, p);
}

// Returns `fin` when nothing significant is left, and `i` unchanged when it is already past `fin`;
// callers must compare the result with `fin` before using it as an index.
size_t SiguienteSignificativa(const std::vector<Pieza>& p, size_t i, size_t fin) {
  while (i < fin && !Significativa(p[i])) ++i;
  return i;
}

// Writes pieces [desde, hasta) in SQLite's dialect.
std::string Emitir(const std::vector<Pieza>& p, size_t desde, size_t hasta) {
  std::string salida;
  for (size_t i = desde; i < hasta; ++i) {
    const Pieza& pieza = p[i];
    // Looked for at each position and not just the first, because a WITH clause may come before
    // the DELETE.
    if (EsPalabra(pieza, "DELETE")) {
      salida += pieza.texto;
      // "Delete * from T" and "Delete T.* from T" name no columns in SQLite.
      size_t a = SiguienteSignificativa(p, i + 1, hasta);
      if (a < hasta && EsSimbolo(p[a], "*")) {
        // The loop's own step then passes the star: "Delete * from T" comes out as "Delete from
        // T", keeping the space after the star.
        i = a;
        continue;
      }
      size_t b = SiguienteSignificativa(p, a + 1, hasta);
      size_t c = SiguienteSignificativa(p, b + 1, hasta);
      // The three positions strictly increase, so `c` being in range proves that `a` and `b` are
      // too. In "Delete from T" the piece after "from" is no point, and nothing is skipped.
      if (c < hasta && EsNombre(p[a]) && EsSimbolo(p[b], ".") && EsSimbolo(p[c], "*")) i = c;
      continue;
    }
    switch (pieza.tipo) {
      case Pieza::CadenaDoble:
        // SQLite reads double quotes as an identifier first, so a text in them has to be written
        // again in single quotes.
        salida += LiteralSimple(ContenidoLiteral(pieza.texto));
        break;
      case Pieza::Corchete:
        salida += NombreParaSQLite(pieza.texto);
        break;
      case Pieza::Fecha:
        salida += SerialDeLiteralFecha(pieza.texto);
        break;
      case Pieza::Simbolo:
        salida += pieza.texto == "&" ? std::string_view("||") : pieza.texto;
        break;
      default:
        salida += pieza.texto;
    }
  }
  return salida;
}

// Index of the piece after the ")" that closes the "(" at `i`.
size_t TrasParentesis(const std::vector<Pieza>& p, size_t i, size_t fin) {
  // Counts nesting, so "(a, (b))" ends at the outer bracket. Parentheses inside texts belong to
  // their own pieces and do not count. If the bracket is never closed, the result is `fin`.
  int nivel = 0;
  for (; i < fin; ++i) {
    if (EsSimbolo(p[i], "(")) ++nivel;
    if (EsSimbolo(p[i], ")") && --nivel == 0) return i + 1;
  }
  return fin;
}

// Recognises "Insert into T [(cols)] in 'file' <select>" in pieces [0, fin).
bool LeerInsercionEnArchivo(const std::vector<Pieza>& p, size_t fin, InsercionEnArchivo& r) {
  // `r` is left untouched until the whole form has been recognised, so a false result means
  // nothing was written to it.
  size_t i = SiguienteSignificativa(p, 0, fin);
  if (i >= fin || !EsPalabra(p[i], "INSERT")) return false;
  i = SiguienteSignificativa(p, i + 1, fin);
  if (i >= fin || !EsPalabra(p[i], "INTO")) return false;
  size_t tabla = SiguienteSignificativa(p, i + 1, fin);
  if (tabla >= fin || !EsNombre(p[tabla])) return false;
  i = SiguienteSignificativa(p, tabla + 1, fin);
  // `fin` stands for "no column list" and is tested as such further down.
  size_t columnas = fin;
  size_t finColumnas = fin;
  if (i < fin && EsSimbolo(p[i], "(")) {
    columnas = i;
    finColumnas = TrasParentesis(p, i, fin);
    i = SiguienteSignificativa(p, finColumnas, fin);
  }
  // An ordinary insert leaves here, having VALUES or SELECT where IN would be.
  if (i >= fin || !EsPalabra(p[i], "IN")) return false;
  size_t archivo = SiguienteSignificativa(p, i + 1, fin);
  if (archivo >= fin ||
      (p[archivo].tipo != Pieza::Cadena && p[archivo].tipo != Pieza::CadenaDoble)) {
    return false;
  }
  r.archivo = ContenidoLiteral(p[archivo].texto);
  // The table name keeps its brackets, if it has them, while the columns and the query are already
  // in SQLite's dialect. The columns include their parentheses.
  r.tabla = std::string(p[tabla].texto);
  r.columnas = columnas < fin ? Emitir(p, columnas, finColumnas) : "";
  size_t consulta = SiguienteSignificativa(p, archivo + 1, fin);
  r.consulta = Emitir(p, consulta, fin);
  size_t a = SiguienteSignificativa(p, consulta + 1, fin);
  size_t b = SiguienteSignificativa(p, a + 1, fin);
  size_t c = SiguienteSignificativa(p, b + 1, fin);
  // True only for "SELECT * FROM name" without a column list. The test on `c` comes before the
  // pieces are read, and covers the earlier positions because they are smaller.
  r.todasLasColumnas = columnas == fin && c < fin && EsPalabra(p[consulta], "SELECT") &&
                       EsSimbolo(p[a], "*") && EsPalabra(p[b], "FROM") && EsNombre(p[c]);
  if (r.todasLasColumnas) {
    r.origen = std::string(p[c].texto);
    // What follows the source table, such as " WHERE x = 1", is translated apart so that it can be
    // used with the table name separated from it.
    r.resto = Emitir(p, c + 1, fin);
  }
  return true;
}

// The statements of the original dialect; SQLite's own commands (PRAGMA,
// ATTACH, BEGIN, VACUUM...) are not statements of the system and would
// upset the engine's own transactions and files.
bool EsInstruccionAdmitida(const std::vector<Pieza>& p) {
  static constexpr std::string_view kPrimeras[] = {"SELECT", "INSERT", "UPDATE", "DELETE",
                                                   "CREATE", "DROP",   "ALTER",  "WITH"};
  size_t i = SiguienteSignificativa(p, 0, p.size());
  // A query may open with a parenthesis; what is inside is left to SQLite.
  if (i < p.size() && EsSimbolo(p[i], "(")) return true;
  for (auto palabra : kPrimeras) {
    if (i < p.size() && EsPalabra(p[i], palabra)) return true;
  }
  return false;
}

}  // namespace

// The pieces follow one another without gaps, spaces and comments included, so joined together
// they give back the original text.
std::vector<Pieza> Tokenizar(std::string_view sql) {
  std::vector<Pieza> piezas;
  size_t i = 0;
  while (i < sql.size()) {
    Pieza::Tipo tipo;
    size_t fin = FinPieza(sql, i, tipo);
    piezas.push_back({tipo, sql.substr(i, fin - i)});
    i = fin;
  }
  return piezas;
}

Traduccion TraducirSQL(std::string_view sql) {
  std::vector<Pieza> piezas = Tokenizar(sql);
  // While `fin` equals the number of pieces, no semicolon has been seen; afterwards it marks the
  // first one.
  size_t fin = piezas.size();
  bool vacia = true;
  for (size_t i = 0; i < piezas.size(); ++i) {
    if (!Significativa(piezas[i])) continue;
    if (fin == piezas.size() && piezas[i].tipo == Pieza::PuntoYComa) {
      fin = i;
    } else if (fin != piezas.size()) {
      // Spaces and comments may follow the semicolon, but anything else raises, even a second
      // semicolon.
      RaiseDAO(daoErrTextoTrasFin, kOrigen);
    } else {
      vacia = false;
    }
  }
  // Blank text, comments alone or a lone semicolon leave `vacia` true and raise here.
  if (vacia || !EsInstruccionAdmitida(piezas)) RaiseDAO(daoErrSQLNoValida, kOrigen);
  Traduccion t;
  t.enArchivo = LeerInsercionEnArchivo(piezas, fin, t.insercion);
  // For a copy into another file `sql` stays empty and `insercion` carries the parts. Otherwise
  // writing stops before the semicolon, which drops it and any comment after it.
  if (!t.enArchivo) t.sql = Emitir(piezas, 0, fin);
  return t;
}

std::string NombreSinCorchetes(std::string_view nombre) {
  // A name without both brackets is returned as it is; the size check keeps a lone "[" from being
  // treated as a pair.
  if (nombre.size() < 2 || nombre.front() != '[' || nombre.back() != ']')
    return std::string(nombre);
  return ContenidoLiteral(nombre);
}

// Backquotes are used because SQLite may take an unknown name in double quotes for a text, whereas
// one in backquotes is always a name. A backquote inside is doubled: a`b gives `a``b`.
std::string Identificador(std::string_view nombre) {
  std::string r = "`";
  for (char c : nombre) {
    r += c;
    if (c == '`') r += '`';
  }
  return r + "`";
}

}  // namespace plataforma::dao::interno
