/*
 * Builds the fonts used for printing and measures text with them, in units where one font pixel is
 * one twip. FuenteQt is the common entry: it makes sure that the Qt application exists and that
 * the substitutions are registered before a font is resolved. The measuring functions take the
 * font it returns.
 */
#include "plataforma/impresora/interno/Fuentes.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

#include "plataforma/Cadenas.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::interno {

namespace {

struct Sustituta {
  const char* nombre;
  const char* familia;
};

// Fonts of the original installation and the free families drawn to the same
// metrics, so that lines and pages break where they did.
constexpr Sustituta kSustitutas[] = {
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

void RegistrarSustitutas() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  for (const auto& s : kSustitutas) QFont::insertSubstitution(s.nombre, s.familia);
}

}  // namespace

QFont FuenteQt(const std::string& familia, double puntos, bool negrita) {
  qt::AsegurarAplicacion();
  RegistrarSustitutas();
  QFont fuente(QString::fromStdString(familia));
  // A 9 point font becomes 180 pixels. The minimum of 1 is there because Qt accepts only pixel
  // sizes above zero.
  fuente.setPixelSize(std::max(1, static_cast<int>(std::lround(puntos * 20))));
  fuente.setBold(negrita);
  // Without kerning or hinting, advances do not shift with letter pairs or the device's pixel
  // grid.
  fuente.setKerning(false);
  fuente.setHintingPreference(QFont::PreferNoHinting);
  return fuente;
}

std::string NombreFuente(const std::string& pedida) {
  std::string enUso = QFontInfo(FuenteQt(pedida, 10, false)).family().toStdString();
  for (const auto& s : kSustitutas) {
    // Both names must match, so "courier new" answers "Courier New" only while Liberation Mono
    // really serves it; otherwise the family in use is told.
    if (IgualesSinCaso(pedida, s.nombre) && IgualesSinCaso(enUso, s.familia)) return s.nombre;
  }
  return enUso;
}

MetricasLinea Metricas(const QFont& fuente) {
  QFontMetricsF m(fuente);
  return {m.ascent() + m.descent(), m.ascent()};
}

double AnchoTexto(const QFont& fuente, const std::string& texto) {
  return QFontMetricsF(fuente).horizontalAdvance(QString::fromStdString(texto));
}

TramoVisible Visible(const QFont& fuente, const std::string& texto, double x, double izquierda,
                     double derecha) {
  QString q = QString::fromStdString(texto);
  QFontMetricsF m(fuente);
  QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, q);
  qsizetype desde = -1;
  qsizetype hasta = 0;
  double xDesde = x;
  qsizetype inicio = 0;
  // Walks whole graphemes, so a letter and its combining accent stay together. With cells 108 wide
  // from x = 0 and a band from 100 to 250, the cells at 0, 108 and 216 are kept and the one at 324
  // ends the loop.
  for (qsizetype fin = limites.toNextBoundary(); fin >= 0; fin = limites.toNextBoundary()) {
    double borde = x + m.horizontalAdvance(q.left(inicio));
    double siguiente = x + m.horizontalAdvance(q.left(fin));
    if (siguiente > izquierda && borde < derecha) {
      if (desde < 0) {
        desde = inicio;
        xDesde = borde;
      }
      hasta = fin;
    }
    if (borde >= derecha) break;
    inicio = fin;
  }
  if (desde < 0) return {"", x};
  return {q.mid(desde, hasta - desde).toStdString(), xDesde};
}

}  // namespace plataforma::interno
