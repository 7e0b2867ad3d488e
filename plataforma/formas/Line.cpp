/*
 * Draws a straight segment on a widget of its own that covers the segment's bounding box. The
 * setters store coordinates, colour or width and call Mostrar, which moves the box and gives the
 * Trazo widget end points relative to it; Trazo paints them when Qt asks. Invocar serves calls by
 * name and AsignarDiseno takes the four coordinates as design values, both through the same
 * setters.
 */
#include "plataforma/formas/Line.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/DeDiseno.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// Draws the line across its own box, from one corner to the other.
class Trazo : public QWidget {
 public:
  // End points in pixels, measured from this widget's top left corner.
  QPoint desde, hasta;
  QColor color = Qt::black;
  int grosor = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, grosor));
    p.drawLine(desde, hasta);
  }
};

}  // namespace

Line::Line(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new Trazo())) {
  // The box covers more than the stroke, so mouse events must pass through to what lies beneath.
  vista().widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  Mostrar();
}

void Line::Mostrar() {
  auto* t = static_cast<Trazo*>(vista().widget.data());
  // Without a margin a horizontal line would get a box of no height, and a thick pen would be cut
  // at the edges. With grosor_ 1, a line from (0, 0) to (1000, 0) gets a box at (-15, -15), 1030
  // wide and 30 high.
  const int32_t margen = grosor_ * 15;
  const int32_t left = std::min(x1_, x2_) - margen;
  const int32_t top = std::min(y1_, y2_) - margen;
  Move(left, top, std::abs(x2_ - x1_) + 2 * margen, std::abs(y2_ - y1_) + 2 * margen);
  // The control's position is already updated here, so it stays right even without a widget.
  if (t == nullptr) return;
  // Subtracting the corner keeps the direction: with x1_ 1000, x2_ 0 and a margin of 15, left is
  // -15, so the start lies at 1015 twips and the end at 15.
  t->desde = QPoint(interno::APixeles(x1_ - left), interno::APixeles(y1_ - top));
  t->hasta = QPoint(interno::APixeles(x2_ - left), interno::APixeles(y2_ - top));
  t->color = interno::ColorQt(color_);
  t->grosor = grosor_;
  t->update();
}

// Each of these moves the box once; to change several coordinates, one call to Coordenadas does it
// in a single move.
void Line::X1(int32_t v) { Coordenadas(v, y1_, x2_, y2_); }
void Line::Y1(int32_t v) { Coordenadas(x1_, v, x2_, y2_); }
void Line::X2(int32_t v) { Coordenadas(x1_, y1_, v, y2_); }
void Line::Y2(int32_t v) { Coordenadas(x1_, y1_, x2_, v); }

void Line::Coordenadas(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Mostrar();
}

void Line::BorderColor(int32_t color) {
  color_ = color;
  Mostrar();
}

void Line::BorderWidth(int16_t grosor) {
  if (grosor < 1 || grosor > 8192) Raise(vbErrValorPropiedad, Name());
  grosor_ = grosor;
  Mostrar();
}

Variant Line::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                      const Variant& valor) {
  static const TablaMiembros<Line> tabla = [] {
    TablaMiembros<Line> t;
    t.Propiedad(
         "X1", [](Line& c, Argumentos&) { return Variant(c.X1()); },
         [](Line& c, Argumentos&, const Variant& v) { c.X1(CLng(v)); })
        .Propiedad(
            "Y1", [](Line& c, Argumentos&) { return Variant(c.Y1()); },
            [](Line& c, Argumentos&, const Variant& v) { c.Y1(CLng(v)); })
        .Propiedad(
            "X2", [](Line& c, Argumentos&) { return Variant(c.X2()); },
            [](Line& c, Argumentos&, const Variant& v) { c.X2(CLng(v)); })
        .Propiedad(
            "Y2", [](Line& c, Argumentos&) { return Variant(c.Y2()); },
            [](Line& c, Argumentos&, const Variant& v) { c.Y2(CLng(v)); })
        .Propiedad(
            "BorderColor", [](Line& c, Argumentos&) { return Variant(c.BorderColor()); },
            [](Line& c, Argumentos&, const Variant& v) { c.BorderColor(CLng(v)); })
        .Propiedad(
            "BorderWidth", [](Line& c, Argumentos&) { return Variant(c.BorderWidth()); },
            [](Line& c, Argumentos&, const Variant& v) { c.BorderWidth(CInt(v)); });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

bool Line::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  static constexpr interno::DeDiseno<Line> kDeDiseno[] = {
      {"X1", [](Line& c, const Variant& v) { c.X1(CLng(v)); }},
      {"Y1", [](Line& c, const Variant& v) { c.Y1(CLng(v)); }},
      {"X2", [](Line& c, const Variant& v) { c.X2(CLng(v)); }},
      {"Y2", [](Line& c, const Variant& v) { c.Y2(CLng(v)); }},
  };
  return interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor);
}

}  // namespace plataforma::formas
