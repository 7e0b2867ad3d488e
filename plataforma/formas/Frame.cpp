/*
 * Draws a captioned group box and exposes its caption and border style both as C++ setters and as
 * members reached by name. The setters store the value in the control and then call Mostrar, which
 * copies the stored state to the Qt widget. The widget's paint code reads only its own title, flat
 * flag, font and palette. Calls by name go through the same setters, and names not in the table
 * pass on to Control.
 */
#include "plataforma/formas/Frame.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include <algorithm>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// A frame drawn as the system's frames are: an etched border, the caption
// on its top line over the frame's background, and no tint inside, so that
// the opaque labels in it show the frame's own background.
class MarcoQt : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics m(font());
    // Half the text height, so the top border line runs through the middle of the caption; with a
    // 16-pixel font it lies at y = 8.
    const int arriba = title().isEmpty() ? 0 : m.height() / 2;
    const QRect borde = rect().adjusted(0, arriba, -1, -1);
    if (!isFlat()) {
      p.setPen(palette().color(QPalette::Mid));
      p.drawRect(borde.adjusted(0, 0, -1, -1));
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(borde.adjusted(1, 1, 0, 0));
    }
    if (title().isEmpty()) return;
    // The access-key marks take no room on screen, so they are left out of the measure. Text 40
    // pixels wide gives 44; in a frame 30 wide the box is cut to 22.
    const int ancho = m.horizontalAdvance(QString(title()).remove(u'&')) + 4;
    const QRect caja(6, 0, std::min(ancho, width() - 8), m.height());
    // Must come after the border and before the text: it wipes the piece of line behind the
    // caption.
    p.fillRect(caja, palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caja.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
               title());
  }
};

}  // namespace

Frame::Frame(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new MarcoQt(), true)) {
  caption_ = matriz.Name();
  Mostrar();
}

void Frame::Mostrar() {
  auto* g = static_cast<QGroupBox*>(vista().widget.data());
  // Without a widget the stored values still change; only the display is skipped.
  if (g == nullptr) return;
  g->setTitle(interno::SinAcceso(caption_));
  g->setFlat(borde_ == 0);
}

void Frame::Caption(const std::string& caption) {
  caption_ = caption;
  Mostrar();
}

void Frame::BorderStyle(int16_t b) {
  // Checked before the assignment, so a rejected value such as 2 leaves the old style in place.
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Mostrar();
}

Variant Frame::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                       const Variant& valor) {
  // Built once, on the first call, and shared by all frames: the lambdas capture nothing and
  // receive the frame as an argument.
  static const TablaMiembros<Frame> tabla = [] {
    TablaMiembros<Frame> t;
    t.Propiedad(
         "Caption", [](Frame& c, Argumentos&) { return Variant(c.Caption()); },
         [](Frame& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad(
            "BorderStyle", [](Frame& c, Argumentos&) { return Variant(c.BorderStyle()); },
            [](Frame& c, Argumentos&, const Variant& v) { c.BorderStyle(CInt(v)); });
    return t;
  }();
  Variant r;
  // False means the table did not handle the member, so the base class gets its turn.
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
