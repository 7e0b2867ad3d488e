/*
 * Makes Picture objects, either drawn with QPainter or read from a file, and gives each a handle
 * from a shared counter. Dibujar prepares a transparent pixmap and Pintar draws the chosen figure
 * on it; LoadPicture fills the pixmap from disk. Both make sure the Qt application exists first,
 * since a QPixmap needs one. PictureDe takes a picture back out of a Variant.
 */
#include "plataforma/formas/Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <atomic>

#include "plataforma/ErrorVB.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::formas {

namespace {

// The margin leaves room for the outline, half of which falls outside the ellipse. At 32 pixels
// the margin is 1.92 and the pen is 2 wide, so the line reaches 1 pixel out and is not cut off.
void Disco(QPainter& p, int n, const QColor& color) {
  p.setBrush(color);
  p.setPen(QPen(color.darker(140), n / 16.0));
  p.drawEllipse(QRectF(n * 0.06, n * 0.06, n * 0.88, n * 0.88));
}

void Letra(QPainter& p, int n, const QString& texto, const QColor& color, double escala = 0.62) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  // The letter scales with the picture: at 32 pixels the default 0.62 gives 19.84, cut to 19.
  f.setPixelSize(static_cast<int>(n * escala));
  p.setFont(f);
  p.setPen(color);
  p.drawText(QRect(0, 0, n, n), Qt::AlignCenter, texto);
}

// Measures are fractions of the side n, so a figure keeps its proportions at any size. Pen and
// brush carry over between calls, so a case sets those it needs before drawing.
void Pintar(QPainter& p, Dibujo dibujo, int n) {
  switch (dibujo) {
    case Dibujo::Pregunta:
      Disco(p, n, QColor(30, 90, 200));
      Letra(p, n, QStringLiteral("?"), Qt::white);
      break;
    case Dibujo::Informacion:
      Disco(p, n, QColor(30, 90, 200));
      Letra(p, n, QStringLiteral("i"), Qt::white);
      break;
    case Dibujo::Aviso: {
      QPainterPath t;
      t.moveTo(n * 0.5, n * 0.05);
      t.lineTo(n * 0.97, n * 0.92);
      t.lineTo(n * 0.03, n * 0.92);
      t.closeSubpath();
      p.setBrush(QColor(250, 200, 20));
      p.setPen(QPen(QColor(120, 90, 0), n / 16.0));
      p.drawPath(t);
      // Smaller than the default letter, to fit inside the triangle.
      Letra(p, n, QStringLiteral("!"), Qt::black, 0.55);
      break;
    }
    case Dibujo::Error:
      Disco(p, n, QColor(200, 30, 30));
      // Replaces the dark outline pen left by Disco. Round caps soften the ends of the cross.
      p.setPen(QPen(Qt::white, n / 8.0, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(n * 0.32, n * 0.32), QPointF(n * 0.68, n * 0.68));
      p.drawLine(QPointF(n * 0.68, n * 0.32), QPointF(n * 0.32, n * 0.68));
      break;
    case Dibujo::Impresora:
      p.setPen(QPen(Qt::black, n / 24.0));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(n * 0.28, n * 0.08, n * 0.44, n * 0.3));
      p.setBrush(QColor(150, 150, 150));
      // The order matters: the body covers the foot of the sheet behind it, which ends at 0.38
      // while the body starts at 0.36, and the front sheet is then drawn over the body.
      p.drawRoundedRect(QRectF(n * 0.08, n * 0.36, n * 0.84, n * 0.36), n * 0.06, n * 0.06);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(n * 0.24, n * 0.6, n * 0.52, n * 0.32));
      break;
    case Dibujo::BotonLista: {
      QPainterPath t;
      t.moveTo(n * 0.2, n * 0.35);
      t.lineTo(n * 0.8, n * 0.35);
      t.lineTo(n * 0.5, n * 0.7);
      t.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawPath(t);
      break;
    }
    case Dibujo::Interrogacion:
      Letra(p, n, QStringLiteral("?"), Qt::black, 0.8);
      break;
    case Dibujo::Euro:
      p.setBrush(QColor(20, 120, 60));
      p.setPen(QPen(QColor(10, 70, 30), n / 16.0));
      p.drawRoundedRect(QRectF(n * 0.04, n * 0.04, n * 0.92, n * 0.92), n * 0.12, n * 0.12);
      Letra(p, n, QString(QChar(0x20AC)), Qt::white, 0.7);
      break;
    case Dibujo::Aplicacion:
      p.setBrush(QColor(0, 0, 128));
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(0, 0, n, n), n * 0.15, n * 0.15);
      Letra(p, n, QStringLiteral("QZ"), Qt::white, 0.45);
      break;
    case Dibujo::Fondo:
      p.setBrush(QColor(0, 0, 128));
      p.setPen(Qt::NoPen);
      // Same colour and corners as the plate of Aplicacion; change both together to keep them
      // alike.
      p.drawRoundedRect(QRectF(0, 0, n, n), n * 0.15, n * 0.15);
      break;
    case Dibujo::Mano: {
      p.setBrush(Qt::white);
      p.setPen(QPen(Qt::black, n / 20.0));
      p.drawRoundedRect(QRectF(n * 0.38, n * 0.05, n * 0.18, n * 0.55), n * 0.09, n * 0.09);
      // Drawn after the finger, so its white fill hides the finger's lower end, from 0.42 to 0.6.
      p.drawRoundedRect(QRectF(n * 0.25, n * 0.42, n * 0.55, n * 0.5), n * 0.12, n * 0.12);
      break;
    }
    case Dibujo::Listado:
      p.setPen(QPen(Qt::black, n / 24.0));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(n * 0.16, n * 0.06, n * 0.68, n * 0.88));
      p.setPen(QPen(QColor(0, 0, 128), n / 14.0));
      for (int linea = 0; linea < 4; ++linea) {
        // Four lines evenly spaced at 0.26, 0.43, 0.60 and 0.77 of the height; at 32 pixels the
        // first is at 8.32 and the last at 24.64.
        const double y = n * (0.26 + 0.17 * linea);
        p.drawLine(QPointF(n * 0.28, y), QPointF(n * 0.72, y));
      }
      break;
  }
}

