/*
 * Offers a single printer whose documents are picture files instead of paper. The factory checks
 * the resolution once and stores it with the paths and the background choice; Empezar then hands
 * these settings to a new DocumentoImagen for each document.
 */
#include "plataforma/impresora/ServicioImpresion.h"

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/interno/DocumentoImagen.h"

namespace plataforma {

namespace {

// An A4 page at 600 dots an inch already takes some 130 MB.
constexpr double kMaximoPuntosPorPulgada = 600;

// One printer that draws its pages into picture files.
class ServicioImagenes : public ServicioImpresion {
 public:
  ServicioImagenes(std::vector<std::string> ficheros, double puntosPorPulgada,
                   bool fondoTransparente)
      : ficheros_(std::move(ficheros)),
        puntosPorPulgada_(puntosPorPulgada),
        transparente_(fondoTransparente) {}

  std::vector<std::string> Impresoras() const override { return {kImpresoraImagenes}; }

  std::string ImpresoraPorDefecto() const override { return kImpresoraImagenes; }

  // The printer and job names are ignored, because the output paths were fixed when the service
  // was made. The document gets its own copy of the list, so each new document starts again at the
  // first path.
  std::unique_ptr<DocumentoImpresion> Empezar(const std::string&, const std::string&,
                                              int32_t orientacion, double margen) override {
    qt::AsegurarAplicacion();
    return std::make_unique<interno::DocumentoImagen>(ficheros_, puntosPorPulgada_, transparente_,
                                                      orientacion, margen);
  }

 private:
  std::vector<std::string> ficheros_;
  double puntosPorPulgada_;
  bool transparente_;
};

}  // namespace

std::shared_ptr<ServicioImpresion> ServicioImpresionImagenes(std::vector<std::string> ficheros,
                                                             double puntosPorPulgada,
                                                             bool fondoTransparente) {
  // Written as a negated range so that NaN is rejected too, as every comparison with it is false.
  // 600 passes; 0 and 601 raise.
  if (!(puntosPorPulgada > 0 && puntosPorPulgada <= kMaximoPuntosPorPulgada)) {
    Raise(vbErrLlamadaNoValida, "Printer");
  }
  return std::make_shared<ServicioImagenes>(std::move(ficheros), puntosPorPulgada,
                                            fondoTransparente);
}

}  // namespace plataforma
