#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace plataforma::pruebas {

// What a command writes to its standard output. The paths come from the
// test's own folder.
inline std::string Salida(const std::string& orden) {
  std::string salida;
  if (FILE* f = ::popen(orden.c_str(), "r")) {
    char bloque[4096];
    for (size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) salida.append(bloque, n);
    ::pclose(f);
  }
  return salida;
}

// The text of each page of a PDF, as `pdftotext -layout` lays it out.
inline std::vector<std::string> PaginasPdf(const std::string& pdf) {
  std::string texto = Salida("pdftotext -layout '" + pdf + "' -");
  std::vector<std::string> paginas;
  std::string::size_type inicio = 0;
  for (auto p = texto.find('\f'); p != std::string::npos; p = texto.find('\f', inicio)) {
    paginas.push_back(texto.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return paginas;
}

// The text that pdftotext reads inside a box given in twips from the top
// left of the printable area (the default margin of 283 twips), its lines
// joined by blanks and trimmed.
inline std::string TextoEnCaja(const std::string& pdf, int pagina, double x, double y, double ancho,
                               double alto) {
  auto pt = [](double twips) { return std::to_string(static_cast<int>(twips / 20)); };
  std::string t = Salida("pdftotext -f " + std::to_string(pagina) + " -l " +
                         std::to_string(pagina) + " -x " + pt(x + 283) + " -y " + pt(y + 283) +
                         " -W " + pt(ancho) + " -H " + pt(alto) + " '" + pdf + "' -");
  for (char& c : t) {
    if (c == '\n' || c == '\f') c = ' ';
  }
  const auto inicio = t.find_first_not_of(' ');
  return inicio == std::string::npos ? std::string()
                                     : t.substr(inicio, t.find_last_not_of(' ') - inicio + 1);
}

// The lines of a page's text, without the empty ones.
inline std::vector<std::string> LineasPagina(const std::string& pagina) {
  std::vector<std::string> lineas;
  std::istringstream in(pagina);
  for (std::string l; std::getline(in, l);) {
    if (l.find_first_not_of(' ') != std::string::npos) lineas.push_back(l);
  }
  return lineas;
}

// Width and height in points of each page (pdfinfo).
inline std::vector<std::pair<double, double>> TamanosPaginas(const std::string& pdf) {
  std::istringstream in(Salida("pdfinfo -f 1 -l 999 '" + pdf + "'"));
  std::vector<std::pair<double, double>> tamanos;
  for (std::string l; std::getline(in, l);) {
    auto p = l.find(" size: ");
    if (l.rfind("Page", 0) != 0 || p == std::string::npos) continue;
    double ancho = 0, alto = 0;
    std::sscanf(l.c_str() + p + 7, "%lf x %lf", &ancho, &alto);
    tamanos.emplace_back(ancho, alto);
  }
  return tamanos;
}

// A page rendered in grey at 72 dots an inch (one dot a point, 20 twips).
struct Imagen {
  int ancho = 0;
  int alto = 0;
  std::vector<unsigned char> grises;
  bool Oscuro(int x, int y) const { return grises[static_cast<size_t>(y * ancho + x)] < 230; }
  // First and last rows with a dark dot; -1 when the page is blank.
  std::pair<int, int> FilasOscuras() const {
    int primera = -1, ultima = -1;
    for (int y = 0; y < alto; ++y) {
      for (int x = 0; x < ancho; ++x) {
        if (!Oscuro(x, y)) continue;
        if (primera < 0) primera = y;
        ultima = y;
        break;
      }
    }
    return {primera, ultima};
  }
  // Last column with a dark dot; -1 when the page is blank.
  int UltimaColumnaOscura() const {
    for (int x = ancho - 1; x >= 0; --x) {
      for (int y = 0; y < alto; ++y) {
        if (Oscuro(x, y)) return x;
      }
    }
    return -1;
  }
};

inline Imagen RenderizarPagina(const std::string& pdf, int pagina, const std::string& carpeta) {
  std::string base = carpeta + "/pagina";
  Salida("pdftoppm -r 72 -gray -singlefile -f " + std::to_string(pagina) + " -l " +
         std::to_string(pagina) + " '" + pdf + "' '" + base + "'");
  std::ifstream f(base + ".pgm", std::ios::binary);
  Imagen imagen;
  std::string magia;
  int maximo = 0;
  f >> magia >> imagen.ancho >> imagen.alto >> maximo;
  f.get();
  imagen.grises.resize(static_cast<size_t>(imagen.ancho * imagen.alto));
  f.read(reinterpret_cast<char*>(imagen.grises.data()),
         static_cast<std::streamsize>(imagen.grises.size()));
  return imagen;
}

// A 1 x 1 black BMP file.
inline std::string BmpNegro() {
  const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                               0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0, 0, 0, 0,
                               0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0};
  return std::string(reinterpret_cast<const char*>(bmp), sizeof bmp);
}

}  // namespace plataforma::pruebas
