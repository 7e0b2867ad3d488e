#include "plataforma/impresora/interno/DocumentoQt.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/interno/Fuentes.h"

namespace plataforma::interno {

namespace {

constexpr int32_t kErrorImpresora = 482;
constexpr double kTwipsPorPulgada = 1440;

QPageLayout::Orientation OrientacionQt(int32_t orientacion) {
  return orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF RectQt(const RectanguloImpresion& r) { return QRectF(r.x, r.y, r.ancho, r.alto); }

}  // namespace

DocumentoQt::DocumentoQt(std::unique_ptr<QPrinter> impresora, const std::string& trabajo,
                         int32_t orientacion, double margen)
    : impresora_(std::move(impresora)), margen_(margen) {
  impresora_->setDocName(QString::fromStdString(trabajo));
  impresora_->setFullPage(true);
  impresora_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), OrientacionQt(orientacion),
                                        QMarginsF(0, 0, 0, 0)));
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
  pintor_.translate(margen_, margen_);
  pintor_.setPen(Qt::black);
  pintor_.setBackground(Qt::white);
}

void DocumentoQt::NuevaPagina(int32_t orientacion) {
  impresora_->setPageOrientation(OrientacionQt(orientacion));
  if (!impresora_->newPage()) Raise(kErrorImpresora, "Printer");
  PrepararPagina();
}

void DocumentoQt::Texto(const TextoImpreso& texto) {
  QFont fuente = FuenteQt(texto.fuente, texto.tamano, texto.negrita);
  pintor_.setFont(fuente);
  pintor_.setClipRect(RectQt(texto.recorte));
  pintor_.setBackgroundMode(texto.transparente ? Qt::TransparentMode : Qt::OpaqueMode);
  pintor_.drawText(QPointF(texto.x, texto.y + Metricas(fuente).ascenso),
                   QString::fromStdString(texto.texto));
  pintor_.setClipping(false);
}

void DocumentoQt::Imagen(const ImagenImpresa& imagen) {
  QImage dibujo(QString::fromStdString(imagen.fichero));
  if (dibujo.isNull()) Raise(481, "Printer");
  pintor_.setClipRect(RectQt(imagen.recorte));
  pintor_.drawImage(RectQt(imagen.destino), dibujo);
  pintor_.setClipping(false);
}

void DocumentoQt::Terminar() {
  if (!pintor_.end()) Raise(kErrorImpresora, "Printer");
}

}  // namespace plataforma::interno
