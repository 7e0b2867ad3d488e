/*
 * Draws one text, picture or line on a painter the caller has set up. Coordinates are passed on in
 * twips, so the painter must already be scaled and placed on the printable area. Each function
 * works between save and restore, so its clip, pen and rotation do not reach the next item.
 */
#include "plataforma/impresora/interno/Dibujo.h"

#include <QImage>
#include <QPen>

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/interno/Fuentes.h"

namespace plataforma::interno {

namespace {

constexpr int32_t kErrorImagen = 481;

QRectF RectQt(const RectanguloImpresion& r) { return QRectF(r.x, r.y, r.ancho, r.alto); }

}  // namespace

QColor ColorImpresion(int32_t color) {
  // Red is the low byte: 0xFF8000 gives red 0, green 128 and blue 255.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void DibujarTexto(QPainter& pintor, const TextoImpreso& texto) {
  QFont fuente = FuenteQt(texto.fuente, texto.tamano, texto.negrita);
  pintor.save();
  // Set before any rotation, so the clip stays level with the page while the text turns.
  pintor.setClipRect(RectQt(texto.recorte));
  pintor.setFont(fuente);
  pintor.setPen(ColorImpresion(texto.color));
  pintor.setBackgroundMode(texto.transparente ? Qt::TransparentMode : Qt::OpaqueMode);
  QPointF origen(texto.x, texto.y);
  if (texto.angulo != 0) {
    // Turned about the cell's top left; the painter's angles go clockwise.
    pintor.translate(origen);
    pintor.rotate(-texto.angulo);
    // The translation has already moved the painter to the cell's corner; adding it again would
    // shift the text twice.
    origen = QPointF(0, 0);
  }
  // drawText takes the baseline, so the ascent is added to the top of the cell.
  pintor.drawText(origen + QPointF(0, Metricas(fuente).ascenso),
                  QString::fromStdString(texto.texto));
  pintor.restore();
}

void DibujarImagen(QPainter& pintor, const ImagenImpresa& imagen) {
  QImage dibujo(QString::fromStdString(imagen.fichero));
  if (dibujo.isNull()) Raise(kErrorImagen, "Printer");
  pintor.save();
  pintor.setClipRect(RectQt(imagen.recorte));
  pintor.drawImage(RectQt(imagen.destino), dibujo);
  pintor.restore();
}

void DibujarLinea(QPainter& pintor, const LineaImpresa& linea) {
  const QColor color = ColorImpresion(linea.color);
  const QPointF desde(linea.x1, linea.y1);
  const QPointF hasta(linea.x2, linea.y2);
  pintor.save();
  pintor.setClipRect(RectQt(linea.recorte));
  // A pen of width 0 is one dot of the device wide at any scale.
  pintor.setPen(QPen(color, 0));
  pintor.setBrush(Qt::NoBrush);
  switch (linea.forma) {
    case FormaLinea::Recta:
      pintor.drawLine(desde, hasta);
      break;
    case FormaLinea::Caja:
      // Corners may come in any order; normalized() turns a negative width or height into a
      // positive one.
      pintor.drawRect(QRectF(desde, hasta).normalized());
      break;
    case FormaLinea::CajaRellena:
      pintor.fillRect(QRectF(desde, hasta).normalized(), color);
      break;
  }
  pintor.restore();
}

}  // namespace plataforma::interno
