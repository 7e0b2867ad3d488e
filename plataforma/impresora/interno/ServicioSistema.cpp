/*
 * Lists the installed printers plus a PDF printer and starts documents on either kind. Empezar
 * chooses the QPrinter from the name, prepares its output and passes ownership to a DocumentoQt,
 * which does the drawing. Each method first makes sure that the Qt application exists, since the
 * Qt printing classes depend on it.
 */
#include <QPrinterInfo>

#include "plataforma/ErrorVB.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/ServicioImpresion.h"
#include "plataforma/impresora/interno/AjustesImpresora.h"
#include "plataforma/impresora/interno/DocumentoQt.h"
#include "plataforma/impresora/interno/FicheroPdf.h"

namespace plataforma {

namespace {

// The machine's printers as Qt's CUPS support lists them, and the PDF printer.
class ServicioSistema : public ServicioImpresion {
 public:
  std::vector<std::string> Impresoras() const override {
    qt::AsegurarAplicacion();
    std::vector<std::string> nombres;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
      nombres.push_back(n.toStdString());
    // The PDF printer goes last, so the list is never empty and a caller can find it at the final
    // position.
    nombres.push_back(kImpresoraPdf);
    return nombres;
  }

  std::string ImpresoraPorDefecto() const override {
    qt::AsegurarAplicacion();
    QString nombre = QPrinterInfo::defaultPrinterName();
    // With no default printer on the system, the PDF printer takes its place.
    return nombre.isEmpty() ? kImpresoraPdf : nombre.toStdString();
  }

  std::unique_ptr<DocumentoImpresion> Empezar(const std::string& impresora,
                                              const std::string& trabajo, int32_t orientacion,
                                              double margen) override {
    qt::AsegurarAplicacion();
    std::unique_ptr<QPrinter> dispositivo;
    if (impresora == kImpresoraPdf) {
      dispositivo = std::make_unique<QPrinter>(QPrinter::HighResolution);
      dispositivo->setOutputFormat(QPrinter::PdfFormat);
      // The file is created empty first, which settles a free name such as "Informe (2).pdf"; Qt
      // then writes the document to that path.
      dispositivo->setOutputFileName(
          QString::fromStdString(interno::CrearFicheroPdf(interno::CarpetaPdf(), trabajo)));
    } else {
      // Only an installed printer is handed to CUPS, by its queue name.
      QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(impresora));
      // A null info means that no installed printer has this name, and the error comes before any
      // QPrinter is made.
      if (info.isNull()) Raise(vbErrValorPropiedad, "Printer");
      dispositivo = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return std::make_unique<interno::DocumentoQt>(std::move(dispositivo), trabajo, orientacion,
                                                  margen);
  }
};

}  // namespace

std::shared_ptr<ServicioImpresion> ServicioImpresionSistema() {
  return std::make_shared<ServicioSistema>();
}

}  // namespace plataforma
