/*
 * Prints a document through one QPainter that stays open on a QPrinter from construction to
 * Terminar. The constructor fixes the sheet and starts the job, NuevaPagina moves to another
 * sheet, and both finish in PrepararPagina, which sets the coordinates that the drawing calls rely
 * on.
 */
#include "plataforma/impresora/interno/DocumentoQt.h"

#include <QPageLayout>
#include <QPageSize>

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/interno/Dibujo.h"

namespace plataforma::interno {

namespace {

constexpr int32_t kErrorImpresora = 482;
constexpr double kTwipsPorPulgada = 1440;

QPageLayout::Orientation OrientacionQt(int32_t orientacion) {
  return orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

DocumentoQt::DocumentoQt(std::unique_ptr<QPrinter> impresora, const std::string& trabajo,
                         int32_t orientacion, double margen)
    : impresora_(std::move(impresora)), margen_(margen) {
  impresora_->setDocName(QString::fromStdString(trabajo));
  // Full page puts the origin at the corner of the sheet, so the margin is applied just once, by
  // the translation in PrepararPagina.
  impresora_->setFullPage(true);
  impresora_->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), OrientacionQt(orientacion), QMarginsF(0, 0, 0, 0)));
  if (!pintor_.begin(impresora_.get())) Raise(kErrorImpresora, "Printer");
  PrepararPagina();
}

DocumentoQt::~DocumentoQt() {
  if (pintor_.isActive()) pintor_.end();
}

// Each page gets the twips transform again: its size may have changed.
void DocumentoQt::PrepararPagina() {
  double escala = impresora_->resolution() / kTwipsPorPulgada;
  pintor_.resetTransform();
  pintor_.scale(escala, escala);
  // Translating after scaling keeps the margin in twips: at 1200 dots an inch, 283 twips move the
  // origin about 236 device dots.
  pintor_.translate(margen_, margen_);
  pintor_.setPen(Qt::black);
  pintor_.setBackground(Qt::white);
}

void DocumentoQt::NuevaPagina(int32_t orientacion) {
  // The orientation has to be set before newPage, since Qt applies it to the page that follows.
  impresora_->setPageOrientation(OrientacionQt(orientacion));
  if (!impresora_->newPage()) Raise(kErrorImpresora, "Printer");
  PrepararPagina();
}

void DocumentoQt::Texto(const TextoImpreso& texto) { DibujarTexto(pintor_, texto); }

void DocumentoQt::Imagen(const ImagenImpresa& imagen) { DibujarImagen(pintor_, imagen); }

void DocumentoQt::Linea(const LineaImpresa& linea) { DibujarLinea(pintor_, linea); }

void DocumentoQt::Terminar() {
  // Ending an inactive painter returns false, so a second call raises 482.
  if (!pintor_.end()) Raise(kErrorImpresora, "Printer");
}

}  // namespace plataforma::interno
