/*
 * Reads and edits INI text as a list of lines, each kept with its original bytes and line end. The
 * constructor splits the text, Analizar classifies each line, and lookups find a header first and
 * then a key between it and the next header. Edits replace, insert or erase whole lines and pass
 * new ones through Analizar, so the parsed fields match the bytes. Bytes() joins the lines again,
 * and those no edit touched come out unchanged.
 */
#include "plataforma/interno/DocumentoIni.h"

#include "plataforma/Cadenas.h"

namespace plataforma::interno {

namespace {

// Marks a failed search; no line can have this index.
constexpr size_t kNinguna = static_cast<size_t>(-1);

std::string Recortar(const std::string& s) {
  size_t inicio = s.find_first_not_of(" \t");
  if (inicio == std::string::npos) return "";
  size_t fin = s.find_last_not_of(" \t");
  return s.substr(inicio, fin - inicio + 1);
}

// The line without its line end ("\r\n" or "\n").
std::string Cuerpo(const std::string& linea) {
  std::string cuerpo = linea;
  if (!cuerpo.empty() && cuerpo.back() == '\n') cuerpo.pop_back();
  if (!cuerpo.empty() && cuerpo.back() == '\r') cuerpo.pop_back();
  return cuerpo;
}

std::string FinDeLinea(const std::string& linea) {
  if (linea.size() >= 2 && linea.compare(linea.size() - 2, 2, "\r\n") == 0) return "\r\n";
  if (!linea.empty() && linea.back() == '\n') return "\n";
  return "";
}

// Removes one pair only, and only when both ends match. The size check keeps a lone quote from
// counting as both.
std::string SinComillas(const std::string& valor) {
  if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
      valor.back() == valor.front()) {
    return valor.substr(1, valor.size() - 2);
  }
  return valor;
}

}  // namespace

DocumentoIni::DocumentoIni(const std::string& bytes) {
  size_t inicio = 0;
  while (inicio < bytes.size()) {
    size_t fin = bytes.find('\n', inicio);
    // Each line keeps its "\n". A last line without one is kept too, and empty text gives no
    // lines.
    fin = fin == std::string::npos ? bytes.size() : fin + 1;
    lineas_.push_back(Analizar(bytes.substr(inicio, fin - inicio)));
    inicio = fin;
  }
}

DocumentoIni::Linea DocumentoIni::Analizar(std::string bytes) {
  Linea linea;
  linea.bytes = std::move(bytes);
  std::string cuerpo = Cuerpo(linea.bytes);
  std::string recortado = Recortar(cuerpo);
  // Headers are tested first, so "[a]=b" is a section. Text after the "]" is ignored, and without
  // a "]" the rest of the line is the name.
  if (!recortado.empty() && recortado[0] == '[') {
    size_t cierre = recortado.find(']');
    linea.tipo = Tipo::Seccion;
    linea.nombre = DeWindows1252(Recortar(
        recortado.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1)));
    return linea;
  }
  // Searched in the untrimmed line, because finClave is an offset into `bytes`: for "  a = 1" it
  // is 5.
  size_t igual = cuerpo.find('=');
  if (recortado.empty() || recortado[0] == ';' || igual == std::string::npos) return linea;
  linea.tipo = Tipo::Clave;
  linea.nombre = DeWindows1252(Recortar(cuerpo.substr(0, igual)));
  linea.finClave = igual + 1;
  return linea;
}

size_t DocumentoIni::BuscarSeccion(const std::string& seccion) const {
  std::string buscada = Recortar(seccion);
  for (size_t i = 0; i < lineas_.size(); ++i) {
    if (lineas_[i].tipo == Tipo::Seccion && IgualesSinCaso(lineas_[i].nombre, buscada)) return i;
  }
  return kNinguna;
}

// Gives the index one past the section's last line, which is the next header or the end of the
// list.
size_t DocumentoIni::FinSeccion(size_t cabecera) const {
  size_t i = cabecera + 1;
  while (i < lineas_.size() && lineas_[i].tipo != Tipo::Seccion) ++i;
  return i;
}

size_t DocumentoIni::BuscarClave(size_t cabecera, const std::string& clave) const {
  std::string buscada = Recortar(clave);
  const size_t fin = FinSeccion(cabecera);
  for (size_t i = cabecera + 1; i < fin; ++i) {
    if (lineas_[i].tipo == Tipo::Clave && IgualesSinCaso(lineas_[i].nombre, buscada)) return i;
  }
  return kNinguna;
}

