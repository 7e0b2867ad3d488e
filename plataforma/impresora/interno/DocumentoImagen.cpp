/*
 * Renders a document page by page into an in-memory QImage and writes each page to the next path
 * of a list. A page lives from EmpezarPagina, which allocates the image and opens the painter on
 * it, through the drawing calls, to GuardarPagina, which closes the painter and saves. An active
 * painter is what marks a page as open, so drawing and saving both go through that check.
 */
#include "plataforma/impresora/interno/DocumentoImagen.h"

#include <QFileInfo>

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/interno/Dibujo.h"
#include "plataforma/impresora/interno/Geometria.h"

namespace plataforma::interno {

namespace {

constexpr int32_t kErrorImpresora = 482;
constexpr double kTwipsPorPulgada = 1440;

}  // namespace

DocumentoImagen::DocumentoImagen(std::vector<std::string> ficheros, double puntosPorPulgada,
                                 bool fondoTransparente, int32_t orientacion, double margen)
    : ficheros_(std::move(ficheros)),
      escala_(puntosPorPulgada / kTwipsPorPulgada),
      transparente_(fondoTransparente),
      margen_(margen) {
  EmpezarPagina(orientacion);
}

DocumentoImagen::~DocumentoImagen() {
  // The painter has to let go of the image before the image is destroyed. A page still open here
  // is dropped, not saved.
  if (pintor_.isActive()) pintor_.end();
}

void DocumentoImagen::EmpezarPagina(int32_t orientacion) {
  if (pagina_ >= ficheros_.size()) Raise(kErrorImpresora, "Printer");
  // The scale turns twips into whole pixels. At 360 dots an inch it is 0.25, so a portrait page
  // with a margin of 283 twips (11340 x 16272) becomes 2835 x 4068.
  RectanguloImpresion area = AreaImprimible(orientacion, margen_);
  imagen_ = QImage(static_cast<int>(area.ancho * escala_), static_cast<int>(area.alto * escala_),
                   transparente_ ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  imagen_.fill(transparente_ ? Qt::transparent : Qt::white);
  if (imagen_.isNull() || !pintor_.begin(&imagen_)) Raise(kErrorImpresora, "Printer");
  pintor_.setRenderHint(QPainter::Antialiasing);
  pintor_.setRenderHint(QPainter::TextAntialiasing);
  pintor_.scale(escala_, escala_);
  pintor_.setBackground(Qt::white);
}

// A page whose start failed takes nothing more.
QPainter& DocumentoImagen::Pintor() {
  if (!pintor_.isActive()) Raise(kErrorImpresora, "Printer");
  return pintor_;
}

// BMP files have no transparency, and take a palette as the pictures of that
// format usually had.
void DocumentoImagen::GuardarPagina() {
  // Raises 482 when no page is open. The index then advances before the save, so a failed save
  // still uses up its path.
  Pintor().end();
  const QString ruta = QString::fromStdString(ficheros_[pagina_++]);
  const QByteArray formato = QFileInfo(ruta).suffix().toUpper().toLatin1();
  QImage salida = imagen_;
  if (formato == "BMP") {
    salida = QImage(imagen_.size(), QImage::Format_RGB32);
    salida.fill(Qt::white);
    // The temporary painter ends with this statement, which leaves the image free for the
    // conversion below.
    QPainter(&salida).drawImage(0, 0, imagen_);
    salida = salida.convertToFormat(QImage::Format_Indexed8);
  }
  if (formato.isEmpty() || !salida.save(ruta, formato.constData())) {
    Raise(vbErrAccesoRuta, "Printer");
  }
}

void DocumentoImagen::NuevaPagina(int32_t orientacion) {
  GuardarPagina();
  EmpezarPagina(orientacion);
}

void DocumentoImagen::Texto(const TextoImpreso& texto) { DibujarTexto(Pintor(), texto); }

void DocumentoImagen::Imagen(const ImagenImpresa& imagen) { DibujarImagen(Pintor(), imagen); }

void DocumentoImagen::Linea(const LineaImpresa& linea) { DibujarLinea(Pintor(), linea); }

void DocumentoImagen::Terminar() {
  if (pintor_.isActive()) GuardarPagina();
}

}  // namespace plataforma::interno
