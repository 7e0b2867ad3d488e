#pragma once

#include <QFont>

#include <string>

namespace plataforma::interno {

// The font of a request, sized in twips (its pixel size is the points times
// 20), so that the same font measures and draws alike on every destination.
QFont FuenteQt(const std::string& familia, double puntos, bool negrita);

// The name the printer's FontName answers for a requested family: the family
// in use, or the requested name when a metric-compatible substitute serves it.
std::string NombreFuente(const std::string& pedida);

// Height of a line of the font (ascent plus descent) and its ascent, in twips.
struct MetricasLinea {
  double alto = 0;
  double ascenso = 0;
};
MetricasLinea Metricas(const QFont& fuente);

// Width of the text in the font, in twips.
double AnchoTexto(const QFont& fuente, const std::string& texto);

// The part of a text drawn from `x` that shows between `izquierda` and
// `derecha`: the characters whose cells reach into that band, and where the
// first of them starts.
struct TramoVisible {
  std::string texto;
  double x = 0;
};
TramoVisible Visible(const QFont& fuente, const std::string& texto, double x, double izquierda,
                     double derecha);

}  // namespace plataforma::interno