std::vector<std::string> DocumentoIni::Secciones() const {
  std::vector<std::string> nombres;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    // A repeated name is found at its first header only, so later ones fail this test and are not
    // listed again.
    if (lineas_[i].tipo == Tipo::Seccion && BuscarSeccion(lineas_[i].nombre) == i) {
      nombres.push_back(lineas_[i].nombre);
    }
  }
  return nombres;
}

std::vector<std::string> DocumentoIni::Claves(const std::string& seccion) const {
  std::vector<std::string> nombres;
  size_t cabecera = BuscarSeccion(seccion);
  if (cabecera == kNinguna) return nombres;
  for (size_t i = cabecera + 1; i < FinSeccion(cabecera); ++i) {
    if (lineas_[i].tipo == Tipo::Clave && BuscarClave(cabecera, lineas_[i].nombre) == i) {
      nombres.push_back(lineas_[i].nombre);
    }
  }
  return nombres;
}

std::optional<std::string> DocumentoIni::Valor(const std::string& seccion,
                                               const std::string& clave) const {
  size_t cabecera = BuscarSeccion(seccion);
  if (cabecera == kNinguna) return std::nullopt;
  size_t i = BuscarClave(cabecera, clave);
  if (i == kNinguna) return std::nullopt;
  const Linea& linea = lineas_[i];
  std::string valor = Cuerpo(linea.bytes).substr(linea.finClave);
  // Trimming comes before the quotes are removed, so spaces inside them survive: `" x "` gives " x
  // ".
  return DeWindows1252(SinComillas(Recortar(valor)));
}

// Without this, a line added after a last line with no line end would run on from it.
void DocumentoIni::TerminarLinea(size_t indice) {
  if (FinDeLinea(lineas_[indice].bytes).empty()) lineas_[indice].bytes += "\r\n";
}

bool DocumentoIni::Escribir(const std::string& seccion, const std::string& clave,
                            const std::string& valor) {
  const std::string valorBytes = AWindows1252(valor);
  size_t cabecera = BuscarSeccion(seccion);
  if (cabecera == kNinguna) {
    if (!lineas_.empty()) TerminarLinea(lineas_.size() - 1);
    lineas_.push_back(Analizar("[" + AWindows1252(Recortar(seccion)) + "]\r\n"));
    lineas_.push_back(Analizar(AWindows1252(Recortar(clave)) + "=" + valorBytes + "\r\n"));
    return true;
  }
  size_t i = BuscarClave(cabecera, clave);
  if (i != kNinguna) {
    // The key keeps its spelling and spacing; only the value changes.
    Linea& linea = lineas_[i];
    // What is kept ends at the "=", so "Uno = 1" set to "2" becomes "Uno =2" with its line end as
    // it was.
    std::string nueva =
        linea.bytes.substr(0, linea.finClave) + valorBytes + FinDeLinea(linea.bytes);
    // Compared before the line is replaced, since `linea` refers to the stored one.
    bool cambia = nueva != linea.bytes;
    linea = Analizar(nueva);
    return cambia;
  }
  // A new key goes after the last line of the section that is not blank, so
  // that blank lines before the next section stay where they are.
  size_t ultima = cabecera;
  // Starting from the header covers a section with no lines. With a header at 0, a key at 1 and a
  // blank at 2, the new key goes in at 2 and the blank moves to 3.
  for (size_t j = cabecera + 1; j < FinSeccion(cabecera); ++j) {
    if (!Recortar(Cuerpo(lineas_[j].bytes)).empty()) ultima = j;
  }
  TerminarLinea(ultima);
  lineas_.insert(lineas_.begin() + static_cast<std::ptrdiff_t>(ultima + 1),
                 Analizar(AWindows1252(Recortar(clave)) + "=" + valorBytes + "\r\n"));
  return true;
}

bool DocumentoIni::BorrarClave(const std::string& seccion, const std::string& clave) {
  size_t cabecera = BuscarSeccion(seccion);
  if (cabecera == kNinguna) return false;
  size_t i = BuscarClave(cabecera, clave);
  if (i == kNinguna) return false;
  // Only the first key of that name goes; a later duplicate in the section is then the one found.
  lineas_.erase(lineas_.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

bool DocumentoIni::BorrarSeccion(const std::string& seccion) {
  size_t cabecera = BuscarSeccion(seccion);
  if (cabecera == kNinguna) return false;
  // Takes the header and everything up to the next one, comments and blank lines included.
  lineas_.erase(lineas_.begin() + static_cast<std::ptrdiff_t>(cabecera),
                lineas_.begin() + static_cast<std::ptrdiff_t>(FinSeccion(cabecera)));
  return true;
}

std::string DocumentoIni::Bytes() const {
  std::string bytes;
  for (const Linea& linea : lineas_) bytes += linea.bytes;
  return bytes;
}

}  // namespace plataforma::interno
