/*
 * Lists the files of a folder whose names match one or more wildcard patterns. Leer supplies the
 * entries: it takes the folder's names and keeps those that CoincidePatron accepts against the
 * stored pattern. CoincidePatron folds case and splits the pattern, and Coincide does the matching
 * of each part.
 */
#include "plataforma/formas/FileListBox.h"

#include <QString>

#include "plataforma/Conversiones.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Unidad.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// "*" any run of characters, "?" one character; both texts already folded.
bool Coincide(const QString& nombre, const QString& patron) {
  // estrella is the place of the last "*" in the pattern and desde the place in the name where its
  // run ends for now. On a mismatch the run grows by one character and matching resumes after the
  // star. With "*b" and "abcb", the first "b" matches but leaves "cb" over, so the run grows to
  // "abc" and the last "b" fits.
  qsizetype n = 0, p = 0, estrella = -1, desde = 0;
  while (n < nombre.size()) {
    if (p < patron.size() && (patron[p] == '?' || patron[p] == nombre[n])) {
      ++n;
      ++p;
    } else if (p < patron.size() && patron[p] == '*') {
      estrella = p++;
      desde = n;
    } else if (estrella >= 0) {
      p = estrella + 1;
      n = ++desde;
    } else {
      return false;
    }
  }
  while (p < patron.size() && patron[p] == '*') ++p;
  // The name is used up here; only stars may be left in the pattern, since they also match
  // nothing.
  return p == patron.size();
}

}  // namespace

bool CoincidePatron(const std::string& nombre, const std::string& patron) {
  const QString n = interno::QTexto(nombre).toCaseFolded();
  for (const QString& parte : interno::QTexto(patron).toCaseFolded().split(';')) {
    // Trimming lets "*.txt; *.csv" work with a blank after the separator.
    const QString p = parte.trimmed();
    // As on the system, "*.*" also takes names without a dot.
    if (p == "*.*" || Coincide(n, p)) return true;
  }
  return false;
}

// The opening call stands here because, while the base constructor runs, virtual calls do not
// reach this class's Leer and patron_ does not exist yet.
FileListBox::FileListBox(MatrizBase& matriz, int16_t indice) : ListaRuta(matriz, indice) {
  AbrirEnCarpetaActual();
}

void FileListBox::Pattern(const std::string& patron) {
  // The pattern must be stored before re-reading, since Leer filters with patron_.
  patron_ = patron;
  Releer();
}

std::vector<ListaRuta::Entrada> FileListBox::Leer(const std::string& ruta,
                                                  int32_t& desplazamiento) const {
  desplazamiento = 0;
  std::vector<Entrada> entradas;
  for (const std::string& n : interno::Contenido(ruta, false)) {
    if (CoincidePatron(n, patron_)) entradas.push_back({n, n, 0, false, false});
  }
  return entradas;
}

Variant FileListBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                             const Variant& valor) {
  static const TablaMiembros<FileListBox> tabla = [] {
    TablaMiembros<FileListBox> t;
    t.Propiedad(
         "Pattern", [](FileListBox& c, Argumentos&) { return Variant(c.Pattern()); },
         [](FileListBox& c, Argumentos&, const Variant& v) { c.Pattern(CStr(v)); })
        .Propiedad("FileName", [](FileListBox& c, Argumentos&) { return Variant(c.FileName()); });
    return t;
  }();
  // Pattern and FileName are answered here, FileName for reading only; other members go to the
  // base list.
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return ListaRuta::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