// Atomic, so pictures made in different threads do not get the same number. Counting starts at 1.
std::atomic<int32_t> siguienteHandle{1};

}  // namespace

Picture::Picture(std::unique_ptr<interno::Pixeles> pixeles)
    : pixeles_(std::move(pixeles)), handle_(siguienteHandle++) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Dibujar(Dibujo dibujo, int32_t pixeles) {
  qt::AsegurarAplicacion();
  auto px = std::make_unique<interno::Pixeles>();
  px->pixmap = QPixmap(pixeles, pixeles);
  // A new QPixmap has undefined contents, so it is cleared before drawing; what the figure does
  // not cover stays transparent.
  px->pixmap.fill(Qt::transparent);
  QPainter p(&px->pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  Pintar(p, dibujo, pixeles);
  // The painter has to release the pixmap before it is handed to the Picture, since p itself lives
  // until the function returns.
  p.end();
  return std::make_shared<Picture>(std::move(px));
}

std::shared_ptr<Picture> Picture::LoadPicture(const std::string& ruta) {
  qt::AsegurarAplicacion();
  auto px = std::make_unique<interno::Pixeles>();
  // Raised before the Picture is built, so a failed load uses up no handle.
  if (!px->pixmap.load(interno::QTexto(ruta))) Raise(481, ruta);
  return std::make_shared<Picture>(std::move(px));
}

// Converted from the pixmap's pixels on each call; the picture stores no size of its own.
int32_t Picture::Width() const { return interno::ATwips(pixeles_->pixmap.width()); }

int32_t Picture::Height() const { return interno::ATwips(pixeles_->pixmap.height()); }

int32_t Picture::Handle() const { return handle_; }

std::shared_ptr<Picture> PictureDe(const Variant& valor, const std::string& origen) {
  if (!valor.IsObject()) Raise(vbErrTipos, origen);
  // An object value holding Nothing is valid and means no picture. The cast below comes back null
  // only for an object of another class, which is an error.
  if (!valor.Object()) return nullptr;
  auto p = valor.Objeto_<Picture>();
  if (!p) Raise(vbErrTipos, origen);
  return p;
}

}  // namespace plataforma::formas
