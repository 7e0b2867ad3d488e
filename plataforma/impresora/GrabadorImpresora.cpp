/*
 * Records print jobs in memory instead of printing them. Empezar appends a record to the service's
 * list and returns a document that holds a reference to that list and its own position in it, so
 * the service must outlive the document. Drawing calls go to the last page of that record. The
 * guard puts its own printer in force when it is made and the former one back when it goes.
 */
#include "plataforma/impresora/GrabadorImpresora.h"

namespace plataforma {

namespace {

// Writes into the service's list by position: the list may grow while the
// document is open.
class DocumentoGrabado : public DocumentoImpresion {
 public:
  DocumentoGrabado(std::vector<ServicioGrabador::Documento>& documentos, size_t indice)
      : documentos_(documentos), indice_(indice) {}

  void NuevaPagina(int32_t orientacion) override {
    Documento().paginas.push_back({orientacion, {}, {}, {}});
  }
  void Texto(const TextoImpreso& texto) override {
    Documento().paginas.back().textos.push_back(texto);
  }
  void Imagen(const ImagenImpresa& imagen) override {
    Documento().paginas.back().imagenes.push_back(imagen);
  }
  void Linea(const LineaImpresa& linea) override {
    Documento().paginas.back().lineas.push_back(linea);
  }
  void Terminar() override { Documento().terminado = true; }

 private:
  ServicioGrabador::Documento& Documento() { return documentos_[indice_]; }

  std::vector<ServicioGrabador::Documento>& documentos_;
  size_t indice_;
};

}  // namespace

std::vector<std::string> ServicioGrabador::Impresoras() const { return impresoras; }

std::string ServicioGrabador::ImpresoraPorDefecto() const { return porDefecto; }

std::unique_ptr<DocumentoImpresion> ServicioGrabador::Empezar(const std::string& impresora,
                                                              const std::string& trabajo,
                                                              int32_t orientacion, double margen) {
  // The record starts with one empty page, so that paginas.back() is valid before any call to
  // NuevaPagina.
  documentos.push_back({impresora, trabajo, margen, {{orientacion, {}, {}, {}}}, false});
  return std::make_unique<DocumentoGrabado>(documentos, documentos.size() - 1);
}

// Members are built in the order they are declared: the printer needs the service, and the swap
// needs the printer.
GrabadorImpresora::GrabadorImpresora()
    : servicio_(std::make_shared<ServicioGrabador>()),
      impresora_(std::make_shared<Printer>(servicio_)),
      anterior_(EstablecerImpresora(impresora_)) {}

GrabadorImpresora::~GrabadorImpresora() { EstablecerImpresora(anterior_); }

}  // namespace plataforma
